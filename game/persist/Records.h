// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .stn document records, in one place. Every record below lists its
// members in file order; the archive library adds the framing (class and
// object numbers, references, list counts, string lengths).
//
// The top level of a file: the Container record, then the World's axes
// handle. Every class of ours is written with class version 1 and has no
// export key: classes are numbered in the order the archive first meets
// them, which is why the Container record starts with eleven empty handles.
//
// Only Document.cpp includes this header. The shared handle, list and string
// readers here replace the library's own ones: same bytes, but each count,
// length, class number and object reference read is checked against the
// file before it is used (see ReadState).
#include <atomic>
#include <iterator>
#include <list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>
#include <boost/shared_ptr.hpp>

#include "GameApi.h"
#include "draw/DDC.h"
#include "persist/DocumentKinds.h"
#include "geometry/Projection.h"
#include "persist/ReadState.h"
#include "persist/WriteState.h"
#include "scene/ConstructionKinds.h"
#include "scene/Container.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/ConPointMore.h"
#include "shapes/Face.h"
#include "persist/Appearance.h"
#include "persist/MarkSet.h"
#include "shapes/Label.h"
#include "shapes/Move.h"
#include "shapes/PointLF.h"
#include "shapes/PointLL.h"
#include "shapes/PointNP.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "shapes/PointPNV.h"
#include "shapes/PointPVV.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionRegistry.h"
#include "shapes/Rotater.h"
#include "net/RoundPath.h"
#include "shapes/RoundThrough.h"
#include "shapes/ImagePoint.h"

// ---------------------------------------------------------------------------
// Class traits: version 1 for every class of ours; tracking is the library's
// default. Shared handles keep the library's own traits (version 1, never
// tracked themselves).
BOOST_CLASS_VERSION(Container, 1)
BOOST_CLASS_VERSION(Shape, 1)
BOOST_CLASS_VERSION(Point, 1)
BOOST_CLASS_VERSION(PointNormal, 1)
BOOST_CLASS_VERSION(PointOL, 1)
BOOST_CLASS_VERSION(PointLF, 1)
BOOST_CLASS_VERSION(PointLL, 1)
BOOST_CLASS_VERSION(PointPVV, 1)
BOOST_CLASS_VERSION(PointPNV, 1)
BOOST_CLASS_VERSION(PointPNV::Pair, 1)
BOOST_CLASS_VERSION(PointNP, 1)
BOOST_CLASS_VERSION(PointNP::Pair, 1)
BOOST_CLASS_VERSION(ConPointMore, 1)
BOOST_CLASS_VERSION(CLine, 1)
BOOST_CLASS_VERSION(Face, 1)
BOOST_CLASS_VERSION(Polyhedron, 1)
BOOST_CLASS_VERSION(Label, 1)
BOOST_CLASS_VERSION(Button, 1)
BOOST_CLASS_VERSION(CCoordinate, 1)
BOOST_CLASS_VERSION(Move, 1)
BOOST_CLASS_VERSION(Rotater, 1)
BOOST_CLASS_VERSION(DC, 1)
BOOST_CLASS_VERSION(DDC, 1)
BOOST_CLASS_VERSION(Point3D, 1)
// The later kinds.
BOOST_CLASS_VERSION(FootOnLine, 1)
BOOST_CLASS_VERSION(FootOnPlane, 1)
BOOST_CLASS_VERSION(Section, 1)
BOOST_CLASS_VERSION(Fold, 1)
BOOST_CLASS_VERSION(RoundSolid, 1)
BOOST_CLASS_VERSION(StraightLine, 1)
BOOST_CLASS_VERSION(Plane, 1)
BOOST_CLASS_VERSION(IncidencePoint, 1)
BOOST_CLASS_VERSION(CentrePoint, 1)
BOOST_CLASS_VERSION(RoundThrough, 1)
BOOST_CLASS_VERSION(ImagePoint, 1)
BOOST_CLASS_VERSION(PointFromPoints, 1)
BOOST_CLASS_VERSION(SolidNet, 1)
BOOST_CLASS_VERSION(ShortestPath, 1)
BOOST_CLASS_VERSION(WindingPath, 1)
BOOST_CLASS_VERSION(Appearance, 1)
BOOST_CLASS_VERSION(Parameter, 1)
BOOST_CLASS_VERSION(DrivenPoint, 1)
BOOST_CLASS_VERSION(MarkSet, 1)
BOOST_CLASS_VERSION(Trace, 1)
BOOST_CLASS_VERSION(Plot, 1)

namespace boost {
namespace serialization {
template <class T>
struct version<boost::shared_ptr<T>> {
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<1> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};
template <class T>
struct tracking_level<boost::shared_ptr<T>> {
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};
}  // namespace serialization
}  // namespace boost

// The classes a document can create, for checking object references.
template <class T, class C>
bool IsClass(const std::type_info& type) {
    if constexpr (std::is_base_of<T, C>::value) return type == typeid(C);
    return false;
}
template <class T, class... C>
bool IsOneOf(const std::type_info& t, KindList<C...>) {
    return (IsClass<T, C>(t) || ...);
}
template <class T>
bool IsDocumentClassOf(const std::type_info& t) {
    // A document refers to the same few classes over and over: the last
    // class found to belong answers by address, before the comparisons of
    // class names. Any read may set it; a class that once belonged always
    // does.
    static std::atomic<const std::type_info*> lastFound{nullptr};
    if (lastFound.load(std::memory_order_relaxed) == &t) return true;
    if (!IsOneOf<T>(t, FirstKinds{}) && !IsOneOf<T>(t, LaterKinds{}) && !IsOneOf<T>(t, LineKinds{}) &&
        !IsOneOf<T>(t, MovingKinds{}) && !IsOneOf<T>(t, ThroughKinds{}) && !IsOneOf<T>(t, TraceKinds{}) &&
        !IsOneOf<T>(t, NetKinds{}) && !IsOneOf<T>(t, RuleKinds{}) && !IsOneOf<T>(t, WindingKinds{}) &&
        !IsOneOf<T>(t, PlotKinds{}))
        return false;
    lastFound.store(&t, std::memory_order_relaxed);
    return true;
}

namespace persist {
using boost::serialization::collection_size_type;
using boost::serialization::item_version_type;

template <class A>
constexpr bool kLoading = A::is_loading::value;

// A class record the archive frames with class information: the reader
// registers its class when it first meets it.
template <class T>
constexpr bool kFramedClass =
    std::is_class<T>::value && boost::serialization::implementation_level<T>::value >=
                                   boost::serialization::object_class_info;

template <class T>
void NoteClass() {
    if constexpr (kFramedClass<T>) ReadState::Current().NoteClass(typeid(T));
}

// One member, in either direction.
template <class A, class T>
void Field(A& ar, T& value) {
    if constexpr (kLoading<A>) {
        NoteClass<T>();
        ar >> value;
    } else {
        ar << value;
    }
}

// The base part of a record.
template <class B, class A, class D>
void Base(A& ar, D& derived) {
    if constexpr (kLoading<A>) NoteClass<B>();
    ar& boost::serialization::base_object<B>(derived);
}

// An embedded Point3D: tracked by the library but owned by its record.
template <class A>
void Embedded(A& ar, Point3D& p) {
    if constexpr (kLoading<A>) {
        ReadState& s = ReadState::Current();
        s.embeddedNext = true;
        Field(ar, p);
        s.embeddedNext = false;
    } else {
        Field(ar, p);
    }
}

// Registers the later kinds with the archive, in list order.
template <class A, class... C>
void RegisterKinds(A& ar, KindList<C...>) {
    if constexpr (kLoading<A>) (ReadState::Current().NoteClass(typeid(C)), ...);
    (ar.register_type(static_cast<C*>(nullptr)), ...);
}

// Reads a name's text. A name is a few characters: a longer text is refused
// before it is read, by its length in bytes (four at most a character) and
// then in characters.
template <class A>
void LoadName(A& ar, std::string& text) {
    std::size_t size = 0;
    ar >> size;
    ReadState& state = ReadState::Current();
    constexpr std::size_t kMaxUtf8Bytes = 4;
    if (size > kMaxUtf8Bytes * GameApi::kMaxNameCharacters) state.textTooLong = true;
    else state.ReadBytes(text, size);
    if (!state.textTooLong && !GameApi::NameFits(text.c_str())) state.textTooLong = true;
    if (state.textTooLong) throw BadDocument("name too long");
}

// Reads a longer text of at most `maxBytes` bytes (a plot's function): a
// longer one refuses the document before it is read.
template <class A>
void LoadText(A& ar, std::string& text, std::size_t maxBytes) {
    std::size_t size = 0;
    ar >> size;
    if (size > maxBytes) throw BadDocument("text too long");
    ReadState::Current().ReadBytes(text, size);
}

// Opens the record of an object the archive tracks: on reading, the object
// enters the read's table and nesting count.
template <class A, bool = kLoading<A>>
class Opened {
public:
    template <class T>
    Opened(A&, T&) {}
};
template <class A>
class Opened<A, true> {
public:
    template <class T>
    Opened(A&, T& object) {
        ReadState::Current().Created(&object, false);
    }

private:
    ReadState::Nesting nesting_;
};

template <class T>
bool IsEmptyHandle(const boost::shared_ptr<T>& h) {
    return !h;
}
template <class T>
bool IsEmptyHandle(const T&) {
    return false;
}

// A plain pointer read: the class number ahead must be one already met
// (every class of a valid document is; an unknown one would make the
// library look up an export key or index past its class table).
template <class A, class T>
void LoadPointer(A& ar, T*& pointer) {
    ReadState& s = ReadState::Current();
    if (!std::is_abstract<T>::value) s.NoteClass(typeid(T));
    long long cid = 0;
    if (s.PeekInteger(cid) && (cid < -1 || cid >= s.ClassCount())) throw BadDocument("unknown class number");
    pointer = nullptr;
    ar >> pointer;
}
}  // namespace persist

namespace boost {
namespace serialization {

// --- framing helpers: shared handles and lists -----------------------------

template <class A, class T>
void save(A& ar, const boost::shared_ptr<T>& h, const unsigned int) {
    const T* p = h.get();
    ar << p;
}
template <class A, class T>
void load(A& ar, boost::shared_ptr<T>& h, const unsigned int version) {
    if (version < 1) throw BadDocument("shared handle of an unsupported version");
    T* p = nullptr;
    persist::LoadPointer(ar, p);
    h = ReadState::Current().Adopt(p);
}
template <class A, class T>
void serialize(A& ar, boost::shared_ptr<T>& h, const unsigned int version) {
    split_free(ar, h, version);
}

// A list: its element count, the elements' class version, the elements.
template <class A, class U>
void save(A& ar, const std::list<U>& list, const unsigned int) {
    const collection_size_type count(list.size());
    ar << count;
    const item_version_type itemVersion(version<U>::value);
    ar << itemVersion;
    for (const U& item : list) ar << item;
}
template <class A, class U>
void load(A& ar, std::list<U>& list, const unsigned int) {
    collection_size_type count;
    ar >> count;
    if (library_version_type(3) < ar.get_library_version()) {
        item_version_type itemVersion(0);
        ar >> itemVersion;
    }
    // Every element takes at least two bytes of the file.
    if (static_cast<std::streamoff>(count) > ReadState::Current().Remaining() / 2)
        throw BadDocument("list count larger than the file");
    list.clear();
    for (std::size_t i = 0; i < count; ++i) {
        U item;
        persist::Field(ar, item);
        // No list of a document holds an empty handle; shapes rely on it
        // even while a refused figure is freed.
        if (persist::IsEmptyHandle(item)) throw BadDocument("empty handle in a list");
        list.push_back(item);
    }
}
template <class A, class U>
void serialize(A& ar, std::list<U>& list, const unsigned int version) {
    split_free(ar, list, version);
}

// --- the records, in the order of the class table --------------------------

// Point3D: x, y, z, w.
template <class A>
void serialize(A& ar, Point3D& p, const unsigned int) {
    if constexpr (A::is_loading::value) {
        ReadState& s = ReadState::Current();
        const bool embedded = s.embeddedNext;
        s.embeddedNext = false;
        s.Created(&p, embedded);
    }
    ar& p.x& p.y& p.z& p.w;
}

// Shape: selected (bool), visible, color, label.
template <class A>
void save(A& ar, const Shape& s, const unsigned int) {
    const bool selected = s.selected != 0;
    ar << selected << s.visible << s.color << s.label;
}
template <class A>
void load(A& ar, Shape& s, const unsigned int) {
    bool selected = false;
    ar >> selected >> s.visible >> s.color;
    persist::Field(ar, s.label);
    s.selected = selected ? 1 : 0;
}
template <class A>
void serialize(A& ar, Shape& s, const unsigned int version) {
    split_free(ar, s, version);
}

// Point: its Shape part only.
template <class A>
void serialize(A& ar, Point& p, const unsigned int) {
    persist::Base<Shape>(ar, p);
}

// PointNormal: Point part, coords.
template <class A>
void serialize(A& ar, PointNormal& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.coords);
}

// PointOL: Point part, line, t, speed.
template <class A>
void serialize(A& ar, PointOL& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.line);
    ar& p.t& p.speed;
}

// PointLF: Point part, line, face.
template <class A>
void serialize(A& ar, PointLF& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.line);
    persist::Field(ar, p.face);
}

// PointLL: Point part, line1, line2.
template <class A>
void serialize(A& ar, PointLL& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.line1);
    persist::Field(ar, p.line2);
}

// PointPVV: Point part, base, line1, line2.
template <class A>
void serialize(A& ar, PointPVV& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.base);
    persist::Field(ar, p.line1);
    persist::Field(ar, p.line2);
}

// PointPNV: Point part, vectors (pairs), base.
template <class A>
void serialize(A& ar, PointPNV::Pair& pair, const unsigned int) {
    persist::Field(ar, pair.line);
    ar& pair.factor;
}
template <class A>
void serialize(A& ar, PointPNV& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.vectors);
    persist::Field(ar, p.base);
}

// PointNP: Point part, points (pairs).
template <class A>
void serialize(A& ar, PointNP::Pair& pair, const unsigned int) {
    persist::Field(ar, pair.point);
    ar& pair.weight;
}
template <class A>
void serialize(A& ar, PointNP& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.points);
}

// ConPointMore: Point part, points. Only ever embedded in a face or solid.
template <class A>
void serialize(A& ar, ConPointMore& p, const unsigned int) {
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.points);
}

// CLine: Shape part, start, end, face1, face2.
template <class A>
void serialize(A& ar, CLine& line, const unsigned int) {
    persist::Opened<A> open(ar, line);
    persist::Base<Shape>(ar, line);
    persist::Field(ar, line.start);
    persist::Field(ar, line.end);
    persist::Field(ar, line.face1);
    persist::Field(ar, line.face2);
}

// Face: Shape part, vertices, edges, centroid (embedded).
template <class A>
void serialize(A& ar, Face& face, const unsigned int) {
    persist::Opened<A> open(ar, face);
    persist::Base<Shape>(ar, face);
    persist::Field(ar, face.vertices);
    persist::Field(ar, face.edges);
    persist::Field(ar, face.centroid);
}

// Polyhedron: Shape part, vertices, edges, faces, centroid (embedded).
template <class A>
void serialize(A& ar, Polyhedron& solid, const unsigned int) {
    persist::Opened<A> open(ar, solid);
    persist::Base<Shape>(ar, solid);
    persist::Field(ar, solid.vertices);
    persist::Field(ar, solid.edges);
    persist::Field(ar, solid.faces);
    persist::Field(ar, solid.centroid);
}

// Label: Shape part, anchor (a handle to Point), text.
template <class A>
void save(A& ar, const Label& label, const unsigned int) {
    ar << base_object<Shape>(label);
    const boost::shared_ptr<Point> anchor = label.anchor.lock();
    ar << anchor << label.text;
}
template <class A>
void load(A& ar, Label& label, const unsigned int) {
    persist::Opened<A> open(ar, label);
    persist::Base<Shape>(ar, label);
    boost::shared_ptr<Point> anchor;
    persist::Field(ar, anchor);
    label.anchor = anchor;
    // Held until the figure check knows whether the point owns this label
    // (then the label's reference stays weak) or not (then the label keeps
    // its anchor alive, as one made by SetPosition does).
    label.ownAnchor = anchor;
    persist::LoadName(ar, label.text);
}
template <class A>
void serialize(A& ar, Label& label, const unsigned int version) {
    split_free(ar, label, version);
}

// Button: Shape part, moves, rotaters, targets, on, bottom, left, right, top.
template <class A>
void serialize(A& ar, Button& b, const unsigned int) {
    persist::Opened<A> open(ar, b);
    persist::Base<Shape>(ar, b);
    persist::Field(ar, b.moves);
    persist::Field(ar, b.rotaters);
    persist::Field(ar, b.targets);
    ar& b.on& b.bottom& b.left& b.right& b.top;
}

// CCoordinate: Shape part, the six axis lines +x, +y, +z, −x, −y, −z.
template <class A>
void serialize(A& ar, CCoordinate& axes, const unsigned int) {
    persist::Opened<A> open(ar, axes);
    persist::Base<Shape>(ar, axes);
    for (auto& line : axes.axisLines) persist::Field(ar, line);
}

// Move: slider, reserved, mover, path, origin (embedded), travelled, step.
template <class A>
void serialize(A& ar, Move& m, const unsigned int) {
    persist::Opened<A> open(ar, m);
    persist::Field(ar, m.slider);
    ar& m.reserved;
    persist::Field(ar, m.mover);
    persist::Field(ar, m.path);
    persist::Embedded(ar, m.origin);
    ar& m.travelled& m.step;
}

// Rotater: axis, targets, reserved.
template <class A>
void serialize(A& ar, Rotater& r, const unsigned int) {
    persist::Opened<A> open(ar, r);
    persist::Field(ar, r.axis);
    persist::Field(ar, r.targets);
    ar& r.reserved;
}

// RoundSolid: Shape part, kind, base, top, radius, topRadius, showEquator.
template <class A>
void serialize(A& ar, RoundSolid& solid, const unsigned int) {
    persist::Opened<A> open(ar, solid);
    persist::Base<Shape>(ar, solid);
    ar& solid.kind;
    persist::Field(ar, solid.base);
    persist::Field(ar, solid.top);
    ar& solid.radius& solid.topRadius& solid.showEquator;
    if constexpr (persist::kLoading<A>) {
        if (!RoundSolid::ValidKind(solid.kind)) throw BadDocument("unknown kind of round solid");
        if (!(solid.radius > 0.0f) || !(solid.topRadius >= 0.0f)) throw BadDocument("round solid without size");
        if ((solid.kind == kRoundSphere) != !solid.top) throw BadDocument("round solid with the wrong centres");
    }
}

// DC: none of its own fields but the engine's view: originX,
// originY, inverseViewMatrix (3 × 3), viewMatrix (3 × 3), viewDirection,
// unitX, unitY. Reading fills the read's staging copy.
template <class A>
void save(A& ar, const DC&, const unsigned int) {
    ViewState& view = ViewInForce();
    ar << view.originX << view.originY << view.inverseViewMatrix << view.viewMatrix;
    persist::Embedded(ar, view.viewDirection);
    ar << view.unitX << view.unitY;
}
template <class A>
void load(A& ar, DC&, const unsigned int) {
    ViewState& s = ReadState::Current().staged.view;
    ar >> s.originX >> s.originY >> s.inverseViewMatrix >> s.viewMatrix;
    persist::Embedded(ar, s.viewDirection);
    ar >> s.unitX >> s.unitY;
}
template <class A>
void serialize(A& ar, DC& dc, const unsigned int version) {
    split_free(ar, dc, version);
}

// DDC: its DC part.
template <class A>
void serialize(A& ar, DDC& dc, const unsigned int) {
    persist::Opened<A> open(ar, dc);
    persist::Base<DC>(ar, dc);
}

// --- the later kinds ---------------------------------------------------------

// FootOnLine: Point part, point, line.
template <class A>
void serialize(A& ar, FootOnLine& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.point);
    persist::Field(ar, p.line);
}

// FootOnPlane: Point part, point, face.
template <class A>
void serialize(A& ar, FootOnPlane& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    persist::Field(ar, p.point);
    persist::Field(ar, p.face);
}

// Section: Shape part, solid, planePoints, planeFace. Its face part (the
// corners and edges) is recomputed, not stored; it is still a Face to the
// archive, for the handles to Face that hold it.
template <class A>
void serialize(A& ar, Section& section, const unsigned int) {
    persist::Opened<A> open(ar, section);
    void_cast_register(static_cast<Section*>(nullptr), static_cast<Face*>(nullptr));
    persist::Base<Shape>(ar, section);
    persist::Field(ar, section.solid);
    persist::Field(ar, section.planePoints);
    persist::Field(ar, section.planeFace);
}

// Fold: the members of a Rotater record (axis, targets, reserved), then
// angle, goal, turned. The Rotater part is written in place rather than as
// a base record, so the object is opened once.
template <class A>
void serialize(A& ar, Fold& fold, const unsigned int) {
    persist::Opened<A> open(ar, fold);
    void_cast_register(static_cast<Fold*>(nullptr), static_cast<Rotater*>(nullptr));
    persist::Field(ar, fold.axis);
    persist::Field(ar, fold.targets);
    ar& fold.reserved& fold.angle& fold.goal& fold.turned;
}

// StraightLine: Shape part, the two points it passes through, its kind. Its
// drawn ends are its own and recomputed; it is still a CLine to the archive,
// for the handles to CLine that hold it.
template <class A>
void serialize(A& ar, StraightLine& line, const unsigned int) {
    persist::Opened<A> open(ar, line);
    void_cast_register(static_cast<StraightLine*>(nullptr), static_cast<CLine*>(nullptr));
    persist::Base<Shape>(ar, line);
    persist::Field(ar, line.through1);
    persist::Field(ar, line.through2);
    ar& line.kind;
    if constexpr (persist::kLoading<A>) {
        if (!StraightLine::ValidKind(line.kind)) throw BadDocument("unknown kind of line");
        line.Set(line.through1, line.through2, line.kind);
    }
}

// Plane: Shape part, its three points, its name. Its corners and sides are
// its own and recomputed; it is still a Face to the archive, for the
// handles to Face that hold it.
template <class A>
void serialize(A& ar, Plane& plane, const unsigned int) {
    persist::Opened<A> open(ar, plane);
    void_cast_register(static_cast<Plane*>(nullptr), static_cast<Face*>(nullptr));
    persist::Base<Shape>(ar, plane);
    for (auto& p : plane.through) persist::Field(ar, p);
    if constexpr (persist::kLoading<A>) {
        persist::LoadName(ar, plane.name);
        plane.Set(plane.through[0], plane.through[1], plane.through[2], plane.name);
    } else {
        ar << plane.name;
    }
}

// IncidencePoint: Point part, rule, base, its two lines, its three planes
// (each a handle, null where the rule takes none).
template <class A>
void serialize(A& ar, IncidencePoint& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    ar& p.rule;
    persist::Field(ar, p.base);
    for (auto& l : p.lines) persist::Field(ar, l);
    for (auto& f : p.planes) persist::Field(ar, f);
    if constexpr (persist::kLoading<A>) {
        if (!p.Complete()) throw BadDocument("point of lines and planes without its parents");
    }
}

// Parameter: Shape part, name, low, high, step, value, speed, mode, playing,
// direction. A document keeps the value it was left at.
template <class A>
void serialize(A& ar, Parameter& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Shape>(ar, p);
    if constexpr (persist::kLoading<A>) {
        persist::LoadName(ar, p.name);
    } else {
        ar << p.name;
    }
    ar& p.low& p.high& p.step& p.value& p.speed& p.mode& p.playing& p.direction;
    if constexpr (persist::kLoading<A>) {
        if (!p.Valid() || (p.mode != Parameter::kOnce && p.mode != Parameter::kBackAndForth) ||
            (p.direction != 1 && p.direction != -1))
            throw BadDocument("parameter out of range");
        p.playing = p.playing ? 1 : 0;
    }
}

// DrivenPoint: Point part, path, points, then for each of the two driving
// numbers its parameter (an empty handle for none), scale and offset.
template <class A>
void serialize(A& ar, DrivenPoint& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    ar& p.path;
    persist::Field(ar, p.points);
    for (DrivenPoint::Drive* d : {&p.first, &p.second}) {
        persist::Field(ar, d->parameter);
        ar& d->scale& d->offset;
    }
    if constexpr (persist::kLoading<A>) {
        if (!DrivenPoint::ValidPath(p.path) || p.points.size() < DrivenPoint::LeastPoints(p.path) ||
            p.points.size() > DrivenPoint::MostPoints(p.path))
            throw BadDocument("driven point out of shape");
    }
}

}  // namespace serialization
}  // namespace boost
namespace persist {
// The points a record of a kind given by points stands on: as many as
// its kind takes, each a required link.
template <class A>
void FixedPoints(A& ar, std::vector<boost::shared_ptr<Point>>& points, std::size_t count) {
    if constexpr (kLoading<A>) points.assign(count, boost::shared_ptr<Point>());
    if (points.size() != count) throw BadDocument("wrong number of points");
    for (auto& p : points) Field(ar, p);
}
}  // namespace persist
namespace boost {
namespace serialization {

// CentrePoint: Point part, kind, its three or four points.
template <class A>
void serialize(A& ar, CentrePoint& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    ar& p.kind;
    if (!CentrePoint::ValidKind(p.kind)) throw BadDocument("unknown kind of centre");
    persist::FixedPoints(ar, p.through, CentrePoint::PointsOf(p.kind));
}

// RoundThrough: Shape part, kind, centre, showEquator; its radius is the
// centre's points' own.
template <class A>
void serialize(A& ar, RoundThrough& solid, const unsigned int) {
    persist::Opened<A> open(ar, solid);
    void_cast_register(static_cast<RoundThrough*>(nullptr), static_cast<RoundSolid*>(nullptr));
    persist::Base<Shape>(ar, solid);
    ar& solid.kind;
    if (!RoundThrough::ValidKind(solid.kind)) throw BadDocument("unknown kind of round shape");
    persist::Field(ar, solid.base);
    ar& solid.showEquator;
    if constexpr (persist::kLoading<A>) {
        const CentrePoint* centre = solid.Centre();
        if (solid.base && !centre) throw BadDocument("round shape without a centre");
        if (centre && (centre->kind == CentrePoint::kCircleCentre) != (solid.kind == kRoundCircle))
            throw BadDocument("round shape of the wrong kind");
    }
}

// ImagePoint: Point part, kind, source, its points, amount.
template <class A>
void serialize(A& ar, ImagePoint& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    ar& p.kind;
    if (!ImagePoint::ValidKind(p.kind)) throw BadDocument("unknown kind of image");
    persist::Field(ar, p.source);
    persist::FixedPoints(ar, p.about, ImagePoint::PointsOf(p.kind));
    ar& p.amount;
}

// Trace: Shape part, point, other (an empty handle for a point's path),
// parameter, samples. The chords are sampled, not stored.
template <class A>
void serialize(A& ar, Trace& trace, const unsigned int) {
    persist::Opened<A> open(ar, trace);
    persist::Base<Shape>(ar, trace);
    persist::Field(ar, trace.point);
    persist::Field(ar, trace.other);
    persist::Field(ar, trace.parameter);
    ar& trace.samples;
    if constexpr (persist::kLoading<A>) {
        if (!trace.point || !trace.parameter || trace.samples < 1 || trace.samples > Trace::kMaxSamples)
            throw BadDocument("trace without its point or parameter");
    }
}

// Plot: Shape part, the function's text, parameter, low, high, then the
// list of the shapes the function measures.
template <class A>
void serialize(A& ar, Plot& plot, const unsigned int) {
    persist::Opened<A> open(ar, plot);
    persist::Base<Shape>(ar, plot);
    if constexpr (persist::kLoading<A>) {
        persist::LoadText(ar, plot.function, Plot::kMaxFunctionBytes);
    } else {
        ar << plot.function;
    }
    persist::Field(ar, plot.parameter);
    ar& plot.low& plot.high;
    persist::Field(ar, plot.on);
    if constexpr (persist::kLoading<A>) {
        if (!plot.Valid() || plot.function.empty()) throw BadDocument("plot without its function or range");
        for (const auto& s : plot.on)
            if (!s) throw BadDocument("plot of a missing shape");
    }
}

// SolidNet: Shape part, the solid, the base face, the count of cut edges
// and each one's two corners, the fold fraction, the name. The net itself
// is recomputed from the solid; a cylinder's, cone's or frustum's has base
// 0 and no cuts.
template <class A>
void serialize(A& ar, SolidNet& net, const unsigned int) {
    persist::Opened<A> open(ar, net);
    persist::Base<Shape>(ar, net);
    persist::Field(ar, net.solid);
    ar& net.base;
    if constexpr (persist::kLoading<A>) {
        long long count = 0;
        ar >> count;
        // Each cut takes at least four bytes of text.
        if (count < 0 || count > ReadState::Current().Remaining() / 4) throw BadDocument("cut count out of range");
        net.cuts.resize(static_cast<std::size_t>(count));
        for (auto& [a, b] : net.cuts) {
            ar >> a >> b;
            if (a < 0 || b < 0) throw BadDocument("cut on no corner");
        }
        ar >> net.fraction;
        persist::LoadName(ar, net.name);
        const auto* round = dynamic_cast<RoundSolid*>(net.solid.get());
        if (round && (round->OnCentreAlone() || net.base != 0 || !net.cuts.empty()))
            throw BadDocument("net of a round solid that has none");
        if (!round && !dynamic_cast<Polyhedron*>(net.solid.get())) throw BadDocument("net of no solid");
        if (net.base < 0) throw BadDocument("net on no face");
        if (!SolidNet::ValidFraction(net.fraction)) throw BadDocument("fold fraction out of range");
    } else {
        const long long count = static_cast<long long>(net.cuts.size());
        ar << count;
        for (const auto& [a, b] : net.cuts) ar << a << b;
        ar << net.fraction << net.name;
    }
}

// A path's fields after its Shape part: its two points, the solid, the net
// it is drawn on too (an empty handle for none), the name.
template <class A>
void PathFields(A& ar, ShortestPath& path) {
    persist::Field(ar, path.from);
    persist::Field(ar, path.to);
    persist::Field(ar, path.solid);
    persist::Field(ar, path.net);
    if constexpr (persist::kLoading<A>) {
        persist::LoadName(ar, path.name);
        const auto* round = dynamic_cast<RoundSolid*>(path.solid.get());
        if (!path.from || !path.to || !(dynamic_cast<Polyhedron*>(path.solid.get()) || (round && !round->OnCentreAlone())))
            throw BadDocument("path without its points or solid");
        if (path.net && path.net->solid != path.solid) throw BadDocument("path drawn on another solid's net");
    } else {
        ar << path.name;
    }
}

// ShortestPath: Shape part, the path's fields.
template <class A>
void serialize(A& ar, ShortestPath& path, const unsigned int) {
    persist::Opened<A> open(ar, path);
    persist::Base<Shape>(ar, path);
    PathFields(ar, path);
}

// WindingPath: Shape part, the path's fields, the turns; over a round
// solid only.
template <class A>
void serialize(A& ar, WindingPath& path, const unsigned int) {
    persist::Opened<A> open(ar, path);
    persist::Base<Shape>(ar, path);
    PathFields(ar, path);
    ar& path.turns;
    if constexpr (persist::kLoading<A>) {
        if (path.turns < 1 || path.turns > kMaxRoundTurns) throw BadDocument("path turns out of range");
        if (!dynamic_cast<RoundSolid*>(path.solid.get())) throw BadDocument("path round no round solid");
    }
}

// PointFromPoints: Point part, its kind, its parents in order. The kind
// must be one of ConstructionKinds with a rule, taking as many distinct
// parents as it has.
template <class A>
void serialize(A& ar, PointFromPoints& p, const unsigned int) {
    persist::Opened<A> open(ar, p);
    persist::Base<Point>(ar, p);
    ar& p.kind;
    persist::Field(ar, p.parents);
    if constexpr (persist::kLoading<A>) {
        const ConstructionKinds::Kind* kind = ConstructionKinds::Find(p.kind);
        if (!kind || !kind->rule || ConstructionKinds::RuleParents(*kind) != p.parents.size())
            throw BadDocument("unknown kind of constructed point");
        for (auto a = p.parents.begin(); a != p.parents.end(); ++a) {
            if (!*a) throw BadDocument("constructed point on a missing point");
            for (auto b = std::next(a); b != p.parents.end(); ++b)
                if (*a == *b) throw BadDocument("constructed point on a repeated point");
        }
        p.SetRule(kind->rule);
    }
}

// Appearance: the entry count, then each entry's kind, shape index, dx, dy.
template <class A>
void save(A& ar, const Appearance& look, const unsigned int) {
    const long long count = static_cast<long long>(look.entries.size());
    ar << count;
    for (const Appearance::Entry& e : look.entries) ar << e.kind << e.shape << e.dx << e.dy;
}
template <class A>
void load(A& ar, Appearance& look, const unsigned int) {
    long long count = 0;
    ar >> count;
    // Each entry takes at least eight bytes of text.
    if (count < 0 || count > ReadState::Current().Remaining() / 8) throw BadDocument("appearance count out of range");
    look.entries.resize(static_cast<std::size_t>(count));
    for (Appearance::Entry& e : look.entries) ar >> e.kind >> e.shape >> e.dx >> e.dy;
}
template <class A>
void serialize(A& ar, Appearance& look, const unsigned int version) {
    split_free(ar, look, version);
}

// MarkSet: the mark count, then each mark's kind, its shape count and
// shape indices, count, text, dx, dy.
template <class A>
void save(A& ar, const MarkSet& marks, const unsigned int) {
    const long long count = static_cast<long long>(marks.entries.size());
    ar << count;
    for (const MarkSet::Entry& e : marks.entries) {
        const long long shapes = static_cast<long long>(e.on.size());
        ar << e.kind << shapes;
        for (long long i : e.on) ar << i;
        ar << e.count << e.text << e.dx << e.dy;
    }
}
template <class A>
void load(A& ar, MarkSet& marks, const unsigned int) {
    long long count = 0;
    ar >> count;
    ReadState& state = ReadState::Current();
    // Each mark takes at least sixteen bytes of text.
    if (count < 0 || count > state.Remaining() / 16) throw BadDocument("mark count out of range");
    marks.entries.resize(static_cast<std::size_t>(count));
    for (MarkSet::Entry& e : marks.entries) {
        long long shapes = 0;
        ar >> e.kind >> shapes;
        if (shapes < 0 || shapes > MarkSet::kMostParents) throw BadDocument("mark on too many shapes");
        e.on.resize(static_cast<std::size_t>(shapes));
        for (long long& i : e.on) ar >> i;
        ar >> e.count;
        persist::LoadName(ar, e.text);
        ar >> e.dx >> e.dy;
    }
}
template <class A>
void serialize(A& ar, MarkSet& marks, const unsigned int version) {
    split_free(ar, marks, version);
}

// The groups a layout registers after the axes, in the same order on both
// sides of the archive.
template <class A>
void RegisterGroups(A& ar, const DocumentLayout& layout) {
    if (layout.laterKinds) persist::RegisterKinds(ar, LaterKinds{});
    if (layout.lineKinds) persist::RegisterKinds(ar, LineKinds{});
    if (layout.movingKinds) persist::RegisterKinds(ar, MovingKinds{});
    if (layout.throughKinds) persist::RegisterKinds(ar, ThroughKinds{});
    if (layout.movingKinds) persist::RegisterKinds(ar, TraceKinds{});
    if (layout.netKinds) persist::RegisterKinds(ar, NetKinds{});
    if (layout.ruleKinds) persist::RegisterKinds(ar, RuleKinds{});
    if (layout.windingKinds) persist::RegisterKinds(ar, WindingKinds{});
    if (layout.plotKinds) persist::RegisterKinds(ar, PlotKinds{});
}

// Container: the 34 items of the scene record.
template <class A>
void save(A& ar, const Container& c, const unsigned int) {
    // 1–11: always empty; they register these classes in this order.
    ar << c.anchorPointNormal << c.anchorPointPNV << c.anchorPointLF << c.anchorPointLL << c.anchorPointNP
       << c.anchorPointPVV << c.anchorMove << c.anchorRotater << c.anchorPointOL << c.anchorButton
       << c.anchorLabel;
    // 12–16: library-wide values.
    ar << PositionRegistry::Records();
    const Button::Layout& layout = Button::LayoutInForce();
    ar << layout.height << layout.width << layout.nextX << layout.nextY;
    // 17–20: view angles, drawing context (carries the projection state), axes.
    ar << c.viewA << c.viewB;
    const DDC* context = c.drawContext;
    ar << context;
    ar << c.axes;
    // The later kinds, for a figure that uses them.
    const DocumentLayout groups = WriteState::Layout();
    RegisterGroups(ar, groups);
    // 21–24: the kind lists.
    ar << c.points << c.lines << c.faces << c.polyhedra;
    if (groups.earlyPolyhedron && c.polyhedra.empty()) ar.register_type(static_cast<Polyhedron*>(nullptr));
    // 25–31: every shape, other shapes, the selection.
    ar << c.allShapes << c.otherShapes << c.selectedPoints << c.selectedLines << c.selectedFaces
       << c.selectedPolyhedra << c.selectedOthers;
    // 32–34: the groups.
    ar << c.hideGroups << c.motionGroups << c.rotationGroups;
}
template <class A>
void load(A& ar, Container& c, const unsigned int) {
    using persist::Field;
    ReadState& s = ReadState::Current();
    ReadState::Nesting nesting;
    Field(ar, c.anchorPointNormal);
    Field(ar, c.anchorPointPNV);
    Field(ar, c.anchorPointLF);
    Field(ar, c.anchorPointLL);
    Field(ar, c.anchorPointNP);
    Field(ar, c.anchorPointPVV);
    Field(ar, c.anchorMove);
    Field(ar, c.anchorRotater);
    Field(ar, c.anchorPointOL);
    Field(ar, c.anchorButton);
    Field(ar, c.anchorLabel);
    Field(ar, s.staged.registry);
    ar >> s.staged.buttons.height >> s.staged.buttons.width >> s.staged.buttons.nextX >> s.staged.buttons.nextY;
    ar >> c.viewA >> c.viewB;
    DDC* context = nullptr;
    persist::LoadPointer(ar, context);
    s.Check(context);
    c.drawContext = context;
    Field(ar, c.axes);
    RegisterGroups(ar, s.layout);
    Field(ar, c.points);
    Field(ar, c.lines);
    Field(ar, c.faces);
    Field(ar, c.polyhedra);
    if (s.layout.earlyPolyhedron && c.polyhedra.empty()) {
        s.NoteClass(typeid(Polyhedron));
        ar.register_type(static_cast<Polyhedron*>(nullptr));
    }
    Field(ar, c.allShapes);
    Field(ar, c.otherShapes);
    Field(ar, c.selectedPoints);
    Field(ar, c.selectedLines);
    Field(ar, c.selectedFaces);
    Field(ar, c.selectedPolyhedra);
    Field(ar, c.selectedOthers);
    Field(ar, c.hideGroups);
    Field(ar, c.motionGroups);
    Field(ar, c.rotationGroups);
}
template <class A>
void serialize(A& ar, Container& c, const unsigned int version) {
    split_free(ar, c, version);
}

}  // namespace serialization
}  // namespace boost
