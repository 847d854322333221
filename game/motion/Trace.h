// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The path of a point as a parameter runs over its range (轨迹), kept as a
// shape of its own: a curve of many short chords, each hidden behind faces
// and solids and dashed there like any segment. A segment's trace (the
// surface it sweeps) is drawn by a few of its positions between the paths
// of its two ends. The chords are sampled afresh before each frame and
// export (Sample), so the trace follows whatever its point is built on.
#include <vector>

#include "motion/Parameter.h"
#include "shapes/CLine.h"

class Container;

class Trace : public Shape {
public:
    static constexpr int kPointChords = 240;     // chords of a point's path
    static constexpr int kSegmentPositions = 9;  // positions drawn of a segment
    static constexpr int kMaxSamples = 4096;

    boost::shared_ptr<Point> point;
    boost::shared_ptr<Point> other;  // the segment's second end; none for a point's path
    boost::shared_ptr<Parameter> parameter;
    int samples = kPointChords;      // chords of each end's path

    // The positions of `point` (then `other`) at samples + 1 evenly spaced
    // values over the parameter's range, both ends included, and the chords
    // between them; the parameter keeps its value.
    void Sample(Container& scene) override;
    // The sampled positions of `point` (view space), from the last Sample.
    const std::vector<Point3D>& Path() const { return path_; }
    // Lets the faces and solids among `occluders` hide stretches of the chords.
    void HideBehind(const std::vector<Shape*>& occluders) override;

    void ResetHiddenParts() override;
    void Draw(DC* dc, int selectionColour) override;
    // Hit as a whole near one of its chords on screen, as a segment is.
    int Pick(Point3D position, int mode) override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // point, other, parameter
    void ReleaseLinks() override;
    ~Trace() override;

private:
    std::vector<Point3D> path_, otherPath_;
    std::vector<boost::shared_ptr<CLine>> chords_;
    std::size_t chordsInUse_ = 0;
    // The next chord, reused from frame to frame, from a to b.
    void Chord(const Point3D& a, const Point3D& b);
};

using TracePtr = boost::shared_ptr<Trace>;
