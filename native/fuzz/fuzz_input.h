// Reading a fuzzer's input as a sequence of small numbers, then the bytes
// left over. Past the end every number reads as 0, so any input is whole.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Half() { return uint16_t(Byte() | (Byte() << 8)); }
    uint32_t Word() { return uint32_t(Half()) | (uint32_t(Half()) << 16); }
    // A number of 1 to limit.
    int32_t Between1And(int32_t limit) { return int32_t(Half() % uint32_t(limit)) + 1; }

    const uint8_t* Rest() const { return data_ + at_; }
    size_t RestSize() const { return size_ - at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A property the target checks did not hold: reported like a sanitizer's
// finding, with the input kept by the fuzzer.
#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            abort();                                                                      \
        }                                                                                 \
    } while (0)
