#pragma once

#include <QDialog>

class QLabel;

// What the current printer reported about itself: machine type, name,
// firmware version, serial number, build size and extruder count. The values
// follow the printer's latest information from construction on, and the
// dialog closes when no printer is current any more. Every value is plain
// text: all of them come from the printer.
class MInfoDlg : public QDialog {
    Q_OBJECT

public:
    explicit MInfoDlg(QWidget* parent);

    int exec() override;

    // The value label of a row (0 machine type to 5 extruder count).
    QLabel* value(int row) const { return m_values[row]; }
    QLabel* caption(int row) const { return m_captions[row]; }
    QWidget* contentFrame() const { return m_frame; }

    static constexpr int kRows = 6;

public slots:
    void onComInfoUpdated();
    void onCurrentConnectionChanged(int id);
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* e) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();

    QLabel* m_captions[kRows];
    QLabel* m_values[kRows];
    QWidget* m_frame = nullptr;
};
