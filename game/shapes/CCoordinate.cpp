// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/CCoordinate.h"

namespace {
// Treats six axis lines as one shape. Drawing, colouring, selecting and hiding are passed on to
// all six, while picking tries only the first three. The lines are created in the constructor, get
// their ends from SetGeometry, and keep their own hidden parts.
constexpr int kPositiveAxes = 3;
}

// Fills every slot, which the other methods rely on when they dereference the lines without a
// test.
CCoordinate::CCoordinate() {
    for (auto& line : axisLines) line.reset(new CLine());
}

// The first axis hit, in index order, wins. Depending on the mode the picked part is what the line
// itself picked or the line as a whole.
int CCoordinate::Pick(Point3D position, int mode) {
    if (!visible) return kNoHit;
    for (int i = 0; i < kPositiveAxes; ++i) {
        CLine& line = *axisLines[i];
        switch (mode) {
            case kPickPoints:
                if (line.Pick(position, kPickPoints)) {
                    pickedPart = line.pickedPart;
                    return kHitPoint;
                }
                break;
            case kPickSegments:
                if (line.Pick(position, kPickSegments)) {
                    pickedPart = axisLines[i];
                    return kHitSegment;
                }
                break;
            case kPickObjects:
                // The whole shape is hit through a segment test on one axis; pickedPart is not set
                // here.
                if (line.Pick(position, kPickSegments)) {
                    selected = 1;
                    for (int k = 0; k < kPositiveAxes; ++k) axisLines[k]->SetSelected(selected);
                    return kHitWhole;
                }
                break;
            default:
                return kNoHit;
        }
    }
    return kNoHit;
}

void CCoordinate::SetGeometry(Point3D* points, int count) {
    // Six records are read; a shorter array leaves the axes untouched.
    if (count < kAxisLines) return;
    // Each axis runs from the origin to the point with its own index; records past the sixth are
    // ignored.
    for (int i = 0; i < kAxisLines; ++i) axisLines[i]->SetEndpointsAt(Point3D(0, 0, 0, 1), points[i]);
}

void CCoordinate::ResetHiddenParts() {
    if (!visible) return;
    for (auto& line : axisLines) line->ResetHiddenParts();
}

// The other shape does the cutting, one axis at a time. The answer 1 means it was applied, not
// that something was hidden.
int CCoordinate::ApplyOccluder(Shape* other) {
    if (!visible || other->IsUndefined()) return 0;
    for (auto& line : axisLines) other->OccludeSegment(line.get());
    return 1;
}

void CCoordinate::Draw(DC* dc, int selectionColour) {
    if (!visible) return;
    // The colour is settled once for the whole shape, so all axes share it.
    const int colour = DrawColour(selectionColour);
    for (auto& line : axisLines) line->Draw(dc, colour);
}

void CCoordinate::SetColor(int colour) {
    color = colour;
    for (auto& line : axisLines) line->SetColor(colour);
}

void CCoordinate::SetSelected(unsigned char value) {
    selected = value;
    for (auto& line : axisLines) line->SetSelected(value);
}

void CCoordinate::ForEachPart(const ShapeVisitor& visit) const {
    for (const auto& line : axisLines) visit(line.get());
}

// The slots are null afterwards, so this must come after the last use of the axes.
void CCoordinate::ReleaseLinks() {
    Shape::ReleaseLinks();
    for (auto& line : axisLines) line.reset();
}

CCoordinate::~CCoordinate() = default;
