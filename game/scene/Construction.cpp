#include "scene/Construction.h"

#include <iterator>

#include "scene/Container.h"
#include "shapes/Face.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/PointLF.h"
#include "shapes/PointLL.h"
#include "shapes/PointNP.h"
#include "shapes/PointOL.h"
#include "shapes/PointPNV.h"
#include "shapes/PointPVV.h"
#include "shapes/Polyhedron.h"
#include "shapes/Section.h"

namespace {
constexpr float kMidpoint = 0.5f;
constexpr float kUnitFactor = 1.0f;
constexpr std::size_t kFaceMinimum = 3;
constexpr std::size_t kSolidMinimum = 4;
}  // namespace

void Construction::ConstructPoint(int kind) {
    Container& c = scene_;
    const auto& points = c.selectedPoints;
    const auto& lines = c.selectedLines;
    boost::shared_ptr<Point> made;
    switch (kind) {
        case kPointOnSegment:
            if (lines.empty()) return;
            {
                boost::shared_ptr<PointOL> p(new PointOL());
                p->SetLine(lines.front(), kMidpoint);
                made = p;
            }
            break;
        case kPointPlusVectors:
            if (points.empty() || lines.empty()) return;
            {
                boost::shared_ptr<PointPNV> p(new PointPNV());
                p->SetBase(points.front());
                for (const auto& line : lines) p->AddVector(line, kUnitFactor);
                made = p;
            }
            break;
        case kPointPlusCross:
            if (points.empty() || lines.size() < 2) return;
            {
                boost::shared_ptr<PointPVV> p(new PointPVV());
                p->Set(points.front(), lines.front(), *std::next(lines.begin()));
                made = p;
            }
            break;
        case kWeightedCentre:
            if (points.empty()) return;
            {
                boost::shared_ptr<PointNP> p(new PointNP());
                for (const auto& point : points) p->AddPoint(point, kUnitFactor);
                made = p;
            }
            break;
        case kLineFaceIntersection:
            if (lines.empty() || c.selectedFaces.empty()) return;
            {
                boost::shared_ptr<PointLF> p(new PointLF());
                p->SetLine(lines.front());
                p->SetFace(c.selectedFaces.front());
                made = p;
            }
            break;
        case kLineLineIntersection:
            if (lines.size() < 2) return;
            {
                boost::shared_ptr<PointLL> p(new PointLL());
                p->SetLines(lines.front(), *std::next(lines.begin()));
                made = p;
            }
            break;
        default:
            return;
    }
    c.AddPoint(made);
}

void Construction::ConstructLine() {
    Container& c = scene_;
    if (c.selectedPoints.size() < 2) return;
    // AddLine leaves selectedPoints alone, so the chain walks it directly.
    const auto& chain = c.selectedPoints;
    for (auto p = chain.begin(), q = std::next(chain.begin()); q != chain.end(); ++p, ++q) {
        boost::shared_ptr<CLine> line(new CLine());
        line->SetEndpoints(*p, *q);
        c.AddLine(line);
    }
}

void Construction::ConstructFace() {
    Container& c = scene_;
    if (c.selectedPoints.size() < kFaceMinimum) return;
    boost::shared_ptr<Face> face(new Face());
    for (const auto& point : c.selectedPoints) face->AddVertex(point);
    face->BuildEdges();
    c.AddFace(face);
}

void Construction::CreatePolyhedron() {
    Container& c = scene_;
    if (c.selectedPoints.size() < kSolidMinimum) return;
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    for (const auto& point : c.selectedPoints) solid->AddVertex(point);
    solid->BuildHull();
    c.AddPolyhedron(solid);
}

void Construction::ConstructFoot() {
    Container& c = scene_;
    if (c.selectedPoints.empty()) return;
    if (!c.selectedLines.empty()) {
        boost::shared_ptr<FootOnLine> foot(new FootOnLine());
        foot->Set(c.selectedPoints.front(), c.selectedLines.front());
        c.AddPoint(foot);
    } else if (!c.selectedFaces.empty()) {
        boost::shared_ptr<FootOnPlane> foot(new FootOnPlane());
        foot->Set(c.selectedPoints.front(), c.selectedFaces.front());
        c.AddPoint(foot);
    }
}

void Construction::ConstructSection() {
    Container& c = scene_;
    if (c.selectedPolyhedra.empty()) return;
    const boost::shared_ptr<Polyhedron> solid = c.selectedPolyhedra.front();
    boost::shared_ptr<Section> section(new Section());
    section->solid = solid;
    if (c.selectedPoints.size() >= kFaceMinimum) {
        auto end = c.selectedPoints.begin();
        std::advance(end, kFaceMinimum);
        section->planePoints.assign(c.selectedPoints.begin(), end);
    } else {
        for (const auto& face : c.selectedFaces)
            if (!Contains(solid->faces, face)) {
                section->planeFace = face;
                break;
            }
        if (!section->planeFace) return;
    }
    section->Rebuild();
    c.AddFace(section);
}
