#pragma once

#include <qwt_plot.h>

#include <QColor>
#include <QVector>

class QwtPlotCurve;
class _CtrlTempBack;

// The control panel's temperature chart: once a printer is current it samples
// the printer's cached temperatures at a fixed interval and draws the last 180
// samples of the current and target temperatures of both extruders and the
// platform over shaded bands with a dashed grid. Current temperatures are
// filled areas, targets plain lines.
class CtrlTempPlot : public QwtPlot {
    Q_OBJECT

public:
    // Colours of the first extruder, the left extruder and the platform.
    CtrlTempPlot(QColor c1, QColor c2, QColor c3);
    ~CtrlTempPlot() override;

    static constexpr int kXRange = 180;
    static constexpr int kYMin = 0;
    static constexpr int kYMax = 300;
    static constexpr int kYStep = 50;

    // The time between two samples in milliseconds, for every chart started
    // afterwards; 1000 unless a test shortens it.
    static int sampleInterval();
    static void setSampleInterval(int ms);

    void onCurrentConnectionChanged(int id);
    void onFontSizeChanged(int size);

    // Series 0 is the x values, 1 to 6 the curves' y values in curve order:
    // current first, left, platform, then target first, left, platform.
    const QVector<double>& series(int i) const { return m_series[i]; }
    // Curves 1 to 6.
    QwtPlotCurve* curve(int i) const { return m_curves[i - 1]; }
    bool isSampling() const { return m_timerId != 0; }
    int timerId() const { return m_timerId; }

public slots:
    void replot() override;

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    int m_timerId = 0;
    QwtPlotCurve* m_curves[6];
    QVector<double> m_series[7];
    _CtrlTempBack* m_back;
};
