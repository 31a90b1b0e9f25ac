#pragma once

#include "src/back/TextId.h"
#include "src/ui/app/MenuRules.h"

#include <tuple>
#include <vector>

class MainWindow;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

// How an entry looks and behaves beyond its text, shortcut and handler.
namespace menuflag {
enum : unsigned {
    WindowKey = 1u << 0,       // its shortcut works while the menus are closed
    Checkable = 1u << 1,       // carries a check mark
    Exclusive = 1u << 2,       // one of its menu's check marks, exactly one set
    OnToggle = 1u << 3,        // the handler follows the check mark, also when code sets it
    StartsHidden = 1u << 4,    // hidden until a rule shows it
    StartsDisabled = 1u << 5,  // disabled until a rule enables it
    StaysInMenu = 1u << 6,     // the platform may not move it to an application menu
    SeparatorBefore = 1u << 7, // a line above it
};
}

enum class MenuKind {
    Menu,    // a menu of the bar; its text is the title
    Submenu, // a menu inside its parent menu
    Action,  // an entry of its parent menu
    Key,     // a shortcut of the window without text or menu
};

// One row of the window's menus: its text, which is also its name (no two
// entries share a text), the menu it sits in (the rows' order is the order on
// screen), its icon and shortcut, what it runs, and which of the enable rules
// (MenuRules) decide whether it is enabled or shown. A rule set that an entry
// does not name leaves it alone.
struct MenuEntry {
    using Handler = void (MainWindow::*)();
    // Builds a submenu of a class of its own (the window is its parent).
    using MenuMaker = QMenu* (*)(QWidget* window);
    // One field per rule set, found by its type; null where the set does not
    // decide the entry.
    using EnableRules = std::tuple<bool menurules::PickStates::*, bool menurules::EditStates::*,
                                   bool menurules::ProjStates::*, bool menurules::ConnectStates::*,
                                   bool menurules::ModeStates::*, bool menurules::UndoStates::*,
                                   bool menurules::MachineStates::*>;
    using ShowRules = std::tuple<bool menurules::ModeStates::*, bool menurules::MachineStates::*>;

    MenuKind kind = MenuKind::Action;
    TextId text = kNoText;   // none for a key of the window
    TextId parent = kNoText; // the menu's text; none for a menu of the bar and a key
    const char* icon = nullptr;
    int key = 0; // a key combination of the toolkit, 0 for none
    unsigned flags = 0;
    Handler handler = nullptr;
    MenuMaker maker = nullptr;
    EnableRules enableRules{};
    ShowRules showRules{};

    static constexpr TextId kNoText = TextId(-1);

    MenuEntry withIcon(const char* name) const;
    MenuEntry withKey(int keys) const;
    MenuEntry withFlags(unsigned f) const;
    MenuEntry madeBy(MenuMaker make) const;
    template <class... Fields>
    MenuEntry enabledBy(Fields... fields) const {
        MenuEntry e = *this;
        ((std::get<Fields>(e.enableRules) = fields), ...);
        return e;
    }
    template <class... Fields>
    MenuEntry shownBy(Fields... fields) const {
        MenuEntry e = *this;
        ((std::get<Fields>(e.showRules) = fields), ...);
        return e;
    }
};

// The rows' starting points: a menu of the bar, a submenu, an entry that runs
// `handler`, and a key of the window.
MenuEntry menuRow(TextId text);
MenuEntry submenuRow(TextId parent, TextId text);
MenuEntry entryRow(TextId parent, TextId text, MenuEntry::Handler handler);
MenuEntry keyRow(int keys, MenuEntry::Handler handler);

// The menus and actions built from the rows, owned by the window. GUI thread
// only.
class MenuTable {
public:
    // Builds every row in order into `bar` and `window`, connecting each
    // entry's handler. A row must follow the row of its parent.
    void build(const std::vector<MenuEntry>& rows, MainWindow* window, QMenuBar* bar);

    // The action of the entry with the text `id` (a menu's own action for a
    // menu); null for a text no entry has.
    QAction* action(TextId id) const;
    // The menu of a menu or submenu row, null for an entry.
    QMenu* menu(TextId id) const;
    bool isChecked(TextId id) const;
    // The disabled entry whose window key (menuflag::WindowKey) is `keys`, a
    // key combination of the toolkit; null when none is.
    QAction* greyedWindowKey(int keys) const;

    // Enables a menu as a whole (a menu row) or the single entry.
    void setEnabled(TextId id, bool on);
    void setVisible(TextId id, bool on);

    // Every text again from the text table.
    void translate();

    // Applies one rule set's answer to each entry that names it.
    template <class States>
    void enable(const States& states) {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (bool States::*field = std::get<bool States::*>(m_rows[i].enableRules)) {
                setEnabledAt(i, states.*field);
            }
        }
    }
    template <class States>
    void show(const States& states) {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (bool States::*field = std::get<bool States::*>(m_rows[i].showRules)) {
                setVisibleAt(i, states.*field);
            }
        }
    }

private:
    QAction* addAction(const MenuEntry& e, MainWindow* window);
    // The row of the entry with the text `id`, or -1.
    int indexOf(TextId id) const;
    void setEnabledAt(size_t row, bool on);
    void setVisibleAt(size_t row, bool on);

    // The rows, and per row its action, its menu (null for an entry) and the
    // group of its exclusive check marks (a menu's, made on first use).
    std::vector<MenuEntry> m_rows;
    std::vector<QAction*> m_actions;
    std::vector<QMenu*> m_menus;
    std::vector<QActionGroup*> m_exclusive;
};
