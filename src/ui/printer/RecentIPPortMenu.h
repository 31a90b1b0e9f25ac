#pragma once

#include <QList>
#include <QMenu>
#include <QStringList>

class QAction;

// The Print menu's submenu of printer addresses ("a.b.c.d:port") tried
// lately, newest on top, over the configuration's "recentIpPort" list
// (oldest first). Choosing one asks to connect it; every change is written to
// the configuration at once. GUI thread only.
class RecentIPPortMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int kMaxCnt = 15;

    explicit RecentIPPortMenu(QWidget* parent);

    // The newest kMaxCnt distinct entries of a stored list, oldest first: a
    // hand-edited file may repeat addresses or hold more of them.
    static QStringList tidy(const QStringList& list);

public slots:
    void addIpPort(const QString& ipPort);
    void clearIpPort();

signals:
    void ipPortClicked(QString ipPort);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Remakes the address entries from the list.
    void rebuild();

    QList<QAction*> m_ipActions; // newest first, as shown
    QAction* m_separator = nullptr;
    QAction* m_clearAction = nullptr;
};
