#pragma once

#include "src/ui/view/OverlayGBaseWgt.h"

#include <array>

class GInfoDetailWgt;
class QLabel;
class QPushButton;
class TaskBase;

// The summary of the previewed job: its name, print time and filament per
// extruder, with a "more" button that opens the settings read from the file
// inside the same frame.
class GInfoWgt : public OverlayGBaseWgt {
    Q_OBJECT
public:
    enum Row { FileName, PrintTime, MaterialRight, MaterialLeft, RowCount };

    explicit GInfoWgt(QWidget* parent);

    // Where the main part ends, in the parent's coordinates.
    int mainPartBottom() const;
    bool isDetailShown() const;

    void translate();
    void updateWidgets();
    void updateGcodeName();
    void updateEstimateTime(float minutes);

    QLabel* keyLabel(Row row) const { return m_keys[row]; }
    QLabel* valueLabel(Row row) const { return m_values[row]; }
    QPushButton* moreButton() const { return m_moreBtn; }
    GInfoDetailWgt* detail() const { return m_detail; }

signals:
    void detailShown();

public slots:
    void onMoreBtnToggled(bool checked);
    void onTaskFinished(TaskBase* task);
    void onUiModeChanged(int mode);
    void onFontSizeChanged(int size);
    void onUiThemeTypeChanged(int theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();

    std::array<QLabel*, RowCount> m_keys;
    std::array<QLabel*, RowCount> m_values;
    QPushButton* m_moreBtn;
    GInfoDetailWgt* m_detail;
    bool m_sliceResult = false;
    bool m_x3g = false; // the last load was an X3G file
};
