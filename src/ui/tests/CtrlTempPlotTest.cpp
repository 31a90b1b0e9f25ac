// The temperature chart over simulated printers on loopback: its history of
// 180 samples, the start and end of sampling with the current printer, the
// left extruder's curves, its size by font size and what the drawn chart
// shows. Samples are driven by hand with the chart's own timer event.
#include "src/ui/printer/CtrlTempPlot.h"

#include "src/printer/ComConnection.h"
#include "src/printer/MultiComMgr.h"

#include "com/sim/PrinterSim.h"
#include "support/PrinterTestSupport.h"
#include "support/UiTestApp.h"

#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using printertest::NetSim;
using printertest::waitFor;

constexpr int kPollMs = 100;

class CtrlTempPlotTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        registerComRetTypes();
        printertest::useFastConnections(kPollMs);
        // The test takes the samples itself.
        CtrlTempPlot::setSampleInterval(24 * 3600 * 1000);
    }
    void TearDown() override {
        m_plot.reset();
        printertest::endConnections();
        CtrlTempPlot::setSampleInterval(1000);
    }

    // The chart, following the current printer as the panel makes it.
    CtrlTempPlot& plot() {
        if (!m_plot) {
            m_plot = std::make_unique<CtrlTempPlot>(Qt::red, QColor(0, 240, 0), Qt::blue);
            m_plot->onFontSizeChanged(0);
            QObject::connect(MultiComMgr::instance(), &MultiComMgr::currentConnectionChanged,
                             m_plot.get(), &CtrlTempPlot::onCurrentConnectionChanged);
        }
        return *m_plot;
    }
    int connect(NetSim& sim) {
        plot();
        MultiComMgr* mgr = MultiComMgr::instance();
        const int id = printertest::openReady("127.0.0.1", sim.port);
        EXPECT_NE(mgr->dat(id).info.name, "") << "not connected";
        QTest::qWait(3 * kPollMs);
        EXPECT_TRUE(mgr->setCurrentConnection(id));
        return id;
    }
    void sample(int n) {
        for (int i = 0; i < n; ++i) {
            QTimerEvent e(m_plot->timerId());
            QCoreApplication::sendEvent(m_plot.get(), &e);
        }
    }
    // The cached temperatures follow the printer's.
    void waitTemps(int tool0) {
        EXPECT_TRUE(waitFor(
            [&] { return MultiComMgr::instance()->datCurrent().temp.tool0Temp == tool0; }, 3000));
    }

    std::unique_ptr<CtrlTempPlot> m_plot;
};

TEST_F(CtrlTempPlotTest, KeepsTheLastHundredEightySamples) {
    NetSim sim;
    sim.sim.update([](comsim::PrinterState& s) { s.temp[0] = 30; });
    connect(sim);
    ASSERT_TRUE(plot().isSampling());
    waitTemps(30);
    sample(20);
    sim.sim.update([](comsim::PrinterState& s) { s.temp[0] = 31; });
    waitTemps(31);
    sample(180);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(plot().series(i).size(), 180) << i;
    EXPECT_EQ(plot().series(0).front(), 0);
    EXPECT_EQ(plot().series(0).back(), 179);
    EXPECT_EQ(plot().series(1).front(), 31) << "the oldest twenty samples have gone";
    EXPECT_EQ(plot().curve(1)->dataSize(), 180u);
}

TEST_F(CtrlTempPlotTest, ANewPrinterStartsANewHistory) {
    NetSim first, second;
    const int id = connect(first);
    sample(5);
    EXPECT_EQ(plot().series(0).size(), 5);
    MultiComMgr::instance()->closeConnection(id);
    ASSERT_TRUE(
        waitFor([&] { return MultiComMgr::instance()->getCurrentConnection() == -1; }, 3000));
    EXPECT_FALSE(plot().isSampling());
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(plot().series(i).isEmpty()) << i;
    EXPECT_EQ(plot().curve(1)->dataSize(), 0u);

    connect(second);
    ASSERT_TRUE(plot().isSampling());
    sample(3);
    EXPECT_EQ(plot().series(0), (QVector<double>{0, 1, 2}));
}

TEST_F(CtrlTempPlotTest, TheLeftCurvesFollowTheToolCount) {
    {
        NetSim one;
        connect(one);
        EXPECT_EQ(plot().curve(2)->plot(), nullptr);
        EXPECT_EQ(plot().curve(5)->plot(), nullptr);
        EXPECT_EQ(plot().curve(1)->plot(), &plot());
        sample(2);
        EXPECT_EQ(plot().series(2).size(), 2) << "filled though not drawn";
        TearDown();
        SetUp();
    }
    NetSim two;
    two.sim.update([](comsim::PrinterState& s) { s.tool_count = 2; });
    connect(two);
    EXPECT_EQ(plot().curve(2)->plot(), &plot());
    EXPECT_EQ(plot().curve(5)->plot(), &plot());
}

TEST_F(CtrlTempPlotTest, SizeFollowsTheFontSize) {
    const QSize sizes[3] = {{540, 180}, {648, 216}, {864, 288}};
    const int pixels[3] = {12, 15, 21};
    for (int s = 0; s < 3; ++s) {
        plot().onFontSizeChanged(s);
        EXPECT_EQ(plot().size(), sizes[s]);
        EXPECT_EQ(plot().axisFont(QwtPlot::yLeft).pixelSize(), pixels[s]);
    }
}

// The drawn chart: bands darkening downwards, the dashed grid, the filled
// tool temperature and the platform's target line.
TEST_F(CtrlTempPlotTest, TheDrawnChart) {
    NetSim sim;
    sim.sim.update([](comsim::PrinterState& s) {
        s.temp[0] = 100;
        s.target[0] = 0;
        s.temp[2] = 24;
        s.target[2] = 60;
    });
    connect(sim);
    plot().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot()));
    waitTemps(100);
    sample(30);
    // The tool heats up.
    sim.sim.update([](comsim::PrinterState& s) { s.temp[0] = 200; });
    waitTemps(200);
    sample(30);
    QTest::qWait(50);

    const QImage shot = plot().canvas()->grab().toImage();
    saveTestImage(plot().grab().toImage(), "ctrl-temp-plot");
    const QwtScaleMap x = plot().canvasMap(QwtPlot::xBottom);
    const QwtScaleMap y = plot().canvasMap(QwtPlot::yLeft);
    auto at = [&](double t, double v) {
        return shot.pixelColor(int(x.transform(t)), int(y.transform(v)));
    };

    // Bands, right of the samples: light grey at the top, each lower one darker.
    QColor band(192, 192, 192);
    for (double v = 275; v > 0; v -= 50) {
        EXPECT_EQ(at(171, v).rgb(), band.rgb()) << v;
        band = band.darker(108);
    }
    // Eleven dashed white lines at x 0, 18, ... 180, and none between them.
    auto whiteIn = [&](int column) {
        int n = 0;
        for (int r = int(y.transform(275)); r <= int(y.transform(255)); ++r)
            n += shot.pixelColor(column, r) == QColor(Qt::white);
        return n;
    };
    const int right = shot.width() - 1;
    for (int t = 0; t <= 180; t += 18) {
        const int column = std::min(int(x.transform(t)), right);
        const int n = whiteIn(column);
        EXPECT_GT(n, 0) << t;
        EXPECT_LT(n, int(y.transform(255)) - int(y.transform(275)) + 1) << "dashed at " << t;
        if (t < 180) {
            EXPECT_EQ(whiteIn(int(x.transform(t + 9))), 0) << t + 9;
        }
    }
    // Red fill under the tool's rising temperature, grey above it.
    for (const auto& p : {std::pair<double, double>{10, 50}, {45, 150}}) {
        const QColor under = at(p.first, p.second);
        EXPECT_GT(under.red(), under.green() + 20) << p.first;
        EXPECT_GT(under.red(), under.blue() + 20) << p.first;
    }
    const QColor above = at(10, 150);
    EXPECT_EQ(above.red(), above.green());
    EXPECT_EQ(above.green(), above.blue());
    // The platform target: a blue line at 60.
    int blue = 0;
    for (int r = int(y.transform(60)) - 1; r <= int(y.transform(60)) + 1; ++r) {
        const QColor c = shot.pixelColor(int(x.transform(40)), r);
        blue += c.blue() > c.red() + 40 && c.blue() > c.green() + 40;
    }
    EXPECT_GT(blue, 0);
}

} // namespace
