// A stand-in host with the Glimmet plug-in loaded, picture files to load,
// and short ways to build objects and read them back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "glimmet_catalogue.h"
#include "glimmet_records.h"
#include "jpeg_test_files.h"
#include "plugin_host_test.h"

namespace glimmet_test {

// A 24-bit BMP file of width x height, colour(x, y) top-down.
std::vector<uint8_t> MakeBmp(int32_t width, int32_t height, const std::function<Colour(int32_t, int32_t)>& colour);

// A stored record: header, size and flags, and the name.
std::vector<uint8_t> EditStructureFor(const std::string& fileName, uint32_t flags = 0, int32_t width = 32,
                                      int32_t height = 32);

// The scratch folder outlives the host, which may hold its files open: it
// is a base of the fixture, made before the host and gone after it.
struct ScratchFiles {
    ScratchFolder files;
};

class GlimmetHostTest : protected ScratchFiles, public test_support::PluginHostTest {
protected:
    GlimmetHostTest() : PluginHostTest("Vistane", 160, 120) {}

    // Creates object `id` at (x, y) from a record naming `file` (a name in
    // the scratch folder, or "" for none).
    int16_t CreateObject(int id, int x, int y, const std::string& file, uint32_t flags = 0, int32_t width = 32,
                         int32_t height = 32);
    // A picture file in the scratch folder; returns its full path.
    std::string WriteBmp(const std::string& name, int32_t width, int32_t height,
                         const std::function<Colour(int32_t, int32_t)>& colour);
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        return files.Write(name, bytes);
    }

    uint16_t NewPicture(int id, const std::string& path) {
        return Action(id, GlimmetAction::NewPicture, reinterpret_cast<intptr_t>(path.c_str()));
    }

    ObjectHeader& Header(int id) { return *host.Object(id)->Header(); }
    GlimmetRunData& Data(int id) { return *reinterpret_cast<GlimmetRunData*>(host.Object(id)->data.data()); }
    // Redraw requests since the last call.
    int Redraws();

    // Frame pixels: a row of w from (x, y).
    std::vector<Colour> Row(int x, int y, int w);
};

}  // namespace glimmet_test
