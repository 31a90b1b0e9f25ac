#pragma once

#include <QList>
#include <QMenu>

class QAction;

// The submenu of the files opened lately, newest on top, over the
// configuration's "recentFile" list: it adds every file the open logic hands
// on, reopens a chosen one through the open logic and can be cleared. Every
// change is written to the configuration at once. GUI thread only.
class RecentFileMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int kLimit = 15;

    explicit RecentFileMenu(QWidget* parent);

public slots:
    void addFile(const QString& fileName);
    void clearFile();
    // Reopens the file of the entry that sent the signal.
    void loadFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* newFileAction(const QString& path);

    QList<QAction*> m_fileActions; // newest first, as shown
    QAction* m_separator = nullptr;
    QAction* m_clearAction = nullptr;
};
