#pragma once

#include <QFileDialog>
#include <QMenu>
#include <QSet>
#include <QStringList>

// The save-file dialog: completes a name without a known suffix with the
// selected filter's first suffix, and since the dialog's own overwrite
// question cannot see the completed name, asks itself before such a file is
// replaced.
class FileSaveDlg : public QFileDialog {
    Q_OBJECT

public:
    // `filter` holds patterns only ("*.stl *.obj;;*.qmp").
    FileSaveDlg(QWidget* parent, const QString& caption, const QString& folder,
                const QString& filter);

    // The file to save to; `added` tells whether a suffix was appended.
    QString getSelectedFile(bool* added = nullptr) const;

public slots:
    // 1 when the user accepted and may save; otherwise the dialog's result,
    // or 0 when the overwrite question was answered No.
    int exec() override;

private:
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
