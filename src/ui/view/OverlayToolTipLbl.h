#pragma once

#include "src/ui/view/DropShadowWgt.h"

// A tooltip balloon: a light grey rounded label with a shadow and an arrow on
// its left or right edge. A top-level tool-tip window without parent.
class OverlayToolTipLbl : public DropShadowWgt<QLabel> {
public:
    enum ArrowPos : int { ArrowLeft = 0, ArrowRight = 1 };

    explicit OverlayToolTipLbl(ArrowPos pos);

    ArrowPos arrowPos() const { return m_arrowPos; }
    int arrowSize() const { return m_arrowSize; }
    // The padding that keeps the text off the shadow margin and the arrow.
    void setArrowPos();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ArrowPos m_arrowPos;
    int m_arrowSize = 6;
};
