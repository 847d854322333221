// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing context every Draw receives: it maps view coordinates to
// window pixels (truncating toward zero) and issues primitives. The four
// primitives that produce pixels are left to the concrete context. The x
// (depth) argument of the view-space primitives is not used.
#include <string>

#include "geometry/Point3D.h"

class Label;
class LabelLayout;

class DC {
public:
    int penX = 0;  // window position of the pen, set by MoveTo and the line-tos
    int penY = 0;
    // Window pixels per screen pixel of the frame being drawn (an export's
    // scale, 1 on screen): what draws in screen pixels multiplies by it.
    int frameScale = 1;

    DC();  // rebuilds the view matrix from the stored view direction

    virtual int Line(int x0, int y0, int x1, int y1, int colour, int style) = 0;
    virtual ~DC();
    virtual void ClearFrame(int colour) = 0;
    virtual int MoveTo(float x, float y, float z);
    virtual int LineTo(float x, float y, float z, int colour);
    virtual int DashedLineTo(float x, float y, float z, int colour);
    virtual void SetOrigin(int x, int y);
    // A marker of radius trunc(size × 100) pixels, the product formed
    // in double from the float size.
    virtual void DrawPoint(float x, float y, float z, float size, int colour) = 0;
    virtual int DrawLabel(float x, float y, float z, const char* text, int colour) = 0;
    // A point's label: placed with the others at the end of the figure while
    // a label layout runs (see LabelLayout), else drawn at once by DrawLabel.
    virtual void QueueLabel(Label* owner, float y, float z, const std::string& text, int colour);
    // A label at the first free one of a few offsets from the point (see
    // LabelLayout::AddLabelChoices); without a layout, as QueueLabel.
    void QueueLabelChoices(Label* owner, float y, float z, const std::string& text, int colour, const float* choiceX,
                           const float* choiceY, int choices);
    virtual int SetViewDirection(Point3D d);
    // The third argument is ignored; returns the result of the inversion.
    virtual int SetViewAngles(int a, int b, float unused);

    static constexpr int kSolid = 0;
    static constexpr int kDashed = 1;

protected:
    // The layout running for this frame, told of every line drawn.
    LabelLayout* layout_ = nullptr;

private:
    int LineToStyled(float y, float z, int colour, int style);
};
