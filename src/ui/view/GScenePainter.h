#pragma once

#include <QPointF>
#include <QVector>

class QFontMetrics;
class QPainter;
class QRectF;

namespace graph {
struct TextInfo;
}

// The 2-D layer over the 3-D rendering: the read-outs the edit manager
// offers while models are dragged, the cut line being drawn and the rubber
// band of a rectangle pick. Points are GL points (x from the left, y from the
// bottom of the view, in pixels); drawing turns them into painter
// coordinates with the height of the rectangle handed to draw().
class GScenePainter {
public:
    void beginDrawCutLine(const QPointF& p);
    void moveCutLine(const QPointF& p);
    // Clears the drawing flag; true when the line has a length.
    bool endDrawCutLine();
    bool isDrawingCutLine() const { return m_cutLine.drawing; }
    QPointF cutLineStart() const { return m_cutLine.start; }
    QPointF cutLineEnd() const { return m_cutLine.end; }

    void beginDrawPickRect(const QPointF& p);
    void movePickRect(const QPointF& p);
    // Clears the drawing flag; true when the rectangle has a size.
    bool endDrawPickRect();
    bool isDrawingPickRect() const { return m_pickRect.drawing; }
    QPointF pickRectStart() const { return m_pickRect.start; }
    QPointF pickRectEnd() const { return m_pickRect.end; }

    // The read-outs, then the cut line, then the pick rectangle.
    void draw(QPainter* painter, const QRectF& rect);
    void drawText(QPainter* painter, const QRectF& rect);
    void drawCutLine(QPainter* painter, const QRectF& rect);
    void drawPickRect(QPainter* painter, const QRectF& rect);
    // The read-outs of `texts` drawn as drawText draws the edit manager's.
    static void drawTexts(QPainter* painter, const QRectF& rect, QVector<graph::TextInfo> texts);

    // Moves overlapping read-outs apart vertically: with two, each by half
    // the overlap; with three or more, the lowest and the highest of the first
    // three until they just touch the middle one. Sorts them by y.
    static void adjustText(QVector<graph::TextInfo>& texts, const QFontMetrics& metrics);

private:
    // A line or rectangle between two points while the user draws it.
    struct Shape {
        QPointF start;
        QPointF end;
        bool drawing = false;

        void begin(const QPointF& p) {
            start = end = p;
            drawing = true;
        }
        // True when the shape has a size; the points stay for the caller.
        bool finish() {
            drawing = false;
            return start != end;
        }
    };
    Shape m_cutLine;
    Shape m_pickRect;
};
