// The drawing tools: brush and eraser (stamps), line, rectangle and ellipse
// (dragged figures), shape and polygon (point lists), fill and colour picker.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <vector>

#include "brush_stamp.h"
#include "tool.h"

class ScreenFeedback;

// Brush and eraser: no screen feedback, every move stamps into the paper.
class StampingTool : public Tool {
public:
    StampingTool(DrawContext& context, StampRule rule);
    void OnLeftDown(POINT point, Paper& paper) override;
    void OnLeftUp(POINT point, Paper& paper) override;
    void OnMouseMove(POINT point, Paper& paper) override;
    void DrawAt(POINT point, Paper& paper) override;
    void AbandonDrag(Paper& paper) override;

    BrushStyle style = BrushStyle::Continuous;
    BrushStamp stamp;
    // A stroke is under way: it has laid stamps, and the coverage and the
    // stamp spacing hold its state until it ends.
    bool stroking = false;
    POINT current{}, previous{}, crossing{};

protected:
    RECT StampBox(POINT point) const;
    RECT WidenedRect(POINT a, POINT b) const;
    void Stamp(POINT from, POINT to, Paper& paper);
    // Ends the stroke: its coverage and stamp spacing go, and the paper is
    // shown again (EndStroke); ForgetStroke leaves the paper alone.
    void EndStroke(Paper& paper);
    void ForgetStroke();
    DrawContext& context_;
};

class BrushTool final : public StampingTool {
public:
    explicit BrushTool(DrawContext& context) : StampingTool(context, StampRule::Covered) {}
};

class EraserTool final : public StampingTool {
public:
    explicit EraserTool(DrawContext& context) : StampingTool(context, StampRule::Plain) {}
};

class LineTool final : public Tool {
public:
    explicit LineTool(DrawContext& context) : context_(context) {}
    void OnLeftDown(POINT point, Paper& paper) override;
    void OnLeftUp(POINT point, Paper& paper) override;
    void OnMouseMove(POINT point, Paper& paper) override;
    void DrawTo(POINT from, POINT to, Paper& paper) override;

    int32_t thickness = 1;
    POINT start{}, end{};

private:
    void Commit(POINT from, POINT to, Paper& paper);
    DrawContext& context_;
};

// Rectangle and ellipse: the same drag, a different figure.
class BoxTool : public Tool {
public:
    enum class Figure { Rectangle, Ellipse };
    BoxTool(DrawContext& context, Figure figure) : context_(context), figure_(figure) {}
    void OnLeftDown(POINT point, Paper& paper) override;
    void OnLeftUp(POINT point, Paper& paper) override;
    void OnMouseMove(POINT point, Paper& paper) override;
    void DrawTo(POINT from, POINT to, Paper& paper) override;

    FigureStyle style = FigureStyle::Outlined;
    int32_t thickness = 1;
    POINT start{}, current{};

private:
    void Outline(ScreenFeedback& screen, POINT corner) const;
    POINT ApplySquare(POINT point) const;
    void Commit(Paper& paper);
    DrawContext& context_;
    Figure figure_;
};

class RectangleTool final : public BoxTool {
public:
    explicit RectangleTool(DrawContext& context) : BoxTool(context, Figure::Rectangle) {}
};

class EllipseTool final : public BoxTool {
public:
    explicit EllipseTool(DrawContext& context) : BoxTool(context, Figure::Ellipse) {}
};

// Shape and polygon: a figure made of a growing list of points.
class PointListTool : public Tool {
public:
    explicit PointListTool(DrawContext& context);

    // At most INT32_MAX points: Append refuses to grow the list past that.
    int32_t PointCount() const { return int32_t(points_.size()); }
    int32_t Capacity() const { return int32_t(points_.capacity()); }
    const POINT* Points() const { return points_.data(); }

    FigureStyle style = FigureStyle::Outlined;
    int32_t thickness = 1;
    POINT cursor{};

protected:
    // Adds a point, growing the list by 100 entries when it is full. False
    // (and the list unchanged) when no memory is left to grow it: the figure
    // goes on with the points it has.
    bool Append(POINT point);
    void Commit(Paper& paper);
    void Finish(Paper& paper);  // commit, margin, invalidate, empty the list
    DrawContext& context_;
    std::vector<POINT> points_;

private:
    // False (and the list unchanged) when no memory is left for it.
    bool Reserve(size_t capacity);
};

class ShapeTool final : public PointListTool {
public:
    explicit ShapeTool(DrawContext& context) : PointListTool(context) {}
    void OnLeftDown(POINT point, Paper& paper) override;
    void OnLeftUp(POINT point, Paper& paper) override;
    void OnMouseMove(POINT point, Paper& paper) override;
    void AbandonDrag(Paper& paper) override;
};

class PolygonTool final : public PointListTool {
public:
    explicit PolygonTool(DrawContext& context) : PointListTool(context) {}
    void OnLeftDown(POINT point, Paper& paper) override;
    void OnRightDown(POINT point, Paper& paper) override;
    void OnMouseMove(POINT point, Paper& paper) override;
    // The base: the capture goes, the vertices stay, and the polygon goes
    // on the next time it gets clicks.
};

class FillTool final : public Tool {
public:
    explicit FillTool(DrawContext& context) : context_(context) {}
    void OnLeftDown(POINT point, Paper& paper) override { Fill(point, paper); }
    void DrawAt(POINT point, Paper& paper) override { Fill(point, paper); }

private:
    void Fill(POINT point, Paper& paper);
    DrawContext& context_;
};

// One pick, then the tool chosen before the picker is current again.
class ColorPickerTool final : public Tool {
public:
    explicit ColorPickerTool(DrawContext& context) : context_(context) {}
    void OnLeftDown(POINT windowPoint, Paper& paper) override;
    void OnRightDown(POINT windowPoint, Paper& paper) override;
    // A press where no paper lies, in the frame window of windowId.
    void PickOutside(uint32_t windowId, POINT windowPoint, bool leftButton);

private:
    void Pick(uint32_t windowId, POINT windowPoint, bool leftButton);
    DrawContext& context_;
};

// The run-time colour dialog on `colour`, owned by the instance's main
// window, between the host's BeginModal and EndModal. True when the user
// confirmed (colour then holds the choice); false, with no dialog, for an
// instance the host gave no run header.
bool AskColor(RunObjectData* instance, Colour& colour);
