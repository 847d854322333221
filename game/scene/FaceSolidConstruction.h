// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solids on a selected face: the pyramid to a selected point, and the prism
// swept by moving the face along a selected segment (拉伸), whose top
// corners are translated images that follow the face and the segment.
// Each solid is added with its new points as the only selection.
class Container;

class FaceSolidConstruction {
public:
    explicit FaceSolidConstruction(Container& scene) : scene_(scene) {}

    // The pyramid on the first selected face (not a plane) to the first
    // selected point off its corners; false, nothing built, without them.
    bool Pyramid();
    // The prism on the first selected face along the last selected segment
    // or line, start to end; false, nothing built, without them.
    bool Prism();

private:
    Container& scene_;
};
