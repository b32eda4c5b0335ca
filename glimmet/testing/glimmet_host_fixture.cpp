#include "glimmet_host_fixture.h"

#include <string.h>

#include "bitmap_24.h"

namespace glimmet_test {

std::vector<uint8_t> MakeBmp(int32_t width, int32_t height, const std::function<Colour(int32_t, int32_t)>& colour) {
    test_support::Bitmap24 bitmap(width, height);
    bitmap.Paint(colour);
    return bitmap.File();
}

std::vector<uint8_t> EditStructureFor(const std::string& fileName, uint32_t flags, int32_t width, int32_t height) {
    GlimmetEditStructure record;
    // Zeroing first gives the unset fields a known value and terminates the name, which is copied
    // without its end.
    memset(&record, 0, sizeof record);
    record.Header.Size = uint16_t(fileName.size() + kEditStructureSizeOverName);
    record.Header.Version = kEditStructureVersion2;
    record.Width = width;
    record.Height = height;
    record.Flags = flags;
    // A name that leaves no room for a terminator is not copied at all, so FileName stays empty.
    memcpy(record.FileName, fileName.c_str(), fileName.size() < sizeof record.FileName ? fileName.size() : 0);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

int16_t GlimmetHostTest::CreateObject(int id, int x, int y, const std::string& file, uint32_t flags, int32_t width,
                                      int32_t height) {
    const std::string path = file.empty() ? std::string() : files.Path(file);
    return host.Create(id, plugin, x, y, EditStructureFor(path, flags, width, height));
}

std::string GlimmetHostTest::WriteBmp(const std::string& name, int32_t width, int32_t height,
                                      const std::function<Colour(int32_t, int32_t)>& colour) {
    return files.Write(name, MakeBmp(width, height, colour));
}

int GlimmetHostTest::Redraws() {
    int count = 0;
    for (const host::RecordedCall& call : host.TakeCalls()) count += call.what == host::RecordedCall::Kind::Redraw;
    return count;
}

std::vector<Colour> GlimmetHostTest::Row(int x, int y, int w) {
    std::vector<Colour> row;
    for (int i = 0; i < w; ++i) row.push_back(host.Pixel(x + i, y));
    return row;
}

}  // namespace glimmet_test
