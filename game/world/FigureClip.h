// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cut and paste of shapes between figures, through a document of the
// program's own format: a copy holds the selected shapes with everything
// they are built on; a paste adds a document's shapes to the figure.
#include <string>

class World;

class FigureClip {
public:
    // The document of the selected shapes and every shape they are built
    // on (the owner of a selected edge or face stands for it), in the
    // figure's order, with no axes, buttons, motions or groups. 1 and the
    // bytes in `out`; 0 and `out` untouched when nothing of that kind is
    // selected, when a shape is built on the axes, or when the document
    // would not read back.
    static int Copy(World& world, std::string& out);
    // Adds the shapes of a document to the figure at their model positions
    // and leaves them alone selected; the document's axes and buttons, and
    // whatever is built on them, are left out. A pasted point whose name
    // the figure uses already takes the next free name. 1 when shapes were
    // added; 0, nothing changed, for bytes the reader refuses or a document
    // with no such shape.
    static int Paste(World& world, const std::string& in);
};
