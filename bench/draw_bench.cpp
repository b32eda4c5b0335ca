// The Draw object's hot paths against plain loops of our own, each as a
// ratio measured in one run: a continuous brush stroke, the display of a
// dirty paper, and a flood fill, all on a 1024 x 768 paper.
#include <windows.h>
#include <stdint.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bench.h"
#include "draw_context.h"
#include "plugin_module.h"
#include "standin.h"

namespace {

const int32_t kWidth = 1024, kHeight = 768;

double Seconds(const std::function<void()>& work, int repeats) { return BestSeconds(repeats, nullptr, work); }

// A paper without a window: the stroke only stamps into it.
class BenchPaper : public Paper {
public:
    BenchPaper(DrawContext& context) : Paper(context) {
        Morvane::CreateSurface(&surface, kWidth, kHeight, context.prototype);
        Morvane::FillSurface(&surface, 0);
    }
    HDC BeginScreenDraw() override { return nullptr; }
    void RunCaptureLoop() override {}
    void CaptureMouse() override { context.capturingPaper = this; }
    void ReleaseMouse() override { context.capturingPaper = nullptr; }
};

// The stamp engine needs the plug-in's masks: they come from Quorvel.dll.
bool LoadPluginResources() {
    static HMODULE module = LoadLibraryA("Quorvel.dll");
    if (module) SetPluginModule(module);
    return module != nullptr;
}

std::vector<POINT> StrokePath() {
    std::vector<POINT> path;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        path.push_back({LONG(20 + t * 980), LONG(384 + 300 * sin(t * 12.0))});
    }
    return path;
}

// The same stamps laid with a plain loop: every mask pixel of every stamp,
// the covered mix, a coverage array of our own.
void LayStampsPlainly(uint8_t* bits, int32_t pitch, const std::vector<POINT>& stamps, const BrushStamp& stamp,
                      Colour colour, std::vector<uint8_t>& coverage) {
    std::fill(coverage.begin(), coverage.end(), 0);
    const POINT origin = stamp.ExtentTopLeft();
    for (const POINT& at : stamps) {
        for (int32_t my = 0; my < stamp.Height(); ++my) {
            for (int32_t mx = 0; mx < stamp.Width(); ++mx) {
                const int32_t level = stamp.MaskLevel(mx, my);
                const int32_t x = at.x + origin.x + mx, y = at.y + origin.y + my;
                if (level < 0 || x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                uint8_t* pixel = bits + intptr_t(y) * pitch + x * 3;
                uint8_t& covered = coverage[size_t(y) * kWidth + x];
                if (covered == FullOpacity) continue;
                const int32_t reached = std::min(covered + level, int32_t(FullOpacity));
                covered = uint8_t(reached);
                const Colour d = Colour(pixel[2]) | (Colour(pixel[1]) << 8) | (Colour(pixel[0]) << 16);
                const Colour mixed = MixColours(d, colour, reached);
                pixel[0] = uint8_t(mixed >> 16);
                pixel[1] = uint8_t(mixed >> 8);
                pixel[2] = uint8_t(mixed);
            }
        }
    }
}

double BrushStrokeRatio() {
    DrawContext context;
    if (!LoadPluginResources() || !FirstPaperSetup(context)) return -1;
    BenchPaper paper(context);
    GrowStrokeCoverage(context.coverage, kWidth, kHeight, context.prototype);
    const std::vector<POINT> path = StrokePath();
    std::vector<POINT> stamps;
    auto stroke = [&] {
        context.brush.OnLeftDown(path[0], paper);
        for (size_t i = 1; i < path.size(); ++i) context.brush.OnMouseMove(path[i], paper);
        context.brush.OnLeftUp(path.back(), paper);
    };
    context.brush.stamp.stampLog = &stamps;
    stroke();
    context.brush.stamp.stampLog = nullptr;

    const double engine = Seconds(stroke, 20);
    std::vector<uint8_t> coverage(size_t(kWidth) * kHeight);
    uint8_t* bits = Morvane::LockSurface(paper.GetSurface());
    const int32_t pitch = paper.GetSurface()->Pitch;
    const double plain =
        Seconds([&] { LayStampsPlainly(bits, pitch, stamps, context.brush.stamp, 255, coverage); }, 20);
    Morvane::UnlockSurface(paper.GetSurface());
    NoteTimes(engine, plain);
    return engine / plain;
}

double RenderRatio() {
    DrawContext context;
    Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0);
    const uint32_t window = Morvane::StandinCreateWindowSurface(nullptr, kWidth + 40, kHeight + 40, 24);
    BenchPaper paper(context);
    paper.windowId = window;
    paper.paperRect = {20, 20, 20 + kWidth, 20 + kHeight};
    // A drawn paper: half blank, half colours.
    Morvane::FillRectangle(paper.GetSurface(), 0, 0, kWidth / 2, kHeight, 0x3366CC, 0, 0, 1);
    const double render = Seconds(
        [&] {
            paper.dirty = {0, 0, 1, 1};
            RenderPaper(paper);
        },
        50);
    std::vector<uint8_t> from(size_t(kWidth) * 3 * kHeight, 7), to(from.size());
    const double copy = Seconds([&] { memcpy(to.data(), from.data(), from.size()); }, 50);
    Morvane::StandinDestroyWindowSurface(window);
    NoteTimes(render, copy);
    return render / copy;
}

// A plain scanline fill of the 4-connected area equal to the seed pixel.
void ScanlineFill(uint8_t* bits, int32_t pitch, int32_t x, int32_t y, Colour colour) {
    auto at = [&](int32_t px, int32_t py) { return bits + intptr_t(py) * pitch + px * 3; };
    auto read = [&](int32_t px, int32_t py) {
        const uint8_t* p = at(px, py);
        return Colour(p[2]) | (Colour(p[1]) << 8) | (Colour(p[0]) << 16);
    };
    const Colour target = read(x, y);
    if (target == colour) return;
    std::vector<POINT> seeds{{x, y}};
    while (!seeds.empty()) {
        const POINT seed = seeds.back();
        seeds.pop_back();
        if (read(seed.x, seed.y) != target) continue;
        int32_t left = seed.x, right = seed.x;
        while (left > 0 && read(left - 1, seed.y) == target) --left;
        while (right + 1 < kWidth && read(right + 1, seed.y) == target) ++right;
        for (int32_t px = left; px <= right; ++px) {
            uint8_t* p = at(px, seed.y);
            p[0] = uint8_t(colour >> 16);
            p[1] = uint8_t(colour >> 8);
            p[2] = uint8_t(colour);
        }
        for (int32_t ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= kHeight) continue;
            for (int32_t px = left; px <= right; ++px)
                if (read(px, ny) == target && (px == left || read(px - 1, ny) != target)) seeds.push_back({px, ny});
        }
    }
}

double FloodFillRatio() {
    DrawContext context;
    Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0);
    BenchPaper paper(context);
    Surface* surface = paper.GetSurface();
    Morvane::DrawEllipse(surface, 100, 100, 900, 700, 3, 0x00FF00);  // an outline the fill stops at
    int turn = 0;
    const double library = Seconds(
        [&] {
            int32_t l, t, r, b;
            Morvane::FloodFill(surface, 512, 384, &l, &t, &r, &b, (turn++ & 1) ? 0x0000FF : 0xFF0000, 0, 0, 0, 0, 0);
        },
        20);
    uint8_t* bits = Morvane::LockSurface(surface);
    const int32_t pitch = surface->Pitch;
    const double plain = Seconds([&] { ScanlineFill(bits, pitch, 512, 384, (turn++ & 1) ? 0x0000FF : 0xFF0000); }, 20);
    Morvane::UnlockSurface(surface);
    NoteTimes(library, plain);
    return library / plain;
}

}  // namespace

// Registered with the benchmark runner: name and the measured ratio.
BenchEntries DrawBenchmarks() {
    return {
        {"draw: 1000-move brush stroke, 1024x768 / plain loop laying the same stamps", BrushStrokeRatio},
        {"draw: RenderPaper of a dirty 1024x768 paper / memcpy of its bytes", RenderRatio},
        {"draw: flood fill of a 1024x768 paper / plain scanline fill", FloodFillRatio},
    };
}
