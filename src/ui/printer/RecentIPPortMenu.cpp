/*
 * Keeps the recent-address list held in the configuration, oldest first, and mirrors it as menu
 * entries, newest on top, above a separator and a clear entry. The constructor tidies the stored
 * list and builds the entries. addIpPort and clearIpPort change the list, rebuild the entries and
 * write the history, while rebuild only reads the list. Each entry carries its own copy of its
 * address and emits ipPortClicked with it.
 */
#include "src/ui/printer/RecentIPPortMenu.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TextMgr.h"

#include <QAction>
#include <QEvent>
#include <QSet>

RecentIPPortMenu::RecentIPPortMenu(QWidget* parent) : QMenu(parent) {
    m_separator = addSeparator();
    m_clearAction = addAction(TextMgr::get(TextId::MenuClearRecentConnections));
    connect(m_clearAction, &QAction::triggered, this, &RecentIPPortMenu::clearIpPort);
    // The list is tidied in memory only; the file changes with the next
    // address the user tries.
    QStringList& list = ConfigMgr::instance()->recentIpPort;
    list = tidy(list);
    rebuild();
}

QStringList RecentIPPortMenu::tidy(const QStringList& list) {
    QStringList newestFirst;
    QSet<QString> seen;
    // Walking from the end keeps the newest copy of each address and stops once kMaxCnt are kept:
    // [A, B, A, C] gives C, A, B, which is reversed to [B, A, C].
    for (int i = list.size() - 1; i >= 0 && newestFirst.size() < kMaxCnt; --i) {
        if (!seen.contains(list[i])) {
            seen.insert(list[i]);
            newestFirst.append(list[i]);
        }
    }
    QStringList oldestFirst;
    for (int i = newestFirst.size() - 1; i >= 0; --i) {
        oldestFirst.append(newestFirst[i]);
    }
    return oldestFirst;
}

void RecentIPPortMenu::rebuild() {
    qDeleteAll(m_ipActions);
    m_ipActions.clear();
    const QStringList& list = ConfigMgr::instance()->recentIpPort;
    for (int i = list.size() - 1; i >= 0; --i) {
        auto* action = new QAction(list[i], this);
        const QString ipPort = list[i];
        connect(action, &QAction::triggered, this, [this, ipPort] { emit ipPortClicked(ipPort); });
        m_ipActions.append(action);
    }
    // Inserting before the separator puts the addresses above the clear entry, and an empty list
    // disables the whole menu.
    insertActions(m_separator, m_ipActions);
    setEnabled(!list.isEmpty());
}

void RecentIPPortMenu::addIpPort(const QString& ipPort) {
    QStringList& list = ConfigMgr::instance()->recentIpPort;
    // Trying the newest address again changes nothing and skips the write. Otherwise a repeat
    // moves to the end: [A, B, C] with A becomes [B, C, A].
    if (!list.isEmpty() && list.last() == ipPort) {
        return;
    }
    list.removeAll(ipPort);
    list.append(ipPort);
    while (list.size() > kMaxCnt) {
        list.removeFirst();
    }
    rebuild();
    ConfigMgr::syncHistory();
}

void RecentIPPortMenu::clearIpPort() {
    ConfigMgr::instance()->recentIpPort.clear();
    rebuild();
    ConfigMgr::syncHistory();
}

void RecentIPPortMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_clearAction->setText(TextMgr::get(TextId::MenuClearRecentConnections));
    }
    QMenu::changeEvent(event);
}
