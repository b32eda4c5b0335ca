// JPEG data held in memory, read by the reader of jpeg_reader.h, for the
// tests and the fuzzer. It counts what was asked of it, so a test can see
// that nothing was read past the end.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace glimmet_test {

struct JpegMemory {
    const uint8_t* bytes;
    size_t size;
    size_t at = 0;
    int readsAtTheEnd = 0;

    static size_t Read(void* context, uint8_t* buffer, size_t wanted) {
        JpegMemory& memory = *static_cast<JpegMemory*>(context);
        const size_t count = memory.size - memory.at < wanted ? memory.size - memory.at : wanted;
        if (count == 0) ++memory.readsAtTheEnd;
        if (count > 0) memcpy(buffer, memory.bytes + memory.at, count);
        memory.at += count;
        return count;
    }
};

}  // namespace glimmet_test
