#include "shapes/Label.h"

#include "draw/DC.h"
#include "shapes/PointNormal.h"

Label::Label(const boost::shared_ptr<Point>& point, const std::string& name)
    : anchor(point), text(name) {}

int Label::Pick(Point3D position, int mode) {
    const boost::shared_ptr<Point> point = Anchor();
    if (!visible || !point) return kNoHit;
    return point->Pick(position, mode);
}

void Label::SetGeometry(Point3D* records, int) {
    SetPosition(records[0].x, records[0].y, records[0].z, records[0].w);
}

void Label::Draw(DC* dc, int selectionColour) {
    const int colour = DrawColour(selectionColour);
    const boost::shared_ptr<Point> point = Anchor();
    if (!point || point->IsUndefined()) return;
    const Point3D p = point->Position();
    dc->DrawLabel(p.x, p.y, p.z, text.c_str(), colour);
}

void Label::ForEachParent(const ShapeVisitor& visit) const {
    if (const boost::shared_ptr<Point> point = Anchor()) visit(point.get());
}

Label::~Label() = default;

void Label::SetText(const std::string& newText) { text = newText; }

void Label::SetPosition(float x, float y, float z, float w) {
    ownAnchor.reset(new PointNormal(Point3D(x, y, z, w)));
    anchor = ownAnchor;
}
