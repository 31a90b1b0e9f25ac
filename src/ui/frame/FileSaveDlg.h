#pragma once

#include <QFileDialog>
#include <QMenu>
#include <QSet>
#include <QStringList>

class QLineEdit;

// The save-file dialog of every save and export: completes a name without a
// known suffix with the selected filter's first suffix, and since the
// dialog's own overwrite question cannot see the completed name, asks itself
// before such a file is replaced.
//
// A name is one name: quotes, blanks and every other character in it belong
// to it. The toolkit's own dialog reads a name with quotes as a list of names
// (its syntax for opening several files) and would save under a word of it,
// in whatever folder it shows; this dialog reads the name field itself, and
// refuses, with the reason, a name that cannot be written.
class FileSaveDlg : public QFileDialog {
    Q_OBJECT

public:
    // `filter` holds patterns only ("*.stl *.obj;;*.qmp").
    FileSaveDlg(QWidget* parent, const QString& caption, const QString& folder,
                const QString& filter);

    // The file to save to; `added` tells whether a suffix was appended.
    QString getSelectedFile(bool* added = nullptr) const;

    // The path a typed name stands for: a full path as it is, any other name
    // in `folder`; a leading "~" is the home folder.
    static QString typedPath(const QString& typed, const QString& folder);
    // Why `file` cannot be saved to, as the user is told; empty when it can.
    static QString whyUnusable(const QString& file);

public slots:
    // 1 when the user accepted and may save; otherwise the dialog's result,
    // or 0 when the overwrite question was answered No.
    int exec() override;

protected:
    // The Save button and Return: a folder is opened, a name that cannot be
    // used is refused with the reason, and the dialog stays open for both.
    void accept() override;

private:
    // The name field of the toolkit's own dialog; null while it has not been
    // shown, and for the platform's dialog.
    QLineEdit* nameEdit() const;
    // The path the dialog's name stands for, before any suffix is added.
    QString chosenPath() const;

    QStringList m_suffixes; // of every entry of the filter, in filter order
};

// A menu that mirrors a folder tree: a sub-menu per folder, an entry per file
// with one of the suffixes. The tree is read once, when the menu is built.
class FileTreeMenu : public QMenu {
    Q_OBJECT

public:
    FileTreeMenu(const QString& folder, const QStringList& suffixes, QWidget* parent);

signals:
    // The full path of the chosen file, from whichever level it was chosen.
    void triggered(const QString& fileName);

private slots:
    void onActionTriggered();

private:
    // `entered` holds the folders of the whole tree read so far, so that a
    // link back to one of them (a parent, say) is not followed again.
    FileTreeMenu(const QString& folder, const QStringList& suffixes, QWidget* parent,
                 QSet<QString>& entered);
    void build(const QStringList& suffixes, QSet<QString>& entered);

    QString m_folder;
};
