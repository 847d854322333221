#pragma once
// Every command of the program, one row each: id, menu text, keys, status
// prompt, its place in the menus, whether it may change the figure, what it
// runs and its check mark. The menus, the toolbar, the accelerators and the
// dispatch of a triggered command all read this table, so adding a command
// is one row (plus a handler on the frame or view when one call is not
// enough).
#include <vector>

class CMainFrame;

// The menus of the menu bar, left to right (titles in MenuTitles()).
enum class Menu { kNone, kFile, kEdit, kView, kConstruct, kFunction, kHelp };

// Whether a command may change what SaveFile writes. Those that may run
// between two snapshots of the document, which decide the modified flag.
enum class Effect { kKeepsFigure, kMayChangeFigure };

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
    // Shown in the status bar when the command changed nothing (it builds
    // from the selection and the selection did not fit); null: nothing.
    const char* unchangedHint = nullptr;
};

struct MenuTitle {
    Menu menu;
    const char* title;
};

// Every command; the items of one menu appear in table order.
const std::vector<Command>& Commands();
// The row of a command id, or null.
const Command* FindCommand(int id);
// The menu bar's menus in order.
const std::vector<MenuTitle>& MenuTitles();
// The toolbar's commands in order; kToolBarSeparator marks a separator.
constexpr int kToolBarSeparator = 0;
const std::vector<int>& ToolBarCommands();
