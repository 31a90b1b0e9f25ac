/*
 * Draws the current printer's temperature chart. A background item paints shaded bands, a dashed
 * grid and the unit sign, and six curves carry the current and target temperatures of two
 * extruders and the platform. The first connection change starts a timer at the shared sample
 * interval. Each tick appends the cached temperatures to the series and replots. A change to no
 * printer stops the timer and empties the series. replot hands the series to the curves before
 * drawing, so any redraw shows the latest samples.
 */
#include "src/ui/printer/CtrlTempPlot.h"

#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_item.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <QPainter>
#include <QTimerEvent>

#include <atomic>

// The chart's background: horizontal bands, each darker than the one above,
// a dashed white grid and the unit sign in the top-left corner.
class _CtrlTempBack : public QwtPlotItem {
public:
    // m_darken is the percentage given to QColor::darker per band. With 0, 300 and 50 there are
    // 300 / 50 = 6 steps, and 50 / 6 = 8 in integer division, so each band's brightness is the one
    // above divided by 1.08.
    _CtrlTempBack(int minimum, int maximum, int step, int xRange)
        : QwtPlotItem(QwtText()), m_min(minimum), m_max(maximum), m_step(step), m_xRange(xRange),
          m_darken(50 / ((maximum - minimum) / step) + 100) {}

    void setFontPixel(int pixels) { m_fontPixel = pixels; }

    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvas) const override {
        painter->setPen(QPen(Qt::white, 0, Qt::DashLine));
        QColor fill(Qt::lightGray);
        // v takes 300, 250, ..., 0, and the 0.1 margin keeps m_min itself in the loop. Each band
        // runs from v down to v - m_step, and its dashed top edge forms the horizontal grid.
        for (double v = m_max; v > m_min - 0.1; v -= m_step) {
            QRectF band = canvas;
            band.setTop(yMap.transform(v));
            band.setBottom(yMap.transform(v - m_step));
            painter->fillRect(band, fill);
            painter->drawLine(QPointF(band.left(), band.top()), QPointF(band.right(), band.top()));
            fill = fill.darker(m_darken);
        }
        const int top = static_cast<int>(yMap.transform(m_max));
        const int bottom = static_cast<int>(yMap.transform(m_min));
        // m_xRange / 10 is integer division: 180 / 10 = 18, so lines fall at t = 0, 18, ..., 180,
        // eleven in all.
        for (double t = 0; t < m_xRange + 0.1; t += m_xRange / 10) {
            const int x = static_cast<int>(xMap.transform(t));
            painter->drawLine(x, bottom, x, top);
        }
        QFont font = painter->font();
        font.setPixelSize(m_fontPixel);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(static_cast<int>(xMap.transform(0) + 2),
                          static_cast<int>(yMap.transform(m_max) + m_fontPixel + 2),
                          TextMgr::get(TextId::SymCelsius));
    }

private:
    int m_min, m_max, m_step, m_xRange;
    int m_darken;
    int m_fontPixel = 12;
};

namespace {

// Shared by every chart and read only when a chart starts its timer, so a running chart keeps its
// old interval.
std::atomic<int> g_sampleInterval{1000};

// Chart sizes by font size 0, 1, 2.
const int kSizes[3][2] = {{540, 180}, {648, 216}, {864, 288}};

} // namespace

int CtrlTempPlot::sampleInterval() {
    return g_sampleInterval.load();
}

void CtrlTempPlot::setSampleInterval(int ms) {
    g_sampleInterval = ms;
}

CtrlTempPlot::CtrlTempPlot(QColor c1, QColor c2, QColor c3) {
    const QColor colours[3] = {c1, c2, c3};
    // Curves 0 to 2 are the current temperatures, faint (alpha 72) and filled; 3 to 5 are the
    // targets, alpha 192 and unfilled. i % 3 picks the heater, so curves i and i + 3 share a
    // colour.
    for (int i = 0; i < 6; ++i) {
        QColor c = colours[i % 3];
        c.setAlpha(i < 3 ? 72 : 192);
        auto* curve = new QwtPlotCurve;
        curve->setPen(c, 0, Qt::SolidLine);
        curve->setBrush(i < 3 ? QBrush(c) : QBrush(Qt::transparent));
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        m_curves[i] = curve;
    }
    for (int i : {0, 2, 3, 5})
        m_curves[i]->attach(this);
    m_back = new _CtrlTempBack(kYMin, kYMax, kYStep, kXRange);
    m_back->attach(this);

    canvas()->setStyleSheet(QStringLiteral("border: none;"));
    plotLayout()->setAlignCanvasToScales(true);
    setAxisScale(QwtPlot::yLeft, kYMin, kYMax, kYStep);
    setAxisScale(QwtPlot::xBottom, 0, kXRange);
    enableAxis(QwtPlot::xBottom, false);
}

CtrlTempPlot::~CtrlTempPlot() {
    // Detached curves are not the plot's to delete.
    for (int i : {1, 4}) {
        if (!m_curves[i]->plot())
            delete m_curves[i];
    }
}

void CtrlTempPlot::onCurrentConnectionChanged(int id) {
    // Only a change while stopped reads the tool count, attaches or detaches the left extruder's
    // curves 1 and 4, and starts sampling. Moving from one printer to another while sampling keeps
    // the timer, the series and the attached curves.
    if (m_timerId == 0) {
        const bool two = MultiComMgr::instance()->datCurrent().info.toolCount == 2;
        for (int i : {1, 4}) {
            if (two)
                m_curves[i]->attach(this);
            else
                m_curves[i]->detach();
        }
        m_timerId = startTimer(sampleInterval());
    } else if (id == -1) {
        killTimer(m_timerId);
        m_timerId = 0;
        for (QVector<double>& s : m_series)
            s.resize(0);
        replot();
    }
}

void CtrlTempPlot::onFontSizeChanged(int size) {
    const int i = size == 0 || size == 1 ? size : 2;
    setFixedSize(kSizes[i][0], kSizes[i][1]);
    const int pixels = UiStateMgr::fontPixelSizeOf(static_cast<FontSize>(i));
    QFont font = axisFont(QwtPlot::yLeft);
    font.setPixelSize(pixels);
    setAxisFont(QwtPlot::yLeft, font);
    m_back->setFontPixel(pixels);
    replot();
}

void CtrlTempPlot::timerEvent(QTimerEvent* e) {
    if (e->timerId() != m_timerId || m_timerId == 0)
        return;
    const ComTemp& t = MultiComMgr::instance()->datCurrent().temp;
    const int values[6] = {t.tool0Temp,   t.tool1Temp,   t.platformTemp,
                           t.tool0Target, t.tool1Target, t.platformTarget};
    for (int i = 0; i < 6; ++i)
        m_series[i + 1].append(values[i]);
    // Keeps all seven series the same length, at most kXRange. While filling, x grows 0, 1, 2, and
    // so on. Once 180 x values exist, each tick's new y values push out the oldest, so the curves
    // scroll left while x stays 0 to 179.
    if (m_series[0].size() < kXRange) {
        m_series[0].append(m_series[0].size());
    } else {
        for (int i = 1; i < 7; ++i)
            m_series[i].removeFirst();
    }
    replot();
}

void CtrlTempPlot::replot() {
    // Detached curves get samples too, so a curve attached later shows the history at once.
    for (int i = 0; i < 6; ++i)
        m_curves[i]->setSamples(m_series[0], m_series[i + 1]);
    QwtPlot::replot();
}
