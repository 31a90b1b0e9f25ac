#pragma once

#include <QDialog>
#include <QStringList>

class QTreeWidget;

// After "Connect All": the printers another controller holds and those that
// failed to connect, under one branch each.
class ConnectResDlg : public QDialog {
    Q_OBJECT

public:
    explicit ConnectResDlg(QWidget* parent);

    int exec(const QStringList& occupied, const QStringList& failed);
    QTreeWidget* tree() const { return m_tree; }

private:
    QTreeWidget* m_tree;
};
