#pragma once

#include "src/ui/view/OverlayGBaseWgt.h"

#include <climits>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The G-code lines around the preview's current step, the current one on a
// coloured band, and the nozzle's position below them.
class GTextWgt : public OverlayGBaseWgt {
public:
    static constexpr int kRows = 18;
    // The rows a panel short of room keeps: the current line and two either
    // side of it.
    static constexpr int kMinRows = 5;

    explicit GTextWgt(QWidget* parent);

    void updateTexts();
    void updateCurPos();
    // Shows as many rows as fit in `limit` px of height (the whole panel,
    // shadow margins included), kMinRows at least and kRows where the view
    // leaves room; the current line stays in the middle row.
    void setHeightLimit(int limit);
    int rowsShown() const { return m_rows; }
    int currentRow() const { return m_curRow; }
    QLabel* numberLabel(int row) const { return m_numLbls[row]; }
    QLabel* textLabel(int row) const { return m_textLbls[row]; }
    QLabel* positionLabel() const { return m_posLbl; }

    // The number format and the line format (command, parameters, comment)
    // of a row.
    static void getTextFormat(bool current, bool dark, QString& numberFormat, QString& lineFormat);

    void onCurrentGcodeChanged();
    void onFontSizeChanged(int size);
    void onUiThemeTypeChanged(int theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    bool isDark() const;
    void fitRows();
    void showRows(int rows);

    QGridLayout* m_grid;
    QVBoxLayout* m_inner;
    int m_curRow = -1;
    int m_rows = kRows;
    int m_heightLimit = INT_MAX;
    QPushButton* m_closeBtn;
    std::vector<QLabel*> m_numLbls;
    std::vector<QLabel*> m_textLbls;
    QWidget* m_separator;
    QLabel* m_titleLbl;
    QLabel* m_posLbl;
};
