#pragma once

#include "src/ui/view/OverlayBaseWgt.h"

#include <QString>

// A white panel with a centred title and a thin line under it; the panel
// paints itself (its base is transparent and paints nothing).
class OverlayTitleWgt : public OverlayBaseWgt {
    Q_OBJECT
public:
    OverlayTitleWgt(QWidget* parent, bool shadow);

    // Owners assign it in their translate(); it shows at the next repaint.
    QString m_title;

    int titleHeight() const { return m_titleHeight; }

    // 41, 47 or 57 px for the font size index 0, 1 or any other.
    static int titleHeightFor(int fontSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onFontSizeChanged(int size);

private:
    void paintPanel(QPainter& painter, int margin);

    int m_titleHeight = 41;
    bool m_titleShadow = false;
};
