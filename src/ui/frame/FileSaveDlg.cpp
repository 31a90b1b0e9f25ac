/*
 * Provides a save dialog that completes and checks the chosen name itself, and a menu of the files
 * under a folder. With the toolkit's own dialog (a child line edit named fileNameEdit), accept
 * expands the typed name and opens a typed folder. It appends the selected filter's first suffix
 * where needed, refuses an unusable target with a warning and asks before replacing the name as
 * typed. exec asks afterwards about a name whose suffix was added. FileTreeMenu reads a folder
 * tree into nested submenus and reports the full path of a chosen file.
 */
#include "src/ui/frame/FileSaveDlg.h"

#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/MsgBox.h"

#include "qxmesh/src/MeshFileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

FileSaveDlg::FileSaveDlg(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter)
    : QFileDialog(parent, caption, Utils::existingFolder(folder), filter) {
    setAcceptMode(QFileDialog::AcceptSave);
    // Collects the suffixes of every filter, not only the selected one: a name ending in any of
    // them is kept as typed.
    for (const QStringList& entry : Utils::fromQtFilter(filter)) {
        m_suffixes << entry;
    }
}

QLineEdit* FileSaveDlg::nameEdit() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QString FileSaveDlg::typedPath(const QString& typed, const QString& folder) {
    QString name = typed;
    // Only a leading ~, alone or before a separator, means home. An absolute name passes
    // absoluteFilePath unchanged, and any other name is joined to the dialog's folder.
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/"))) {
        name.replace(0, 1, QDir::homePath());
    }
    return QDir(folder).absoluteFilePath(name);
}

QString FileSaveDlg::chosenPath() const {
    // The platform's dialog has no list syntax: its choice is the name.
    if (const QLineEdit* edit = nameEdit()) {
        const QString typed = edit->text();
        return typed.isEmpty() ? QString() : typedPath(typed, directory().absolutePath());
    }
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QString FileSaveDlg::getSelectedFile(bool* added) const {
    if (added) {
        *added = false;
    }
    const QString file = chosenPath();
    if (file.isEmpty()) {
        return QString();
    }
    const QVector<QStringList> selected = Utils::fromQtFilter(selectedNameFilter());
    // A filter that yields no suffix leaves the name as chosen.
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
    // Example: with a filter selected whose first suffix is stl, "part" and "part.v2" (v2 in no
    // filter) become "part.stl" and "part.v2.stl", and *added is set.
    return QStringLiteral("%1.%2").arg(file, selected.first().first());
}

QString FileSaveDlg::whyUnusable(const QString& file) {
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    // The checks run in this order, so the first reason found is the one shown; an empty string
    // means the file can be written.
    if (!folder.isDir()) {
        return TextMgr::get(TextId::MsgSaveFolderMissing)
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    // The longest name a folder entry may have, in bytes.
    const int kNameMaxBytes = 255;
    if (QFile::encodeName(info.fileName()).size() > kNameMaxBytes) {
        return TextMgr::get(TextId::MsgSaveNameTooLong);
    }
    if (info.isDir()) {
        return TextMgr::get(TextId::MsgSaveNameIsFolder).arg(QDir::toNativeSeparators(file));
    }
    const bool readOnly =
        !info.isWritable() || qxmesh::readOnlyFile(QFile::encodeName(file).toStdString());
    // An existing file must itself be writable and not read-only for qxmesh, while a new file
    // needs a writable folder.
    if (info.exists() ? readOnly : !folder.isWritable()) {
        const QString where = info.exists() ? file : folder.absoluteFilePath();
        return TextMgr::get(TextId::MsgSaveNotWritable).arg(QDir::toNativeSeparators(where));
    }
    return QString();
}

void FileSaveDlg::accept() {
    QLineEdit* edit = nameEdit();
    if (!edit) {
        QFileDialog::accept();
        return;
    }
    const QString typed = edit->text();
    if (typed.isEmpty()) {
        // An empty name does nothing and keeps the dialog open.
        return;
    }
    const QString path = typedPath(typed, directory().absolutePath());
    const QFileInfo info(path);
    if (info.isDir()) {
        // A folder is opened, as the toolkit's dialog does.
        setDirectory(info.absoluteFilePath());
        edit->clear();
        return;
    }
    bool added = false;
    const QString file = getSelectedFile(&added);
    // A name ending in a separator names a folder, one that does not exist.
    const QString why =
        typed.endsWith(QLatin1Char('/'))
            ? TextMgr::get(TextId::MsgSaveFolderMissing).arg(QDir::toNativeSeparators(path))
            : whyUnusable(file);
    // The warning shows over the dialog, which stays open for another name.
    if (!why.isEmpty()) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning), why);
        return;
    }
    // The name as typed replaces a file: asked here, as the toolkit's dialog
    // does, and the dialog stays open on No. A completed name is asked about
    // by exec.
    if (!added && QFileInfo::exists(file) && !testOption(QFileDialog::DontConfirmOverwrite) &&
        MsgBox::question(this, windowTitle(),
                         QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(file).fileName())) != QMessageBox::Yes) {
        return;
    }
    // Calls QDialog::accept rather than QFileDialog's, because the steps above take the place of
    // QFileDialog's own handling of the typed name.
    QDialog::accept();
}

int FileSaveDlg::exec() {
    const int result = QFileDialog::exec();
    if (result != QDialog::Accepted) {
        return result;
    }
    bool added = false;
    const QString file = getSelectedFile(&added);
    // The name as typed was already asked about in accept. Only a completed name is asked about
    // here, over the main window, after the dialog has closed.
    if (added && QFileInfo::exists(file)) {
        const int answer =
            MsgBox::question(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleWarning),
                             TextMgr::get(TextId::MsgFileAlreadyExistsOverwrite).arg(file));
        // No gives 0, the same as a rejected dialog.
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
    // Stores canonical paths, so a link and its target count as one folder.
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
            // Forwarded so that a file chosen at any depth reaches whoever connected to the top
            // menu.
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
        // The action's text is the file name, which is joined to this menu's folder.
        emit triggered(Utils::joinPath(m_folder, action->text()));
    }
}
