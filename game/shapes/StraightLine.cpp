// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/StraightLine.h"

#include <algorithm>
#include <cmath>

#include "shapes/IncidencePoint.h"

// Draws an endless line or a ray as a finite segment whose two ends are computed points. Each end
// holds a reference to its line and works out its position on demand from the two defining points
// and lo_ or hi_, so moving a defining point moves the ends with no update step. Set gives a first
// reach, and ReachOver then replaces it to suit the figure's points.
class StraightLine::Reach : public Point {
public:
    Reach(StraightLine& line, bool far) : line_(line), far_(far) {}
    Point3D Position() override {
        if (!line_.through1 || !line_.through2) return Point3D();
        const Point3D a = line_.through1->Position();
        const Point3D d = Subtract(line_.through2->Position(), a);
        const Point3D p = Add(a, Scale(d, far_ ? line_.hi_ : line_.lo_));
        return Point3D(p.x, p.y, p.z, 1.0f);
    }
    void Draw(DC*, int) override {}
    int Pick(Point3D, int) override { return kNoHit; }

private:
    StraightLine& line_;  // the owner: a drawn end lives only inside it
    bool far_;
};

StraightLine::StraightLine() {
    start.reset(new Reach(*this, false));
    end.reset(new Reach(*this, true));
}

void StraightLine::Set(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b, int lineKind) {
    through1 = a;
    through2 = b;
    kind = lineKind;
    // Until ReachOver runs, the line extends one span beyond each defining point, and a ray one
    // span beyond its second.
    lo_ = kind == kRay ? 0.0f : -1.0f;
    hi_ = 2.0f;
}

void StraightLine::ReachOver(const std::list<boost::shared_ptr<Point>>& figurePoints) {
    if (!through1 || !through2 || IsUndefined()) return;
    const Point3D a = through1->Position();
    const Point3D d = Subtract(through2->Position(), a);
    const double dd = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z;
    // Written as a negation so that NaN is turned away along with zero; the earlier reach then
    // stays.
    if (!(dd > 0.0)) return;
    // Starting from 0 and 1 keeps both defining points covered even when the list is empty.
    double lo = 0.0, hi = 1.0;
    for (const auto& p : figurePoints) {
        if (!p || p->IsUndefined()) continue;
        const Point3D g = Subtract(p->Position(), a);
        // Projects the point onto the line as a parameter. With a at the origin, d = (2, 0, 0) and
        // a point (5, 1, 0), t = 10 / 4 = 2.5; the margin is 0.4 / 2 = 0.2, so hi_ becomes 2.7.
        const double t = (static_cast<double>(g.x) * d.x + static_cast<double>(g.y) * d.y +
                          static_cast<double>(g.z) * d.z) / dd;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const double margin = kReachBeyond / std::sqrt(dd);
    lo_ = kind == kRay ? 0.0f : static_cast<float>(lo - margin);
    hi_ = static_cast<float>(hi + margin);
}

bool StraightLine::LacksOwnAnswer() {
    if (!through1 || !through2) return true;
    if (IncidencePoint::HelperUndefined(through1) || IncidencePoint::HelperUndefined(through2)) return true;
    const Point3D d = Subtract(through2->Position(), through1->Position());
    // The negated test also makes a NaN length undefined.
    return !(Length(d) >= kNoLength);
}

void StraightLine::ForEachParent(const ShapeVisitor& visit) const {
    IncidencePoint::VisitThrough({&through1, &through2}, visit);
}

int StraightLine::Pick(Point3D position, int mode) {
    if (mode == kPickPoints) return kNoHit;
    const int hit = CLine::Pick(position, mode);
    // Clears whatever part CLine::Pick noted, so a drawn end is not left as the picked part while
    // the hit itself still counts.
    pickedPart.reset();
    return hit;
}

int StraightLine::RotateAbout(CLine*, int) { return 0; }

void StraightLine::ReleaseLinks() {
    CLine::ReleaseLinks();
    through1.reset();
    through2.reset();
}

StraightLine::~StraightLine() = default;
