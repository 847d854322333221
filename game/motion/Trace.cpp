// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/Trace.h"

#include <algorithm>

#include "motion/Ancestry.h"
#include "motion/ParameterSweep.h"
#include "scene/Container.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"

namespace {
// A chord's end: a position of the traced point, held as sampled. It is
// no part of the figure's lists or documents.
class SampledPoint : public Point {
public:
    Point3D at;
    Point3D Position() override { return at; }
};

// True when the point is built on a face or solid, whose planes must be
// settled again at each value of the parameter.
bool OnPlanes(Shape* top) {
    // The search starts at the point itself and follows its parents to any depth.
    return Ancestry::Find(top, [](Shape* s) { return dynamic_cast<Face*>(s) || dynamic_cast<Polyhedron*>(s); });
}
}  // namespace

void Trace::Sample(Container& scene) {
    path_.clear();
    otherPath_.clear();
    chordsInUse_ = 0;
    if (!point || !parameter) return;
    // At least one step keeps path_ from being empty, which the index from path_.size() - 1 below
    // relies on.
    const int n = std::max(1, std::min(samples, kMaxSamples));
    // One end built on planes is enough to have them settled at each value, since both ends are
    // read in the same sweep.
    const bool planes = OnPlanes(point.get()) || (other && OnPlanes(other.get()));
    {
        // The block ends the sweep before the chords are built, which puts the parameter's value
        // back; the chords need only the stored positions.
        ParameterSweep sweep(scene, *parameter, planes);
        for (int k = 0; k <= n; ++k) {
            // The last sample takes high itself, so rounding cannot leave the path short of the
            // range's end.
            const double t = k == n ? parameter->high : parameter->low + (parameter->high - parameter->low) * k / n;
            sweep.Set(t);
            path_.push_back(point->Position());
            if (other) otherPath_.push_back(other->Position());
        }
    }
    for (std::size_t k = 0; k + 1 < path_.size(); ++k) Chord(path_[k], path_[k + 1]);
    if (!other) return;
    for (std::size_t k = 0; k + 1 < otherPath_.size(); ++k) Chord(otherPath_[k], otherPath_[k + 1]);
    for (int k = 0; k < kSegmentPositions; ++k) {
        // Spreads the positions over the samples with both ends included: 241 samples give 0, 30,
        // 60 and so on to 240. With fewer than nine samples some indices repeat.
        const std::size_t at = static_cast<std::size_t>(k) * (path_.size() - 1) / (kSegmentPositions - 1);
        Chord(path_[at], otherPath_[at]);
    }
}

void Trace::Chord(const Point3D& a, const Point3D& b) {
    // The pool grows only when its chords are all in use; otherwise the ends of an existing chord
    // are overwritten in place.
    if (chordsInUse_ == chords_.size()) {
        boost::shared_ptr<CLine> line(new CLine());
        line->SetEndpoints(boost::shared_ptr<Point>(new SampledPoint()), boost::shared_ptr<Point>(new SampledPoint()));
        chords_.push_back(line);
    }
    CLine& chord = *chords_[chordsInUse_++];
    // The cast relies on the chord's ends being the SampledPoint objects made above.
    static_cast<SampledPoint&>(*chord.start).at = a;
    static_cast<SampledPoint&>(*chord.end).at = b;
}

void Trace::ResetHiddenParts() {
    // Stops at chordsInUse_, because chords beyond it may still hold positions from an earlier,
    // longer sampling.
    for (std::size_t k = 0; k < chordsInUse_; ++k) {
        chords_[k]->visible = visible;
        chords_[k]->ResetHiddenParts();
    }
}

void Trace::HideBehind(const std::vector<Shape*>& occluders) {
    if (!visible) return;
    for (std::size_t k = 0; k < chordsInUse_; ++k)
        for (Shape* occluder : occluders) chords_[k]->ApplyOccluder(occluder);
}

void Trace::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    for (std::size_t k = 0; k < chordsInUse_; ++k) {
        // The chords carry no look of their own, so the trace's colour and selection are copied to
        // them at each draw.
        chords_[k]->color = color;
        chords_[k]->selected = selected;
        chords_[k]->Draw(dc, selectionColour);
    }
}

int Trace::Pick(Point3D position, int mode) {
    if (!visible || mode == kPickPoints || IsUndefined()) return kNoHit;
    for (std::size_t k = 0; k < chordsInUse_; ++k)
        if (NearScreenStroke(position, chords_[k]->start->Position(), chords_[k]->end->Position())) {
            // The trace is selected, not the chord that was hit.
            SetSelected(1);
            return kHitWhole;
        }
    return kNoHit;
}

void Trace::ForEachParent(const ShapeVisitor& visit) const {
    visit(point.get());
    if (other) visit(other.get());
    visit(parameter.get());
}

void Trace::ReleaseLinks() {
    Shape::ReleaseLinks();
    point.reset();
    other.reset();
    parameter.reset();
    for (const auto& chord : chords_) chord->ReleaseLinks();
    chords_.clear();
    // Reset along with the pool, since the loops index chords_ up to this count.
    chordsInUse_ = 0;
}

Trace::~Trace() = default;
