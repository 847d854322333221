// SPDX-License-Identifier: GPL-3.0-or-later
// Labels clear of lines: in the picture an SVG export at scale 1 paints (the
// export's frame in its textbook style, each label's box the ink of its
// text in the label font) no label meets a drawn line or another label, on
// every example and on textbook figures built by the construction
// language; and the screen puts each label at the same offset from its
// point as the export does, scaled.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>

#include "FigureExport.h"
#include "GameApi.h"
#include "support/RecordingPixra.h"

namespace {

struct Meeting {
    std::string label, with;
};

// The ink of every label and the lines, as the export paints them.
struct Picture {
    std::vector<std::pair<std::string, QRectF>> labels;
    std::vector<QLineF> lines;
};

Picture PictureOf(const FigureExport& figure) {
    Picture out;
    const PixraStyle& style = figure.Style();
    const auto map = [&style](int x, int y) {
        return QPointF(x * style.scale + style.offset.x() + style.lineCentre,
                       y * style.scale + style.offset.y() + style.lineCentre);
    };
    for (const PixraCommand& cmd : figure.Frame().commands) {
        if (cmd.kind == PixraCommand::kLine) out.lines.emplace_back(map(cmd.a, cmd.b), map(cmd.c, cmd.d));
        if (cmd.kind != PixraCommand::kText) continue;
        const QString text = QString::fromUtf8(cmd.text.c_str());
        const QFontMetricsF metrics(style.LabelFontFor(text));
        // Painted with its top-left corner at the point: the baseline lies
        // an ascent below it.
        const QPointF corner(cmd.a * style.scale + style.offset.x() + style.labelOffset.x(),
                             cmd.b * style.scale + style.offset.y() + style.labelOffset.y());
        out.labels.emplace_back(cmd.text, metrics.tightBoundingRect(text).translated(corner + QPointF(0, metrics.ascent())));
    }
    return out;
}

bool Meets(const QLineF& l, const QRectF& r) {
    if (r.contains(l.p1()) || r.contains(l.p2())) return true;
    const QLineF sides[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& side : sides)
        if (l.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

std::vector<Meeting> Meetings(const Picture& p) {
    std::vector<Meeting> out;
    for (std::size_t i = 0; i < p.labels.size(); ++i) {
        const QRectF& box = p.labels[i].second;
        for (const QLineF& l : p.lines)
            if (Meets(l, box))
                out.push_back({p.labels[i].first, QStringLiteral("line %1,%2 %3,%4")
                                                      .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()).toStdString()});
        for (std::size_t j = i + 1; j < p.labels.size(); ++j)
            if (box.intersects(p.labels[j].second)) out.push_back({p.labels[i].first, p.labels[j].first});
    }
    return out;
}

std::string Describe(const std::vector<Meeting>& meetings) {
    std::string out;
    for (const Meeting& m : meetings) out += m.label + " meets " + m.with + "\n";
    return out;
}

// The meetings in the export of the figure as it is, which has at least
// `labels` labels.
std::vector<Meeting> MeetingsInExport(std::size_t labels) {
    FigureExport figure{ExportOptions()};
    EXPECT_TRUE(figure.Capture());
    const Picture picture = PictureOf(figure);
    EXPECT_GE(picture.labels.size(), labels);
    return Meetings(picture);
}

class LabelPlacement : public ::testing::Test {
protected:
    void SetUp() override { GetGame().Init(); }
    void TearDown() override { GetGame().NewFigure(); }
    void Run(const char* script) {
        GetGame().NewFigure();
        std::string key;
        ScriptResult error;
        ASSERT_EQ(GetGame().RunScript(script, key, error, 1), 1) << error.line << ": " << error.message;
    }
};

TEST_F(LabelPlacement, NoLabelMeetsALineOrALabelInAnyExample) {
    const QStringList files = QDir(QStringLiteral(STEREON_SOURCE_DIR "/examples"))
                                  .entryList({QStringLiteral("*.stn")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        State state{};
        ASSERT_EQ(1, GetGame().LoadFile(QFile::encodeName(QStringLiteral(STEREON_SOURCE_DIR "/examples/") + file)
                                             .constData(),
                                         state));
        const std::vector<Meeting> meetings = MeetingsInExport(1);
        EXPECT_TRUE(meetings.empty()) << Describe(meetings);
    }
}

TEST_F(LabelPlacement, NoLabelMeetsALineOrALabelInTextbookFigures) {
    struct Figure {
        const char* name;
        const char* script;
    };
    const Figure figures[] = {
        {"cube with its diagonals",
         "cube ABCD-A1B1C1D1 edge 2\nsegment AC1, BD1\nO = intersect(AC1, BD1)\n"},
        {"P-ABC with the foot H",
         "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nP = (0.5, 0.5, 2)\nsolid PABC\n"
         "H = foot(P, ABC)\nsegment PH\n"},
        {"pyramid with its height",
         "pyramid P-ABCD edge 2 lateral 2\nO = foot(P, ABCD)\nsegment PO\n"},
        {"prism with a section",
         "prism ABC-A1B1C1 edge 2 height 3\nD = midpoint(A, A1)\nE = midpoint(B, B1)\n"
         "F = midpoint(C, C1)\nS = section(DEF, ABC-A1B1C1)\n"},
        {"cube without axes, with a face diagonal and a midpoint",
         "cube ABCD-A1B1C1D1 edge 2\naxes off\nsegment A1C\nE = midpoint(A1, C)\nsegment BE\n"},
        {"cube with four planes through its corners, their names in their own corners",
         "cube ABCD-A1B1C1D1 edge 2\naxes off\nplane α = A1BD\nplane δ = ABC1D1\nplane ε = A1B1CD\n"
         "γ = parallelplane(A, A1B1C1D1)\n"},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        Run(f.script);
        const std::vector<Meeting> meetings = MeetingsInExport(5);
        EXPECT_TRUE(meetings.empty()) << Describe(meetings);
    }
}

// The screen frame, the frame at scale 1 and the export's fine frame put
// each label at the same offset from its point (the fine frame's offsets
// are 16 times the screen's; the points' pixels round apart by less).
TEST_F(LabelPlacement, ScreenAndExportPutEachLabelAtTheSameOffset) {
    Run("cube ABCD-A1B1C1D1 edge 2\nsegment AC1, BD1\nO = intersect(AC1, BD1)\n");
    GetGame().ClearSelected();
    RecordingPixra screen;
    IPixra* before = GetGame().SetPixra(&screen);
    GetGame().Go();
    GetGame().SetPixra(before);
    const std::vector<PixraCall> shown = RecordingPixra::Only(screen.LastFrame(), PixraCall::kText);
    RecordingPixra one, fine;
    ASSERT_EQ(1, GetGame().DrawFigure(&one, 1, GameApi::kFigureAxesAsShown));
    ASSERT_EQ(1, GetGame().DrawFigure(&fine, FigureExport::kFineScale, GameApi::kFigureAxesAsShown));
    const std::vector<PixraCall> atOne = RecordingPixra::Only(one.calls, PixraCall::kText);
    const std::vector<PixraCall> atFine = RecordingPixra::Only(fine.calls, PixraCall::kText);
    ASSERT_EQ(shown.size(), 9u);
    ASSERT_EQ(atOne.size(), shown.size());
    ASSERT_EQ(atFine.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].text);
        EXPECT_EQ(atOne[i], shown[i]);
        EXPECT_EQ(atFine[i].text, shown[i].text);
        EXPECT_LT(std::abs(atFine[i].a - FigureExport::kFineScale * shown[i].a), FigureExport::kFineScale);
        EXPECT_LT(std::abs(atFine[i].b - FigureExport::kFineScale * shown[i].b), FigureExport::kFineScale);
    }
}

}  // namespace
