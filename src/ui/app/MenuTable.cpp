/*
 * Turns a flat list of MenuEntry rows into Qt menus and actions, then answers lookups on them by
 * text id. The builder functions chain: entryRow starts from submenuRow, which starts from
 * menuRow, and each one overrides the kind. build walks the rows once and keeps four vectors that
 * share one index per row: the row itself, its action, its menu if it has one, and an action group
 * used only at parent rows. Every later call reads those vectors, so build must run first.
 */
#include "src/ui/app/MenuTable.h"

#include "src/back/TextMgr.h"
#include "src/ui/app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// Each with* method returns an altered copy and leaves the row it was called on unchanged, which
// lets the static table chain them on temporaries.
MenuEntry MenuEntry::withIcon(const char* name) const {
    MenuEntry e = *this;
    e.icon = name;
    return e;
}

MenuEntry MenuEntry::withKey(int keys) const {
    MenuEntry e = *this;
    e.key = keys;
    return e;
}

// Flags are ORed in, so repeated calls add up: withFlags(Checkable) followed by
// withFlags(OnToggle) leaves both set.
MenuEntry MenuEntry::withFlags(unsigned f) const {
    MenuEntry e = *this;
    e.flags |= f;
    return e;
}

MenuEntry MenuEntry::madeBy(MenuMaker make) const {
    MenuEntry e = *this;
    e.maker = make;
    return e;
}

MenuEntry menuRow(TextId text) {
    MenuEntry e;
    e.kind = MenuKind::Menu;
    e.text = text;
    return e;
}

MenuEntry submenuRow(TextId parent, TextId text) {
    MenuEntry e = menuRow(text);
    e.kind = MenuKind::Submenu;
    e.parent = parent;
    return e;
}

MenuEntry entryRow(TextId parent, TextId text, MenuEntry::Handler handler) {
    MenuEntry e = submenuRow(parent, text);
    e.kind = MenuKind::Action;
    e.handler = handler;
    return e;
}

// Key rows have no text, so they have no parent and no lookup by id. Their flags are set to
// exactly WindowKey, so the action goes only on the window. The duplicate-text assert in build
// skips kNoText, so any number of key rows may exist.
MenuEntry keyRow(int keys, MenuEntry::Handler handler) {
    MenuEntry e = entryRow(MenuEntry::kNoText, MenuEntry::kNoText, handler);
    e.kind = MenuKind::Key;
    e.key = keys;
    e.flags = menuflag::WindowKey;
    return e;
}

void MenuTable::build(const std::vector<MenuEntry>& rows, MainWindow* window, QMenuBar* bar) {
    m_rows.clear();
    for (const MenuEntry& e : rows) {
        // The text names the entry: a second entry of the same text could
        // not be found.
        Q_ASSERT(e.text == MenuEntry::kNoText || indexOf(e.text) < 0);
        // The parent is looked up before this row is pushed, so every parent must be an earlier
        // row.
        const int parentRow = indexOf(e.parent);
        QMenu* parent = parentRow < 0 ? nullptr : m_menus[parentRow];
        m_rows.push_back(e);
        m_actions.push_back(nullptr);
        m_menus.push_back(nullptr);
        m_exclusive.push_back(nullptr);
        if (parent && (e.flags & menuflag::SeparatorBefore)) {
            parent->addSeparator();
        }
        // Menu rows store both the menu and its menuAction, so action(), hiding and showing treat
        // a menu like any other entry.
        if (e.kind == MenuKind::Menu || e.kind == MenuKind::Submenu) {
            QMenu* menu = e.maker ? e.maker(window) : new QMenu(window);
            m_menus.back() = menu;
            m_actions.back() = menu->menuAction();
            if (e.kind == MenuKind::Menu) {
                bar->addMenu(menu);
            } else {
                parent->addMenu(menu);
            }
            continue;
        }
        QAction* act = addAction(e, window);
        m_actions.back() = act;
        if (parent) {
            parent->addAction(act);
        }
        if (e.flags & menuflag::WindowKey) {
            window->addAction(act);
        }
        if (e.flags & menuflag::Exclusive) {
            // The group is kept at the parent's row, which gives one exclusive group per menu:
            // Perspective and Orthographic, both under View, join the same group.
            QActionGroup*& group = m_exclusive[parentRow];
            if (!group) {
                group = new QActionGroup(window);
                group->setExclusive(true);
            }
            group->addAction(act);
        }
    }
}

QAction* MenuTable::addAction(const MenuEntry& e, MainWindow* window) {
    auto* act = new QAction(window);
    if (e.icon) {
        act->setIcon(QIcon(QLatin1String(e.icon)));
    }
    if (e.key) {
        act->setShortcut(QKeySequence(e.key));
    }
    act->setCheckable(e.flags & menuflag::Checkable);
    if (e.flags & menuflag::StaysInMenu) {
        act->setMenuRole(QAction::NoRole);
    }
    if (e.flags & menuflag::StartsHidden) {
        act->setVisible(false);
    }
    if (e.flags & menuflag::StartsDisabled) {
        act->setEnabled(false);
    }
    // The member-function pointer is called on the window, which is also the connection's context.
    // OnToggle rows run on toggled, which fires on every change of the check state; all other rows
    // run on triggered.
    if (const MenuEntry::Handler handler = e.handler) {
        auto run = [window, handler] { (window->*handler)(); };
        if (e.flags & menuflag::OnToggle) {
            QObject::connect(act, &QAction::toggled, window, run);
        } else {
            QObject::connect(act, &QAction::triggered, window, run);
        }
    }
    return act;
}

// A linear scan that returns the first match. kNoText never matches, so key rows cannot be found
// by id.
int MenuTable::indexOf(TextId id) const {
    if (id == MenuEntry::kNoText) {
        return -1;
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].text == id) {
            return int(i);
        }
    }
    return -1;
}

QAction* MenuTable::action(TextId id) const {
    const int row = indexOf(id);
    return row < 0 ? nullptr : m_actions[row];
}

// Returns the first window-key row bound to these keys whose action is disabled, or null. For
// example, with Undo greyed, Ctrl+Z gives the Undo action.
QAction* MenuTable::greyedWindowKey(int keys) const {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const MenuEntry& e = m_rows[i];
        if ((e.flags & menuflag::WindowKey) && e.key == keys && m_actions[i] &&
            !m_actions[i]->isEnabled()) {
            return m_actions[i];
        }
    }
    return nullptr;
}

QMenu* MenuTable::menu(TextId id) const {
    const int row = indexOf(id);
    return row < 0 ? nullptr : m_menus[row];
}

bool MenuTable::isChecked(TextId id) const {
    const QAction* act = action(id);
    return act && act->isChecked();
}

void MenuTable::setEnabledAt(size_t row, bool on) {
    // A menu goes grey as a whole: its entries keep their own state.
    if (QMenu* menu = m_menus[row]) {
        menu->setEnabled(on);
    } else {
        m_actions[row]->setEnabled(on);
    }
}

// For a menu row this hides the menuAction, which removes the whole menu from its parent.
void MenuTable::setVisibleAt(size_t row, bool on) {
    m_actions[row]->setVisible(on);
}

// An unknown id asserts in debug builds and is ignored otherwise.
void MenuTable::setEnabled(TextId id, bool on) {
    const int row = indexOf(id);
    Q_ASSERT(row >= 0);
    if (row >= 0) {
        setEnabledAt(size_t(row), on);
    }
}

void MenuTable::setVisible(TextId id, bool on) {
    QAction* act = action(id);
    Q_ASSERT(act);
    if (act) {
        act->setVisible(on);
    }
}

// Menus get titles and actions get texts from TextMgr, and key rows are skipped. Running it again
// retexts every row in place.
void MenuTable::translate() {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const TextId text = m_rows[i].text;
        if (text == MenuEntry::kNoText) {
            continue;
        }
        if (m_menus[i]) {
            m_menus[i]->setTitle(TextMgr::get(text));
        } else {
            m_actions[i]->setText(TextMgr::get(text));
        }
    }
}
