// SPDX-License-Identifier: GPL-3.0-or-later
// The menus, accelerators, toolbar, status bar and About box, item by item.
#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CStereonView.h"
#include "CommandIds.h"

namespace {

// One visible menu entry: "|" for a separator, else id, text, what the
// shortcut column shows and check state; a submenu's entry has its items.
struct Row {
    // Zero for a separator or a submenu, neither of which has its id compared; for a command it is
    // the integer kept in the action's data.
    int id;
    // Compared with its ampersand, so moving a mnemonic to another letter fails the menu test as
    // surely as a changed word.
    const char* text;
    const char* shortcut = "";
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    // A non-empty list is what makes the row a submenu; with an empty one the row is written as an
    // ordinary command.
    std::vector<Row> items = {};
};
const Row kSep{0, "|"};
// The values between the title and the items are fillers: a submenu's line is written from its
// title alone, so its enabled state is not compared.
Row Sub(const char* title, std::vector<Row> items) { return Row{0, title, "", false, false, true, std::move(items)}; }

struct MenuRows {
    const char* title;
    std::vector<Row> rows;
};

// The expected menu tree of a fresh program (no recent files).
const std::vector<MenuRows>& ExpectedMenus() {
    // Built on the first call and kept, so the returned reference stays valid. Order matters
    // throughout: menus and rows are matched by position.
    static const std::vector<MenuRows> menus = {
        {"文件(&F)",
         {{57600, "新建(&N)", "Ctrl+N"}, {57601, "打开(&O)...", "Ctrl+O"},
          {57603, "保存(&S)", "Ctrl+S"}, {57604, "另存为(&A)..."},
          {32860, "导出(&E)...", "Ctrl+E"}, kSep,
          {57607, "打印(&P)...", "Ctrl+P"}, {57609, "打印预览(&V)"}, {57606, "打印设置(&R)..."},
          kSep, {57616, "最近的文件", "", false, false, false}, kSep, {57665, "退出(&X)"}}},
        {"编辑(&E)",
         {{57643, "撤消(&U)", "Ctrl+Z"}, {32850, "重做(&R)", "Ctrl+Y"}, kSep,
          {57635, "剪切(&T)", "Ctrl+X"},
          {57634, "复制(&C)", "Ctrl+C"},
          {57637, "粘贴(&P)", "Ctrl+V"}, {32786, "删除(&D)", "Del"}, kSep,
          {32784, "全选(&A)", "Ctrl+A"}, {32783, "全清(&L)", "Esc"}, kSep, {32851, "属性(&I)..."},
          {32852, "颜色(&O)..."}, {32901, "透明(&M)"}}},
        {"显示(&V)",
         {{59392, "工具栏(&T)", "", true, true}, {57649, "状态栏(&S)", "", true, true},
          {32830, "度量(&M)", "", true, true}, kSep,
          {32801, "坐标系(&X)", "", true, true}, kSep, {32802, "隐藏(&H)"}, {32803, "显示(&W)"},
          {32805, "显示全部(&L)"}, {32806, "隐藏按钮(&J)"}, kSep, {32807, "运动(&D)"},
          {32810, "停止运动(&P)"}, {32811, "停止全部运动(&K)"}, {32820, "运动按钮(&N)"}, kSep,
          {32813, "转动(&R)"}, {32817, "停止转动(&O)"}, {32818, "停止全部转动(&Q)"}, {32819, "转动按钮(&U)"}, kSep,
          {32833, "转动到(&G)…"}, {32834, "转回(&B)"}, kSep,
          {32840, "复位视图(&E)", "Home"}, {32847, "自动视角(&I)"}, {32841, "正视图(&F)"}, {32842, "俯视图(&V)"}, {32843, "侧视图(&C)"},
          {32844, "斜二测画法(&Y)", "", true, false}, {32845, "视角(&A)..."}, {32846, "适合窗口(&Z)"},
          kSep, {32944, "函数图像(&1)", "", true, false}}},
        {"构造(&C)",
         {{32788, "点(&P)", "P"}, {32799, "线段(&L)", "L"}, {32791, "面(&F)", "F"}, {32775, "多面体(&B)", "B"}, kSep,
          Sub("作点(&D)", {{32853, "坐标点(&C)..."}, {32790, "线上点(&M)", "M"}, {32797, "点＋Ｎ个向量(&N)"}, kSep,
                          {32796, "线面交点(&I)"}, {32795, "线线交点(&X)"}, kSep, {32831, "垂足(&Z)"}}),
          Sub("特殊点(&T)", {{32798, "重心(&G)"}, {32960, "外心(&W)"}, {32961, "内心(&N)"}, {32962, "垂心(&C)"}}),
          Sub("直线与平面(&Z)", {{32910, "直线(&R)"}, {32911, "射线(&Y)"}, {32912, "平面(&A)"}, kSep,
                                 {32913, "平行线(&E)"}, {32914, "垂线(&U)"}, {32915, "平行平面(&K)"},
                                 {32916, "垂直平面(&T)"}, {32917, "公垂线(&O)"}, kSep, {32918, "平面的交(&W)"}}),
          Sub("圆与球(&Q)", {{32930, "过三点的圆(&Y)"}, {32931, "外接球(&W)"}, {32932, "内切球(&N)"}}), kSep,
          Sub("立体(&S)", {{32900, "常用立体(&S)…"}, {32832, "截面(&J)"}, {32939, "棱锥、拉伸(&L)"}, kSep,
                          {32940, "展开(&D)"}}),
          Sub("变换(&H)", {{32933, "点对称(&D)"}, {32934, "线对称(&X)"}, {32935, "面对称(&M)"}, kSep,
                          {32936, "平移(&P)"}, {32937, "旋转(&Z)…"}, {32938, "位似(&W)…"}}),
          kSep, Sub("动点(&M)", {{32942, "参数(&Q)…"}, {32943, "轨迹(&V)"}})}},
        {"标注(&M)",
         {{32920, "直角标记(&R)"}, {32921, "角标记(&A)"}, {32922, "角标记和度数(&D)"}, kSep,
          {32923, "等长标记(&T)..."}, {32924, "文字(&X)..."}}},
        {"功能(&U)",
         {{32776, "画点(&D)", "", true, false}, kSep, {32854, "对齐网格(&G)", "", true, true},
          {32855, "网格步长(&S)..."}}},
        {"帮助(&H)", {{57664, "关于 Stereon(&A)..."}, {32990, "语言(&L)..."}}},
    };
    return menus;
}

// A menu's visible entries, a submenu's items after its entry, indented.
void Describe(const QMenu& menu, const std::string& indent, std::vector<std::string>& out);

// Formats one action as one line, in exactly the form the Row overload writes. 57600 becomes
// "57600 新建(&N) [Ctrl+N]", 59392 becomes "59392 工具栏(&T) [x]" and 57616 ends in " (disabled)". The
// separator and submenu cases come first because they carry no id, shortcut or state.
std::string Describe(const QAction* a) {
    if (a->isSeparator()) return "|";
    if (a->menu()) return "▸ " + a->text().toStdString();
    // The menu shows the first shortcut in its shortcut column.
    const QString shortcut = a->shortcut().toString(QKeySequence::PortableText);
    // Data that is missing or not a number reads as 0, so a command left without its id shows up
    // as a mismatch. The shortcut is in portable form, which keeps "Ctrl+N" the same on every
    // platform and in every language.
    return std::to_string(a->data().toInt()) + " " + a->text().toStdString() +
           (shortcut.isEmpty() ? "" : " [" + shortcut.toStdString() + "]") +
           (a->isCheckable() ? (a->isChecked() ? " [x]" : " [ ]") : "") +
           (a->isEnabled() ? "" : " (disabled)");
}

void Describe(const QMenu& menu, const std::string& indent, std::vector<std::string>& out) {
    for (const QAction* a : menu.actions()) {
        // Skipping a hidden entry also skips the submenu under it; a disabled entry stays in the
        // list and is marked.
        if (!a->isVisible()) continue;
        out.push_back(indent + Describe(a));
        if (a->menu()) Describe(*a->menu(), indent + "  ", out);
    }
}

// Writes the expected rows in the same format as the QAction version. Marks, spacing and the
// two-space indent must change in both together, or every affected line differs.
void Describe(const std::vector<Row>& rows, const std::string& indent, std::vector<std::string>& out) {
    for (const Row& r : rows) {
        // The text is a char pointer, so it is turned into a string to compare characters and not
        // addresses.
        if (std::string(r.text) == "|") {
            out.push_back(indent + "|");
        } else if (!r.items.empty()) {
            out.push_back(indent + "▸ " + r.text);
            Describe(r.items, indent + "  ", out);
        } else {
            // The shortcut is tested by its first character: "" gives no brackets, and the pointer
            // must never be null.
            out.push_back(indent + std::to_string(r.id) + " " + r.text +
                          (*r.shortcut ? std::string(" [") + r.shortcut + "]" : "") +
                          (r.checkable ? (r.checked ? " [x]" : " [ ]") : "") + (r.enabled ? "" : " (disabled)"));
        }
    }
}

// Every menu of the bar and every submenu, depth first.
std::vector<const QMenu*> AllMenus(const QMenuBar& bar) {
    std::vector<const QMenu*> menus;
    // A lambda held in auto cannot call itself by name, hence std::function. The menu is pushed
    // before its children, which gives the depth-first order.
    std::function<void(const QMenu*)> walk = [&](const QMenu* menu) {
        menus.push_back(menu);
        for (const QAction* a : menu->actions())
            if (a->menu()) walk(a->menu());
    };
    // Each entry of the bar must have a menu, since walk dereferences what it is given.
    for (const QAction* title : bar.actions()) walk(title->menu());
    return menus;
}

// The test framework builds a new fixture for each test, so each starts from a frame whose check
// states and documents no other test has touched.
class FrameTest : public ::testing::Test {
protected:
    // The factory gives the view a null renderer, so these tests of menus and bars need no
    // graphics device. It is set after the frame is constructed and before the test body runs.
    void SetUp() override { frame.View()->SetRendererFactory([](void*) { return nullptr; }); }
    CMainFrame frame;
};

// Both trees are flattened to lists of strings, so one comparison covers order, nesting, text,
// shortcut and state, and a failure prints both lists.
TEST_F(FrameTest, MenuTreeMatchesItemByItem) {
    const QList<QAction*> titles = frame.menuBar()->actions();
    const auto& expected = ExpectedMenus();
    // Fatal on a mismatch, because the loop indexes the titles by the expected count.
    ASSERT_EQ(titles.size(), static_cast<int>(expected.size()));
    for (size_t m = 0; m < expected.size(); ++m) {
        QMenu* menu = titles[static_cast<int>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().toStdString(), expected[m].title);
        std::vector<std::string> actual, wanted;
        Describe(*menu, "", actual);
        Describe(expected[m].rows, "", wanted);
        EXPECT_EQ(actual, wanted) << "menu " << expected[m].title;
    }
}

// Alt and a letter reach every item of an open menu or submenu: each item
// has its own.
TEST_F(FrameTest, EveryMenuItemHasAMnemonicOfItsOwn) {
    for (const QMenu* menu : AllMenus(*frame.menuBar())) {
        // One set per menu: a letter may recur in another menu, as P does for 57607 under 文件 and
        // 57637 under 编辑, but not within one.
        QSet<QString> letters;
        for (const QAction* a : menu->actions()) {
            // Disabled entries are exempt; 57616, the empty recent files entry, has no mnemonic
            // and would otherwise fail. Submenu entries are checked like commands.
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
            // Gives the Alt combination for the letter after the ampersand, Alt+N for "新建(&N)", or
            // an empty sequence when there is none.
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            EXPECT_FALSE(mnemonic.isEmpty()) << a->text().toStdString();
            EXPECT_FALSE(letters.contains(mnemonic.toString())) << a->text().toStdString();
            letters.insert(mnemonic.toString());
        }
    }
}

// Each menu, submenus included, fits on an 800-pixel-high screen below the
// menu bar, so that no item is cut off.
TEST_F(FrameTest, EveryMenuFitsOnASmallScreen) {
    constexpr int kSmallScreenHeight = 800;
    // Size hints are used because neither the bar nor the menus are shown. A bar 25 pixels high,
    // for example, would leave 775, and a menu must be strictly lower than that.
    const int room = kSmallScreenHeight - frame.menuBar()->sizeHint().height();
    for (const QMenu* menu : AllMenus(*frame.menuBar()))
        EXPECT_LT(menu->sizeHint().height(), room) << menu->title().toStdString();
}

// One key combination and its command; a command with several combinations has a row for each, as
// 57643 has for Ctrl+Z and Alt+Backspace.
struct Accelerator {
    const char* keys;
    int id;
};

TEST_F(FrameTest, AcceleratorsReachTheirCommands) {
    const Accelerator table[] = {
        {"Ctrl+N", 57600},        {"Ctrl+O", 57601},         {"Ctrl+S", 57603},
        {"Ctrl+P", 57607},        {"Ctrl+Z", 57643},         {"Ctrl+X", 57635},
        {"Ctrl+C", 57634},        {"Ctrl+V", 57637},         {"Alt+Backspace", 57643},
        {"Shift+Del", 57635},     {"Ctrl+Ins", 57634},       {"Shift+Ins", 57637},
        {"F6", 57680},            {"Shift+F6", 57681},       {"Del", 32786},
        {"Ctrl+E", 32860},        {"Ctrl+A", 32784},
    };
    for (const Accelerator& acc : table) {
        // Looked up by id in the frame and not through the menus, since 57680 and 57681 have
        // accelerators but no menu entry.
        QAction* action = frame.Action(acc.id);
        ASSERT_NE(action, nullptr) << acc.id;
        // Looks through all the action's shortcuts, whereas the menu test sees only the first:
        // Shift+Del on 57635 is checked here alone. Further shortcuts on the action are allowed.
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(acc.keys))))
            << acc.keys << " → " << acc.id;
    }
}

TEST_F(FrameTest, ToolbarHoldsTheStandardButtonsInOrder) {
    std::vector<int> ids;
    // Separators become 0, so the grouping of the buttons is compared along with their order.
    for (const QAction* a : frame.ToolBar()->actions()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    EXPECT_EQ(frame.ToolBar()->iconSize(), QSize(16, 15));
}

TEST_F(FrameTest, StatusBarShowsReadyAndTheLockIndicators) {
    std::vector<std::string> texts;
    // Only labels parented directly to the status bar count, in child order; a label nested inside
    // another widget is left out.
    for (const QLabel* label : frame.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts.push_back(label->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"就绪", "x 0.00  y 0.00  z 0.00", "CAP", "NUM", "SCRL"}));
}

TEST_F(FrameTest, StandardCommandsCarryTheirChinesePrompts) {
    const std::pair<int, const char*> prompts[] = {
        {57600, "创建新文档"}, {57601, "打开现有文档"}, {57603, "保存活动文档"},
        {57607, "打印活动文档"}, {57664, "显示程序信息、版本号和版权"}};
    for (const auto& [id, prompt] : prompts)
        EXPECT_EQ(frame.Action(id)->statusTip().toStdString(), prompt) << id;
    // The tool tip is the short name without the "(&N)" of the menu text, and is separate from the
    // longer status bar prompt.
    EXPECT_EQ(frame.Action(57600)->toolTip().toStdString(), "新建");
    // A command outside the table above: having no prompt must leave the status tip empty.
    EXPECT_TRUE(frame.Action(cmd::kConstructPoint)->statusTip().isEmpty());
}

TEST(AboutBox, ShowsNameVersionAndOk) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle().toStdString(), "关于 Stereon");
    // Found by object name and type, so renaming either widget or changing its class gives null
    // here; the assertion below stops the test before it is dereferenced.
    auto* text = about.findChild<QLabel*>(QStringLiteral("versionText"));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_TRUE(text && ok);
    EXPECT_EQ(text->text().toStdString(), "Stereon Version 1.0");
    EXPECT_EQ(ok->text().toStdString(), "确定");
    // The default button is the one Enter presses in the dialog.
    EXPECT_TRUE(ok->isDefault());
}

// The icon lives in the program's compiled-in resources, which a static
// library drops unless they are registered explicitly.
TEST(AboutBox, ProgramIconIsLoadedFromTheCompiledInResources) {
    CAboutDlg about;
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    bool iconShown = false;
    // Any label may hold the icon. A label that only has text returns a null pixmap, so one
    // non-null pixmap among them is enough.
    for (const QLabel* label : about.findChildren<QLabel*>()) iconShown |= !label->pixmap().isNull();
    EXPECT_TRUE(iconShown);
}

}  // namespace
