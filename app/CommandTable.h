// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command of the program, one row each: id, menu text, keys, status
// prompt, its place in the menus, whether it may change the figure, what it
// runs and its check mark. The menus, the toolbar, the accelerators and the
// dispatch of a triggered command all read this table, so adding a command
// is one row (plus a handler on the frame or view when one call is not
// enough). The construction kinds of ConstructPoint are the library's rows
// (GameApi::ConstructionKinds), placed after 线上点 in the submenus of their
// groups.
#include <string>
#include <vector>

#include <QString>

class CMainFrame;

// The menus of the menu bar, left to right (titles in MenuTitles()), then
// the submenus (in Submenus(), each with the menu it opens from).
enum class Menu {
    kNone, kFile, kEdit, kView, kConstruct, kMark, kFunction, kHelp,
    // 构造's submenus
    kPoints, kCentres, kLinesAndPlanes, kRounds, kSolids, kTransforms, kMovingPoints,
};

// Whether a command may change what SaveFile writes: those that may are
// run by the document, which sets the modified flag and records undo
// steps from what the library says they changed. kSelects: only the
// selection, never an undo step.
enum class Effect { kKeepsFigure, kMayChangeFigure, kSelects };

// Separators around a command's menu item (bit flags).
enum Layout : unsigned { kPlain = 0, kSeparatorBefore = 1, kSeparatorAfter = 2 };

struct Command {
    int id;
    const char* text;    // menu text with its mnemonic, e.g. "新建(&N)"
    const char* keys;    // shortcuts separated by ';'; the menu shows the first
    const char* prompt;  // status-bar text, "\n", tool tip; "" for none
    Menu menu;           // kNone: reached by its keys only
    unsigned layout;     // Layout flags
    Effect effect;
    void (*run)(CMainFrame& frame);            // null: no handler, shown disabled
    bool (*checked)(const CMainFrame& frame);  // null: no check mark
    // A construction from the selection: when it builds nothing, the status
    // bar says why (UnbuiltHint of the library's reason).
    bool hintWhenUnbuilt = false;
    // The menu text as it stands now, UTF-8 (e.g. the undo step's name);
    // null: always `text`.
    std::string (*label)(const CMainFrame& frame) = nullptr;
    // A construction kind of the library (a PointKind): the row is the
    // library's own (GameApi::ConstructionKinds), runs ConstructPoint and
    // brings its English texts along.
    int pointKind = 0;
    const char* englishText = nullptr;
    const char* englishPrompt = nullptr;
};

// Runs a row: its handler, or the library's construction of its kind.
void RunCommand(const Command& command, CMainFrame& frame);
// Whether a row does something when triggered.
bool Runs(const Command& command);
// The command id of the library's construction kind `kind`; 0 for a kind
// without a menu item.
int ConstructionCommand(int kind);

// The table's texts (menu texts, prompts, titles, hints) are written in
// Chinese and marked for translation in the context "CommandTable"; this
// gives one in the language in force.
QString TranslatedCommandText(const char* text);
// A row's menu text and prompt in the language in force: the translation
// of a program's row, the library's own text of a construction kind.
QString CommandText(const Command& command);
QString CommandPrompt(const Command& command);
// The command's text in the language in force without its mnemonic and
// dots ("颜色(&O)..." → "颜色"), UTF-8: the name of the undo step it makes.
std::string StepName(const Command& command);
// The status-bar hint for a construction the library refused with
// `reason` (a BuildReason), untranslated; null for kBuildDone.
const char* UnbuiltHint(int reason);
// The status-bar hint for an unfolding the library refused with `refusal`
// (an UnfoldRefusal); null for kUnfoldMade.
const char* UnfoldHint(int refusal);

struct MenuTitle {
    Menu menu;
    const char* title;
};

// A submenu: its item stands in `parent` where the first of its commands
// would, with separators around it as `layout` says; its commands appear
// in table order.
struct Submenu {
    Menu menu;
    Menu parent;
    const char* title;
    unsigned layout;
};

// Every command; the items of one menu appear in table order.
const std::vector<Command>& Commands();
// The row of a command id, or null.
const Command* FindCommand(int id);
// The menu bar's menus in order.
const std::vector<MenuTitle>& MenuTitles();
// Every submenu, in the order of their items.
const std::vector<Submenu>& Submenus();
// The submenu `menu`; null for a menu of the bar or kNone.
const Submenu* FindSubmenu(Menu menu);
// The menu of the bar a command's menu belongs to (itself for a menu of the
// bar).
Menu BarMenu(Menu menu);
// The toolbar's commands in order; kToolBarSeparator marks a separator.
constexpr int kToolBarSeparator = 0;
const std::vector<int>& ToolBarCommands();
