// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page: one self-contained HTML file holding the browser engine,
// a figure's document and a small viewer (web/page). It opens from disk
// without network, draws the figure in the textbook look, turns and zooms
// with mouse and touch and runs the figure's buttons, motions and folds.
// The export formats' table writes it for names ending in .html.
#include <QByteArray>

class HtmlFigurePage {
public:
    // The page for the document `document` (its bytes); empty when the
    // program was built without the browser engine.
    static QByteArray Page(const QByteArray& document);
};
