#include "src/ui/frame/FileSaveDlg.h"

#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

FileSaveDlg::FileSaveDlg(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter)
    : QFileDialog(parent, caption, Utils::existingFolder(folder), filter) {
    setAcceptMode(QFileDialog::AcceptSave);
    for (const QStringList& entry : Utils::fromQtFilter(filter)) {
        m_suffixes << entry;
    }
}

QString FileSaveDlg::getSelectedFile(bool* added) const {
    if (added) {
        *added = false;
    }
    const QStringList files = selectedFiles();
    if (files.isEmpty()) {
        return QString();
    }
    const QString& file = files.first();
    const QVector<QStringList> selected = Utils::fromQtFilter(selectedNameFilter());
    if (selected.isEmpty() || selected.first().isEmpty()) {
        return file;
    }
    const QString suffix = QFileInfo(file).suffix();
    if (!suffix.isEmpty() && m_suffixes.contains(suffix, Qt::CaseInsensitive)) {
        return file;
    }
    if (added) {
        *added = true;
    }
    return QStringLiteral("%1.%2").arg(file, selected.first().first());
}

int FileSaveDlg::exec() {
    const int result = QFileDialog::exec();
    if (result != QDialog::Accepted) {
        return result;
    }
    bool added = false;
    const QString file = getSelectedFile(&added);
    if (added && QFileInfo::exists(file)) {
        const int answer =
            MsgBox::question(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleWarning),
                             TextMgr::get(TextId::MsgFileAlreadyExistsOverwrite).arg(file));
        return answer == QMessageBox::Yes ? 1 : 0;
    }
    return 1;
}

FileTreeMenu::FileTreeMenu(const QString& folder, const QStringList& suffixes, QWidget* parent)
    : QMenu(parent), m_folder(folder) {
    QSet<QString> entered;
    build(suffixes, entered);
}

FileTreeMenu::FileTreeMenu(const QString& folder, const QStringList& suffixes, QWidget* parent,
                           QSet<QString>& entered)
    : QMenu(parent), m_folder(folder) {
    build(suffixes, entered);
}

void FileTreeMenu::build(const QStringList& suffixes, QSet<QString>& entered) {
    const QDir dir(m_folder);
    entered.insert(dir.canonicalPath());
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // A link to a folder of the tree already read (its own parent,
            // say) would otherwise be followed without end.
            if (entered.contains(entry.canonicalFilePath())) {
                continue;
            }
            auto* sub = new FileTreeMenu(Utils::joinPath(m_folder, entry.fileName()), suffixes,
                                         this, entered);
            sub->setTitle(entry.fileName());
            connect(sub, &FileTreeMenu::triggered, this, &FileTreeMenu::triggered);
            addMenu(sub);
        } else if (suffixes.contains(entry.suffix(), Qt::CaseInsensitive)) {
            QAction* action = addAction(entry.fileName());
            connect(action, &QAction::triggered, this, &FileTreeMenu::onActionTriggered);
        }
    }
}

void FileTreeMenu::onActionTriggered() {
    if (auto* action = qobject_cast<QAction*>(sender())) {
        emit triggered(Utils::joinPath(m_folder, action->text()));
    }
}
