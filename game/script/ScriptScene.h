// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the construction language's names stand for in the figure: points
// by their label texts (A1 and A₁ are one name), segments, faces and solids
// by their points, and the shapes named by `X = …` statements. Lookups
// change nothing; the Make… calls add what a statement needs.
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class Container;
class Shape;
class Point;
class CLine;
class Face;
class Parameter;
struct ScriptToken;

class ScriptScene {
public:
    using PointList = std::vector<boost::shared_ptr<Point>>;
    // The shapes `X = …` named that are not points (sections); a shape that
    // leaves the figure drops out by itself.
    using NamedShapes = std::map<std::string, boost::weak_ptr<Shape>>;

    ScriptScene(Container& scene, NamedShapes& named) : scene_(scene), named_(named) {}

    // The one form of a point name: ASCII digits, primes as ′ (A₁ → A1).
    static std::string Canonical(const std::string& name);
    // The point names a token runs together (AC1 → A, C1); throws
    // kScriptBadName for text that is no run of point names.
    static std::vector<std::string> SplitNames(const ScriptToken& token);

    boost::shared_ptr<Point> FindPoint(const std::string& name) const;
    // The points of a token, each once; throws for an unknown or repeated one.
    PointList PointsOf(const ScriptToken& token) const;
    // True when a point or a named shape carries the name.
    bool NameInUse(const std::string& name) const;
    // A shape `X = …` named, else the plane of the figure that carries the
    // name (made from the menus or read from a document), else a parameter.
    boost::shared_ptr<Shape> Named(const std::string& name) const;
    // The figure's parameter of that name (a parameter keeps its name in
    // the document), or none.
    boost::shared_ptr<Parameter> FindParameter(const std::string& name) const;
    void Name(const std::string& name, const boost::shared_ptr<Shape>& shape) { named_[Canonical(name)] = shape; }

    // The segment between two points (either way round; a solid's edge
    // counts), or none.
    boost::shared_ptr<CLine> FindSegment(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b) const;
    // The face on exactly these points (a solid's face counts), or none.
    boost::shared_ptr<Face> FindFace(const PointList& points) const;
    // The solid on exactly these points (a round solid by its centres), or none.
    boost::shared_ptr<Shape> FindSolid(const PointList& points) const;

    // The segment, added to the figure when there is none.
    boost::shared_ptr<CLine> MakeSegment(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b);
    // The face, added to the figure when there is none.
    boost::shared_ptr<Face> MakeFace(const PointList& points);
    // A segment or a face on the points that is not added to the figure.
    static boost::shared_ptr<CLine> LooseSegment(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b);
    static boost::shared_ptr<Face> LooseFace(const PointList& points);

    Container& scene() { return scene_; }

private:
    Container& scene_;
    NamedShapes& named_;
};
