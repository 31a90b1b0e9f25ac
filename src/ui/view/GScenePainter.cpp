/*
 * Paints a 2-D layer over the 3-D view: the edit manager's drag read-outs, plus the cut line and
 * the pick rectangle while the user draws them. Each shape keeps its start and end GL points and a
 * drawing flag. The begin call sets the flag, the move call updates the end, and the end call
 * clears the flag and reports whether the shape has a size. draw paints only the shapes still
 * flagged, flipping y against the view height.
 */
#include "src/ui/view/GScenePainter.h"

#include "src/back/GraphMgr.h"

#include "graph/src/TextInfo.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <algorithm>

namespace {

const QColor kCutLineColor(0, 128, 255, 192);
constexpr int kCutLineWidth = 2;
const QColor kPickRectPen(30, 144, 255, 128);
const QColor kPickRectFill(30, 144, 255, 64);

// Painter coordinates of a GL point in a view of height h.
QPointF toPainter(const QPointF& gl, double h) {
    // For example, in a view 600 high, GL y 100 becomes painter y 500.
    return QPointF(gl.x(), h - gl.y());
}

// The text's box as the font draws it at baseline height y, x unchanged.
QRect textBox(const graph::TextInfo& t, const QFontMetrics& metrics) {
    return metrics.boundingRect(t.text).translated(0, t.y);
}

} // namespace

void GScenePainter::beginDrawCutLine(const QPointF& p) {
    m_cutLine.begin(p);
}

void GScenePainter::moveCutLine(const QPointF& p) {
    m_cutLine.end = p;
}

bool GScenePainter::endDrawCutLine() {
    return m_cutLine.finish();
}

void GScenePainter::beginDrawPickRect(const QPointF& p) {
    m_pickRect.begin(p);
}

void GScenePainter::movePickRect(const QPointF& p) {
    m_pickRect.end = p;
}

bool GScenePainter::endDrawPickRect() {
    return m_pickRect.finish();
}

void GScenePainter::draw(QPainter* painter, const QRectF& rect) {
    drawText(painter, rect);
    drawCutLine(painter, rect);
    drawPickRect(painter, rect);
}

void GScenePainter::drawText(QPainter* painter, const QRectF& rect) {
    QVector<graph::TextInfo> texts;
    GraphMgr::instance()->getDragText(texts);
    drawTexts(painter, rect, std::move(texts));
}

void GScenePainter::drawTexts(QPainter* painter, const QRectF& rect,
                              QVector<graph::TextInfo> texts) {
    // A single read-out needs no spreading.
    if (texts.size() >= 2) {
        adjustText(texts, painter->fontMetrics());
    }
    const double h = rect.height();
    for (const graph::TextInfo& t : texts) {
        // Colour components in 0..1 are scaled and truncated to 0..255, so 0.5 becomes 127; alpha
        // is always opaque.
        painter->setPen(QColor(static_cast<int>(t.color[0] * 255),
                               static_cast<int>(t.color[1] * 255),
                               static_cast<int>(t.color[2] * 255), 255));
        // The y is flipped against the view height and truncated to a whole pixel.
        painter->drawText(QPointF(t.x, static_cast<int>(h - t.y)), t.text);
    }
}

void GScenePainter::drawCutLine(QPainter* painter, const QRectF& rect) {
    if (!m_cutLine.drawing) {
        return;
    }
    painter->setPen(QPen(kCutLineColor, kCutLineWidth));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawLine(toPainter(m_cutLine.start, rect.height()),
                      toPainter(m_cutLine.end, rect.height()));
}

void GScenePainter::drawPickRect(QPainter* painter, const QRectF& rect) {
    if (!m_pickRect.drawing) {
        return;
    }
    painter->setPen(kPickRectPen);
    painter->setBrush(kPickRectFill);
    const QPointF a = toPainter(m_pickRect.start, rect.height());
    const QPointF b = toPainter(m_pickRect.end, rect.height());
    // Width or height is negative when the user drags up or to the left.
    const QRectF band(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    painter->drawRects(&band, 1);
}

void GScenePainter::adjustText(QVector<graph::TextInfo>& texts, const QFontMetrics& metrics) {
    // After sorting, texts[0] has the lowest y and texts[1] the next.
    std::sort(texts.begin(), texts.end(),
              [](const graph::TextInfo& a, const graph::TextInfo& b) { return a.y < b.y; });
    if (texts.size() < 2) {
        return;
    }
    const QRect box0 = textBox(texts[0], metrics);
    const QRect box1 = textBox(texts[1], metrics);
    if (texts.size() == 2) {
        if (box0.intersects(box1)) {
            // For example, box0.bottom 20 and box1.top 10 give d = 5, moving the two read-outs 10
            // apart; integer division drops an odd pixel.
            const int d = (box0.bottom() - box1.top()) / 2;
            texts[0].y -= d;
            texts[1].y += d;
        }
        return;
    }
    // Both tests read the boxes before either read-out moves; the middle one
    // stays where the edit manager put it.
    const QRect box2 = textBox(texts[2], metrics);
    if (box0.intersects(box1)) {
        // For example, box1.top 10 and box0.bottom 14 lower texts[0].y by 4; read-outs past the
        // third are left alone.
        texts[0].y += box1.top() - box0.bottom();
    }
    if (box2.intersects(box1)) {
        texts[2].y += box1.bottom() - box2.top();
    }
}
