#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// What one row of the scan list shows.
struct MachineInfo {
    QString icon; // resource path of the printer picture
    QString name;
    QString address; // "USB" or the IP text
    QString button;  // resource path of the connect button's picture
};

// One printer found by a scan: picture, name, address and a connect button,
// 60 px high. The name is plain text; a name too wide for its place is elided
// and shown whole in the tooltip.
class MachineListWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 60;
    static constexpr int kNameWidth = 130;

    MachineListWidget(const MachineInfo& info, int row, QWidget* parent);

    const MachineInfo& info() const { return m_info; }
    QLabel* nameLabel() const { return m_name; }
    QPushButton* connectButton() const { return m_button; }

signals:
    void showDetail(int row);

private:
    MachineInfo m_info;
    int m_row;
    QLabel* m_name;
    QPushButton* m_button;
};
