// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, copy and paste of shapes through the clipboard: the selected shapes
// go with all they are built on, as a document of the program's own format
// beside the figure's picture, and come back at their model positions,
// within one figure or into another, whatever the view.
#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>

#include "AppFixture.h"
#include "CMainFrame.h"
#include "CStereonDoc.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "world/World.h"

namespace {

class ClipboardTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    static std::string Report() {
        std::string json;
        GetGame().MeasureReport(json);
        return json;
    }
    static std::string Bytes() {
        std::string bytes;
        GetGame().SaveToBuffer(bytes);
        return bytes;
    }
    static const QMimeData* Clip() { return QGuiApplication::clipboard()->mimeData(); }
    static QString Format() { return QString::fromLatin1(CMainFrame::kDocumentMimeType); }
    // The triangle ABC at (1,0,0) (0,2,0) (0,0,3), its face and the midpoint
    // D of AB; nothing selected.
    static void Triangle() {
        GameApi& game = GetGame();
        game.CreatePN(1, 0, 0, "A");
        game.CreatePN(0, 2, 0, "B");
        game.CreatePN(0, 0, 3, "C");
        game.ConstructFace();
        game.ClearSelected();
        Container& c = World::Get().scene;
        c.selectedPoints = {c.points.front(), *std::next(c.points.begin())};
        game.ConstructLine();
        game.ClearSelected();
        c.selectedLines = {c.lines.front()};
        game.ConstructPointOnSegment(0.5f);
        game.NameUnnamedPoints();
        game.ClearSelected();
    }
    static std::size_t Shapes() { return World::Get().scene.allShapes.size(); }
};

// Cut of the whole figure and paste give back the same figure: every
// point where it was with its name, every length, area and the midpoint
// that follows its segment.
TEST_F(ClipboardTest, CutAndPasteGiveTheFigureBack) {
    Triangle();
    const std::string before = Report();
    const std::size_t shapes = Shapes();
    Command(cmd::kEditSelectAll);  // the axes too: they are not cut
    Command(cmd::kEditCut);
    ASSERT_TRUE(Clip()->hasFormat(Format()));
    EXPECT_TRUE(Clip()->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(World::Get().scene.points.size(), 0u);
    EXPECT_TRUE(GetGame().AxesShown());
    Command(cmd::kEditPaste);
    EXPECT_EQ(Report(), before);
    EXPECT_EQ(Shapes(), shapes);
    EXPECT_EQ(World::Get().scene.selectedPoints.size(), 4u) << "the pasted shapes are selected";
    // Undo takes the paste back, then the cut.
    Command(cmd::kEditUndo);
    EXPECT_EQ(World::Get().scene.points.size(), 0u);
    Command(cmd::kEditUndo);
    EXPECT_EQ(Report(), before);
}

// A copied segment takes its endpoints along; pasted into another figure
// under another view it lies at the same model positions, and a name the
// figure uses already gives way to a free one.
TEST_F(ClipboardTest, CopiedShapesTakeTheirParentsIntoAnotherFigure) {
    Triangle();
    Container& c = World::Get().scene;
    c.selectedLines = {c.lines.front()};  // AB
    c.lines.front()->SetSelected(1);
    Command(cmd::kEditCopy);
    ASSERT_TRUE(Clip()->hasFormat(Format()));
    EXPECT_TRUE(Clip()->hasFormat(QStringLiteral("image/png")));

    frame->newFile();
    GetGame().SetView(600, 300, 0);
    GetGame().CreatePN(5, 5, 5, "A");
    Command(cmd::kEditPaste);
    const std::string report = Report();
    EXPECT_EQ(World::Get().scene.points.size(), 3u);
    EXPECT_EQ(World::Get().scene.lines.size(), 1u);
    EXPECT_EQ(World::Get().scene.selectedLines.size(), 1u);
    EXPECT_EQ(World::Get().scene.selectedPoints.size(), 2u);
    // The pasted A became C (B is pasted too); its place is A's.
    for (const char* name : {"\"A\"", "\"B\"", "\"C\""}) EXPECT_NE(report.find(name), std::string::npos) << name;
    float x = 0, y = 0, z = 0;
    std::string name;
    GetGame().CurrentPoint(x, y, z, name);
    EXPECT_EQ(name, "B");
    EXPECT_NEAR(x, 0.0f, 1e-5f);
    EXPECT_NEAR(y, 2.0f, 1e-5f);
    EXPECT_NEAR(z, 0.0f, 1e-5f);
    EXPECT_NE(report.find("\"√5\""), std::string::npos) << report;  // |AB| = √5
    // The figure with the pasted shapes saves and reads back.
    State state{};
    ASSERT_EQ(GetGame().LoadFromBuffer(Bytes(), state), 1);
    EXPECT_EQ(Report(), report);
}

// Nothing to cut or paste changes nothing and says so; a clipboard that
// holds no readable figure is refused with a message.
TEST_F(ClipboardTest, NothingToCutOrPasteChangesNothing) {
    Triangle();
    const std::string bytes = Bytes();
    Command(cmd::kEditCut);  // nothing selected
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_FALSE(frame->statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(Clip() && Clip()->hasFormat(Format()));
    Command(cmd::kEditPaste);  // nothing on the clipboard
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_TRUE(errors.isEmpty());

    auto* garbage = new QMimeData;
    garbage->setData(Format(), QByteArray("22 serialization::archive 19 not a figure"));
    QGuiApplication::clipboard()->setMimeData(garbage);
    Command(cmd::kEditPaste);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(frame->Document()->IsModified());
}

}  // namespace
