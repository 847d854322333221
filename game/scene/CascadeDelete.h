// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deletes the selection together with everything built on it, so that
// nothing is left drawn that can no longer be selected and the figure still
// saves and loads:
// - a selected edge or face of a solid or face (a part, in no kind list)
//   takes its owner with it;
// - a deleted face or solid takes its own edges and faces;
// - any shape one of whose parents goes, goes too (segments and faces on a
//   deleted point, solids on a deleted vertex, constructed points, nets on
//   a deleted solid, paths over a surface on their points, solid or net,
//   points driven by a deleted parameter, traces and plots on what goes);
// - motions lose the moves whose point or path goes, rotations the
//   rotaters whose axis goes and the targets that go, hide groups and
//   buttons the targets that go; a group or button left with nothing to
//   act on goes, from its group list and from the screen;
// - the coordinate axes never go (the program hides them instead);
// - selected marks go, and so do the marks on any shape that goes.
// The selection is cleared afterwards, as by Delete.
#include <set>
#include <vector>

class Container;
class Shape;

class CascadeDelete {
public:
    explicit CascadeDelete(Container& scene) : scene_(scene) {}

    void Run();
    // The same for the given shapes instead of the selection (a statement
    // names them); a part of a face or solid stands for its owner.
    void Run(const std::vector<const Shape*>& shapes);

private:
    void Doom(const Shape* shape);
    bool IsDoomed(const Shape* shape) const { return doomed_.count(shape) != 0; }
    void SeedFromSelection();
    // Dooms the shape, or the face or solid it is a part of.
    void DoomOrOwner(const Shape* shape);
    void Finish();
    void DoomDependants();
    void RemoveDoomed();
    void PruneGroups();

    Container& scene_;
    std::set<const Shape*> doomed_;
};
