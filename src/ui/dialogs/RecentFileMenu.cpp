#include "src/ui/dialogs/RecentFileMenu.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/RecentFileList.h"
#include "src/ui/frame/MsgBox.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

RecentFileMenu::RecentFileMenu(QWidget* parent) : QMenu(parent) {
    const QStringList& list = ConfigMgr::instance()->recentFile;
    for (const QString& path : list) {
        m_fileActions.prepend(newFileAction(path));
    }
    addActions(m_fileActions);
    m_separator = addSeparator();
    m_clearAction = addAction(TextMgr::get(TextId::MenuClearRecentFiles));
    connect(m_clearAction, &QAction::triggered, this, &RecentFileMenu::clearFile);
    setEnabled(!list.isEmpty());

    LoadDlgMgr* open = LoadDlgMgr::instance();
    connect(open, &LoadDlgMgr::fileLoaded, this, &RecentFileMenu::addFile);
    connect(open, &LoadDlgMgr::imageSelected, this, &RecentFileMenu::addFile);
}

QAction* RecentFileMenu::newFileAction(const QString& path) {
    // The path travels as data: a "&" in the shown text is doubled, so that
    // it is not taken for a shortcut mark.
    auto* action = new QAction(QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
    action->setData(path);
    connect(action, &QAction::triggered, this, &RecentFileMenu::loadFile);
    return action;
}

void RecentFileMenu::addFile(const QString& fileName) {
    const QString path = RecentFileList::withSeparators(fileName, QDir::separator());
    QStringList& list = ConfigMgr::instance()->recentFile;
    const RecentFileList::Change change = RecentFileList::add(list, path, kLimit);
    if (!change.changed) {
        return;
    }
    if (change.movedFrom >= 0) {
        for (int i = 0; i < m_fileActions.size(); ++i) {
            if (m_fileActions[i]->data().toString() == path) {
                delete m_fileActions.takeAt(i);
                break;
            }
        }
    }
    QAction* action = newFileAction(path);
    insertAction(m_fileActions.value(0, m_separator), action);
    m_fileActions.prepend(action);
    if (change.droppedOldest && m_fileActions.size() > kLimit) {
        delete m_fileActions.takeLast();
    }
    ConfigMgr::syncHistory();
    setEnabled(true);
}

void RecentFileMenu::clearFile() {
    ConfigMgr::instance()->recentFile.clear();
    qDeleteAll(m_fileActions);
    m_fileActions.clear();
    ConfigMgr::syncHistory();
    setEnabled(false);
}

void RecentFileMenu::loadFile() {
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) {
        return;
    }
    const QString path = action->data().toString();
    // A file moved or deleted since is said as such, before a project's
    // save question and without touching the plate; the entry stays, as
    // the file may come back (a drive plugged in again). One that goes
    // after this look is reported by the load.
    if (!QFileInfo::exists(path)) {
        MsgBox::warning(
            parentWidget(), TextMgr::get(TextId::TitleWarning),
            TextMgr::get(TextId::MsgRecentFileGone).arg(QDir::toNativeSeparators(path)));
        return;
    }
    LoadDlgMgr::instance()->loadFile(QStringList{path});
}

void RecentFileMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_clearAction->setText(TextMgr::get(TextId::MenuClearRecentFiles));
    }
    QMenu::changeEvent(event);
}
