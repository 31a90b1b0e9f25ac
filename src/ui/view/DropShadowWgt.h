#pragma once

#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <utility>

class QPaintEvent;

// A widget of type T (QWidget, QLabel or QMenu) painted as a rounded panel in
// its background colour with a soft shadow in a margin of the shadow radius
// around it. The widget is translucent, so the margin shows the view below.
template <typename T>
class DropShadowWgt : public T {
public:
    template <typename... Args>
    explicit DropShadowWgt(Args&&... args) : T(std::forward<Args>(args)...) {
        this->setAttribute(Qt::WA_TranslucentBackground);
    }

    int shadowRadius() const { return m_shadowRadius; }
    const QColor& shadowColor() const { return m_shadowColor; }
    const QColor& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The panel and its shadow, without T's own painting.
    void paintShadowPanel();

    int m_shadowRadius = 10;
    QColor m_shadowColor{0, 0, 0, 63};
    QColor m_backgroundColor{Qt::white};
};

// Made once in DropShadowWgt.cpp for the three kinds of widget.
extern template class DropShadowWgt<QWidget>;
extern template class DropShadowWgt<QLabel>;
extern template class DropShadowWgt<QMenu>;
