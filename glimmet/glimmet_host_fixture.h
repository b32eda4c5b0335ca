// A stand-in host with the Glimmet plug-in loaded, picture files to load,
// and short ways to build objects and read them back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "glimmet_data.h"
#include "host.h"
#include "jpeg_test_files.h"

namespace glimmet_test {

// A 24-bit BMP file of width x height, colour(x, y) top-down.
std::vector<uint8_t> MakeBmp(int32_t width, int32_t height, const std::function<Colour(int32_t, int32_t)>& colour);

// A stored record: header, size and flags, and the name.
std::vector<uint8_t> EditStructureFor(const std::string& fileName, uint32_t flags = 0, int32_t width = 32,
                                      int32_t height = 32);

enum ActionCode : int {
    NewPictureCode = 0,
    SelectNewPictureCode = 1,
    SetHotSpotCode = 2,
    SetSizeCode = 3,
    SetAngleCode = 4,
    SetSemiRatioCode = 5,
    HotSpotTopLeftCode = 6,
    HotSpotCentreCode = 10,
    HotSpotBottomRightCode = 14,
    FlipHorizontallyCode = 15,
    FlipVerticallyCode = 16,
    LinkToDirectionCode = 17,
    UnlinkFromDirectionCode = 18,
    LookTowardsCode = 19,
    SetOffsetXCode = 20,
    SetOffsetYCode = 21,
    FastResizeCode = 22,
    ResampleResizeCode = 23,
    WrapOnCode = 24,
    WrapOffCode = 25,
};
enum ExpressionCode : int {
    PictureNameCode = 0,
    OriginalWidthCode = 1,
    OriginalHeightCode = 2,
    ResizedWidthCode = 3,
    ResizedHeightCode = 4,
    ScreenWidthCode = 5,
    ScreenHeightCode = 6,
    HotSpotXCode = 7,
    HotSpotYCode = 8,
    AngleCode = 9,
    SemiRatioCode = 10,
    OffsetXCode = 11,
    OffsetYCode = 12,
};
enum ConditionCode : int { PictureLoadedCode = 0, FlippedHCode = 1, FlippedVCode = 2, WrapOnConditionCode = 3 };

class GlimmetHostTest : public ::testing::Test {
protected:
    GlimmetHostTest();

    // Creates object `id` at (x, y) from a record naming `file` (a name in
    // the scratch folder, or "" for none).
    int16_t CreateObject(int id, int x, int y, const std::string& file, uint32_t flags = 0, int32_t width = 32,
                         int32_t height = 32);
    // A picture file in the scratch folder; returns its full path.
    std::string WriteBmp(const std::string& name, int32_t width, int32_t height,
                         const std::function<Colour(int32_t, int32_t)>& colour);
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        return Files.Write(name, bytes);
    }

    uint16_t Act(int id, int code, intptr_t p1 = 0, intptr_t p2 = 0) { return Host.Action(id, code, p1, p2); }
    uint16_t NewPicture(int id, const std::string& path) {
        return Host.Action(id, NewPictureCode, reinterpret_cast<intptr_t>(path.c_str()));
    }
    int32_t Expr(int id, int code) { return int32_t(Host.Expression(id, code)); }
    std::string Name(int id) { return reinterpret_cast<const char*>(Host.Expression(id, PictureNameCode)); }
    bool Cond(int id, int code) { return Host.Condition(id, code) != 0; }

    ObjectHeader& Header(int id) { return *Host.Object(id)->Header(); }
    GlimmetRunData& Data(int id) { return *reinterpret_cast<GlimmetRunData*>(Host.Object(id)->Data.data()); }
    // Redraw requests since the last call.
    int Redraws();

    // Frame pixels: a row of w from (x, y).
    std::vector<Colour> Row(int x, int y, int w);

    ScratchFolder Files;
    host::Host Host{160, 120, 0xFFFFFF};
    host::Plugin& Plugin;
};

}  // namespace glimmet_test
