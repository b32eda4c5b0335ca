// The Draw object's hot paths against references measured in the same run:
// a continuous brush stroke against a plain loop laying the same stamps, the
// display of a dirty paper against memcpy of the same bytes (at 1024 x 768
// and at 4096 x 4096, beyond the caches), the fill tool against a plain
// scanline fill, and a line drag the mouse rests on: the processor time of
// its thread against the time it is held.
//
// Where the host library does part of an entry's work, the line shows the
// object's own part and the library's apart, and the ratio is on the
// object's part: the library timed here is our stand-in, which no user runs
// (how each entry splits the two: TimeApart, TimeWithin). The blits and the
// growth lines time the stand-in library alone, with what the display and
// the fill tool hand to it.
#include <windows.h>
#include <stdint.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench.h"
#include "draw_context.h"
#include "host.h"
#include "library_clock.h"
#include "plugin_module.h"
#include "standin.h"
#include "surface_scope.h"

namespace {

const int32_t kWidth = 1024, kHeight = 768;

double Seconds(const std::function<void()>& work, int repeats) { return BestSeconds(repeats, nullptr, work); }

// An entry's own part and the library's, each the best of its runs.
struct Split {
    double own = 1e30, library = 1e30;
};

// Notes both parts and returns the own part's ratio to `reference`.
double NoteSplit(const Split& split, double reference) {
    NoteLibraryTime(split.library);
    NoteTimes(split.own, reference);
    return split.own / reference;
}

// Where the object makes many small library calls (the brush: sizes and
// locks per segment), timing each would cost more than the calls, so the
// library's part is the same calls made apart, in turn with the object's
// step so both meet the machine in the same state; the own part is the
// difference of the best times (never below 0). SameLibraryCalls holds the
// calls made apart to those of the step.
Split TimeApart(int repeats, const std::function<void()>& step, const std::function<void()>& libraryCalls) {
    double whole = 1e30, library = 1e30;
    for (int i = 0; i < repeats; ++i) {
        whole = std::min(whole, Seconds(step, 1));
        library = std::min(library, Seconds(libraryCalls, 1));
    }
    return {std::max(0.0, whole - library), library};
}

// Whether `copy` makes the same library calls as `step`, operation by
// operation; says which differ when not.
bool SameLibraryCalls(const std::function<void()>& step, const std::function<void()>& copy) {
    LibraryClock clock({GetModuleHandleA(nullptr)});
    step();
    const std::map<std::string, int64_t> made = clock.Calls();
    clock.Reset();
    copy();
    const std::map<std::string, int64_t> copied = clock.Calls();
    if (made == copied) return true;
    for (const auto& [name, count] : made)
        if (copied.count(name) == 0 || copied.at(name) != count)
            fprintf(stderr, "bench: the step calls %s %lld times, its copy %lld\n", name.c_str(), (long long)count,
                    copied.count(name) ? (long long)copied.at(name) : 0LL);
    for (const auto& [name, count] : copied)
        if (made.count(name) == 0)
            fprintf(stderr, "bench: the copy calls %s %lld times, the step never\n", name.c_str(), (long long)count);
    return false;
}

// Where a few library calls do the pixel work (the display, the fill), the
// difference of two large times would leave their noise in the small own
// part, so the library's time is taken within each run by the library clock
// over this program (the object's code is linked into it).
Split TimeWithin(int repeats, const std::function<void()>& step) {
    LibraryClock clock({GetModuleHandleA(nullptr)});
    const SplitSeconds best = BestSplitSeconds(clock, repeats, nullptr, step);
    return {best.own, best.library};
}

// A paper without a window: the stroke only stamps into it.
class BenchPaper : public Paper {
public:
    BenchPaper(DrawContext& context, int32_t width = kWidth, int32_t height = kHeight) : Paper(context) {
        Morvane::CreateSurface(&surface, width, height, context.prototype);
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
                if (covered == kFullOpacity) continue;
                const int32_t reached = std::min(covered + level, int32_t(kFullOpacity));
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

// The library calls a brush stroke of `segments` stamped segments makes
// besides laying the stamps, as the stamp engine and the paper make them (a
// change there shows: BrushStrokeRatio holds this copy to the stroke):
// the paper's rectangle as the press clips to it; per segment, the formats,
// sizes and locks of the paper and the coverage, a Surface for the host's
// way constructed and destructed unused, and the paper's rectangle for the
// invalidation; at the end of the stroke, the coverage's clear and the last
// invalidation.
void StrokeLibraryCalls(Surface* paper, Surface* coverage, size_t segments) {
    Morvane::GetSurfaceWidth(paper);
    Morvane::GetSurfaceHeight(paper);
    for (size_t i = 0; i < segments; ++i) {
        Morvane::GetSurfaceDepth(paper);
        Morvane::IsSurfaceValid(coverage);
        Morvane::GetSurfaceDepth(coverage);
        Morvane::LockSurface(paper);
        Morvane::GetSurfaceWidth(paper);
        Morvane::GetSurfaceHeight(paper);
        Morvane::IsSurfaceValid(coverage);
        Morvane::LockSurface(coverage);
        Morvane::GetSurfaceWidth(coverage);
        Morvane::GetSurfaceHeight(coverage);
        { const ScopedSurface unused; }
        Morvane::UnlockSurface(coverage);
        Morvane::UnlockSurface(paper);
        Morvane::GetSurfaceWidth(paper);
        Morvane::GetSurfaceHeight(paper);
    }
    Morvane::GetSurfaceDepth(coverage);
    Morvane::LockSurface(coverage);
    Morvane::GetSurfaceWidth(coverage);
    Morvane::GetSurfaceHeight(coverage);
    Morvane::UnlockSurface(coverage);
    Morvane::GetSurfaceWidth(paper);
    Morvane::GetSurfaceHeight(paper);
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

    const auto libraryCalls = [&] { StrokeLibraryCalls(paper.GetSurface(), context.coverage.surface, path.size()); };
    if (!SameLibraryCalls(stroke, libraryCalls)) return -1;
    const Split split = TimeApart(20, stroke, libraryCalls);
    std::vector<uint8_t> coverage(size_t(kWidth) * kHeight);
    SurfaceLock lock(paper.GetSurface());
    const double plain =
        Seconds([&] { LayStampsPlainly(lock.Bits(), lock.Pitch(), stamps, context.brush.stamp, 255, coverage); }, 20);
    lock.Unlock();
    return NoteSplit(split, plain);
}

// memcpy of the bytes of a width x height 24-bit picture, between two
// buffers of that size: what the display and the blits are measured against.
double MemcpySeconds(int32_t width, int32_t height, int repeats) {
    std::vector<uint8_t> from(size_t(width) * 3 * size_t(height), 7), to(from.size());
    return Seconds([&] { memcpy(to.data(), from.data(), from.size()); }, repeats);
}

int RepeatsFor(int32_t width, int32_t height) { return int64_t(width) * height > 4000000 ? 5 : 50; }

// How the pixels of a bench paper are drawn.
enum class Drawing {
    HalfBlank,  // the left half in one colour, the right half blank
    Busy,       // short drawn and blank runs everywhere, as a line drawing
};

void DrawPaper(Surface* surface, int32_t width, int32_t height, Drawing drawing) {
    if (drawing == Drawing::HalfBlank) {
        Morvane::FillRectangle(surface, 0, 0, width / 2, height, 0x3366CC, 0, 0, 1);
        return;
    }
    SurfaceLock lock(surface);
    uint32_t seed = 1;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = lock.Row(y);
        for (int32_t x = 0; x < width;) {
            seed = seed * 1103515245 + 12345;
            const int32_t run = std::min(int32_t(1 + (seed >> 16) % 24), width - x);
            const bool blank = (seed >> 28) & 1;
            for (int32_t i = 0; i < run; ++i, ++x) {
                uint8_t* p = row + x * 3;
                // Drawn pixels with zero channels too: only all three make blank.
                p[0] = blank ? 0 : uint8_t(seed >> 8);
                p[1] = blank ? 0 : uint8_t(x);
                p[2] = blank ? 0 : uint8_t(y & 1 ? 0 : 0x80);
            }
        }
    }
}

// RenderPaper of a whole dirty paper; blank pixels in the paper colour, or
// left as the frame shows them for colour 0.
double RenderRatio(int32_t width, int32_t height, Drawing drawing, Colour paperColour) {
    DrawContext context;
    Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0);
    const uint32_t window = Morvane::StandinCreateWindowSurface(nullptr, width + 40, height + 40, 24);
    Split split;
    {
        BenchPaper paper(context, width, height);
        paper.windowId = window;
        paper.paperRect = {20, 20, 20 + width, 20 + height};
        paper.paperColour = paperColour;
        DrawPaper(paper.GetSurface(), width, height, drawing);
        split = TimeWithin(RepeatsFor(width, height), [&] {
            paper.dirty = {0, 0, 1, 1};
            RenderPaper(paper);
        });
    }
    Morvane::StandinDestroyWindowSurface(window);
    return NoteSplit(split, MemcpySeconds(width, height, RepeatsFor(width, height)));
}

double BlitSeconds(int32_t width, int32_t height, int32_t mode) {
    DrawContext context;
    Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0);
    BenchPaper source(context, width, height), destination(context, width, height);
    DrawPaper(source.GetSurface(), width, height, Drawing::Busy);
    return Seconds([&] { Morvane::Blit(source.GetSurface(), destination.GetSurface(), 0, 0, mode, 0, 0, 0); },
                   RepeatsFor(width, height));
}

double BlitRatio(int32_t width, int32_t height, int32_t mode) {
    const double blit = BlitSeconds(width, height, mode);
    const double copy = MemcpySeconds(width, height, RepeatsFor(width, height));
    NoteTimes(blit, copy);
    return blit / copy;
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

// The fill tool on a paper, its inside filled in turn with two colours so
// every fill has the whole area to do.
double FloodFillRatio() {
    DrawContext context;
    Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0);
    BenchPaper paper(context);
    Surface* surface = paper.GetSurface();
    Morvane::DrawEllipse(surface, 100, 100, 900, 700, 3, 0x00FF00);  // an outline the fill stops at
    int turn = 0;
    auto nextColour = [&turn] { return (turn++ & 1) ? Colour(0x0000FF) : Colour(0xFF0000); };
    const Split split = TimeWithin(20, [&] {
        context.outlineColour = nextColour();
        context.fill.DrawAt({512, 384}, paper);
    });
    SurfaceLock lock(surface);
    const double plain = Seconds([&] { ScanlineFill(lock.Bits(), lock.Pitch(), 512, 384, nextColour()); }, 20);
    lock.Unlock();
    return NoteSplit(split, plain);
}

// The fill of the inside of an outline as large as the paper, at
// 512x384 << step.
double FloodFillSeconds(int step) {
    const int32_t width = 512 << step, height = 384 << step;
    DrawContext context;
    Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0);
    BenchPaper paper(context, width, height);
    Surface* surface = paper.GetSurface();
    Morvane::DrawEllipse(surface, width / 10, height / 10, width - width / 10, height - height / 10, 3, 0x00FF00);
    int turn = 0;
    return Seconds(
        [&] {
            int32_t l, t, r, b;
            Morvane::FloodFill(surface, width / 2, height / 2, &l, &t, &r, &b, (turn++ & 1) ? 0x0000FF : 0xFF0000, 0, 0,
                               0, 0, 0);
        },
        10);
}

double ThreadProcessorSeconds() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto seconds = [](FILETIME t) { return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 1e-7; };
    return seconds(kernel) + seconds(user);
}

const DWORD kRestMilliseconds = 500;

// The user lets go of the button after resting on it.
DWORD WINAPI ReleaseAfterTheRest(void* frameWindow) {
    Sleep(kRestMilliseconds);
    PostMessageA(static_cast<HWND>(frameWindow), WM_LBUTTONUP, 0, MAKELPARAM(120, 90));
    return 0;
}

// A line drag on a paper of the stand-in host's frame: the first move enters
// the loop that serves the drag, then the mouse rests until another thread
// posts the release. The processor time of the drag's thread over the time
// held: a loop that polls its queue all along keeps its processor busy.
double RestingDragRatio() {
    if (!LoadPluginResources()) return -1;
    host::Host host(320, 240);
    DrawContext context;
    std::vector<uint8_t> instance(sizeof(ObjectHeader));
    ObjectHeader* header = reinterpret_cast<ObjectHeader*>(instance.data());
    header->RunHeader = host.Header();
    header->Width = 200;
    header->Height = 150;
    RunObjectData* object = reinterpret_cast<RunObjectData*>(header);
    if (!CreatePaper(context, object, DrawEditStructure{})) return -1;
    Paper& paper = *context.papers[0];
    SelectTool(context, ToolLine);
    context.line.OnLeftDown({10, 10}, paper);

    HANDLE release = CreateThread(nullptr, 0, ReleaseAfterTheRest, host.FrameWindow(), 0, nullptr);
    if (!release) return -1;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    const double startProcessor = ThreadProcessorSeconds();
    QueryPerformanceCounter(&start);
    context.line.OnMouseMove({60, 40}, paper);
    QueryPerformanceCounter(&end);
    const double processor = ThreadProcessorSeconds() - startProcessor;
    WaitForSingleObject(release, INFINITE);
    CloseHandle(release);
    RemovePaper(context, object);

    const double held = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    NoteTimes(processor, held);
    return processor / held;
}

}  // namespace

// Registered with the benchmark runner: name and the measured ratio.
BenchEntries DrawBenchmarks() {
    BenchEntries entries = {
        {"draw: 1000-move brush stroke, 1024x768 / plain loop laying the same stamps", BrushStrokeRatio},
        {"draw: flood fill of a 1024x768 paper / plain scanline fill", FloodFillRatio},
        {"draw: line drag resting 0.5 s, processor time of its thread / time held", RestingDragRatio},
    };
    struct Size {
        int32_t width, height;
    };
    for (const Size size : {Size{1024, 768}, Size{4096, 4096}}) {
        const std::string pixels = std::to_string(size.width) + "x" + std::to_string(size.height);
        const int32_t w = size.width, h = size.height;
        entries.push_back({"draw: RenderPaper of a dirty " + pixels + " paper / memcpy of its bytes",
                           [w, h] { return RenderRatio(w, h, Drawing::HalfBlank, 0xFFFFFF); }});
        entries.push_back({"draw: RenderPaper, busy " + pixels + ", blanks in paper colour / memcpy",
                           [w, h] { return RenderRatio(w, h, Drawing::Busy, 0xFFFFFF); }});
        entries.push_back({"draw: RenderPaper, busy " + pixels + ", blanks left out / memcpy",
                           [w, h] { return RenderRatio(w, h, Drawing::Busy, 0); }});
        entries.push_back(
            {"draw: opaque blit " + pixels + " / memcpy", [w, h] { return BlitRatio(w, h, BlitOpaque); }});
        entries.push_back({"draw: transparent blit, busy " + pixels + " / memcpy",
                           [w, h] { return BlitRatio(w, h, BlitTransparent); }});
    }
    entries.push_back(
        GrowthEntry("draw: flood fill, 512x384 / 1024x768 / 2048x1536", 512 * 384, Order::Linear, FloodFillSeconds));
    // The transparent blit decides every pixel; the opaque one is a copy of
    // rows, whose growth shows the caches more than the blit.
    entries.push_back(GrowthEntry("draw: transparent blit, busy, 1024x768 / 2048x1536 / 4096x3072", 1024 * 768,
                                  Order::Linear,
                                  [](int step) { return BlitSeconds(1024 << step, 768 << step, BlitTransparent); }));
    return entries;
}
