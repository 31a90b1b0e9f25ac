/*
 * Checks the overlay widgets by their pixels, their style sheets and their event handling. The
 * covered widgets are the shadowed base panel, the title panel, the arrow tooltip, the three-icon
 * button and the G-code panel. render() paints one widget alone onto a transparent picture, and
 * whiteBox() finds the box of its opaque white pixels. Pixel checks use coordinates derived from
 * the shadow margin of 10 px. Tests that change UiStateMgr's font size or theme, which are shared
 * singleton state, restore the previous value at the end. The last test gathers every resource
 * path named by the sheets and buttons and checks that each exists.
 */
#include "src/ui/view/GCtrlWgt.h"
#include "src/ui/view/OverlayBaseWgt.h"
#include "src/ui/view/OverlayGBaseWgt.h"
#include "src/ui/view/OverlayIconBtn.h"
#include "src/ui/view/OverlayTitleWgt.h"
#include "src/ui/view/OverlayToolTipLbl.h"

#include "src/back/UiStateMgr.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The widget alone on a transparent picture, without any window background.
QImage render(QWidget& w) {
    // The picture is painted premultiplied and then converted to plain ARGB, so pixel() values
    // compare directly with qRgb and qRgba.
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, without DrawWindowBackground, so pixels the widget leaves
    // unpainted stay fully transparent.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool isWhite(QRgb c) {
    // Only exactly opaque white counts, so antialiased edge pixels and shadow pixels fall outside
    // the box.
    return c == qRgba(255, 255, 255, 255);
}

// The box around the opaque white pixels.
QRect whiteBox(const QImage& image) {
    // A default QRect is empty and grows by union with each white pixel, so a picture with no
    // white pixel gives an empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isWhite(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class OverlayBasesTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
};

TEST_F(OverlayBasesTest, ShadowedPanelIsWhiteInsideATenPixelShadowMargin) {
    OverlayBaseWgt panel(nullptr, Qt::white, true);
    panel.resize(160, 90);
    const QImage image = render(panel);
    saveTestImage(image, "overlay-base-shadow");
    // The rounded corners cost the box nothing along the middle lines.
    EXPECT_EQ(whiteBox(image), QRect(10, 10, 140, 70));
    EXPECT_TRUE(isWhite(image.pixel(80, 45)));
    // These points lie in the margin: 5 px in from the left and right edges, 4 px from the top and
    // 5 px from the bottom.
    for (const QPoint& p : {QPoint(5, 45), QPoint(155, 45), QPoint(80, 4), QPoint(80, 85)}) {
        const QRgb c = image.pixel(p);
        EXPECT_GT(qAlpha(c), 0) << "shadow at " << p.x() << "," << p.y();
        EXPECT_LT(qRed(c), 80) << "the shadow is dark at " << p.x() << "," << p.y();
    }
    // Fainter towards the outer edge.
    EXPECT_LT(qAlpha(image.pixel(1, 45)), qAlpha(image.pixel(8, 45)));
}

TEST_F(OverlayBasesTest, PanelsPaintNothingWhereTheyHaveNoRoom) {
    // A transparent base paints nothing at all; a shadowed panel smaller than
    // its margins draws no panel.
    OverlayBaseWgt clear(nullptr, Qt::transparent, true);
    clear.resize(60, 40);
    EXPECT_TRUE(whiteBox(render(clear)).isEmpty());
    const QImage empty = render(clear);
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);
        }
    }
    OverlayBaseWgt tiny(nullptr, Qt::white, true);
    // A width of 18 is less than the 20 px taken by the two side margins, so no white body is
    // drawn.
    tiny.resize(18, 30);
    EXPECT_TRUE(whiteBox(render(tiny)).isEmpty());
}

TEST_F(OverlayBasesTest, TitleLineLeavesTwentyPixelsAtBothEnds) {
    for (bool shadow : {true, false}) {
        OverlayTitleWgt title(nullptr, shadow);
        title.m_title = "Move";
        title.resize(300, 200);
        const QImage image = render(title);
        saveTestImage(image, shadow ? "overlay-title-shadow" : "overlay-title");
        // e is the shadow margin, and the line sits at row e plus the title height.
        const int e = shadow ? 10 : 0;
        const int y = e + title.titleHeight();
        const QRgb line = qRgb(0xe1, 0xe2, 0xe6);
        // The line runs from e+20 to 300-1-e-20 inclusive. With the shadow that is x = 30 to 269,
        // and the pixel one step further out on each side is white.
        EXPECT_EQ(image.pixel(e + 20, y), line) << shadow;
        EXPECT_EQ(image.pixel(300 - 1 - e - 20, y), line) << shadow;
        EXPECT_EQ(image.pixel(150, y), line) << shadow;
        EXPECT_TRUE(isWhite(image.pixel(e + 19, y))) << shadow;
        EXPECT_TRUE(isWhite(image.pixel(300 - e - 20, y))) << shadow;
        EXPECT_TRUE(isWhite(image.pixel(150, y + 1))) << shadow;
        // The title text is dark grey somewhere in its band.
        bool text = false;
        for (int x = e; x < 300 - e && !text; ++x) {
            for (int ty = e; ty < y && !text; ++ty) {
                // Text is taken to be any opaque pixel with red below 120 above the line.
                text = qRed(image.pixel(x, ty)) < 120 && qAlpha(image.pixel(x, ty)) == 255;
            }
        }
        EXPECT_TRUE(text) << shadow;
        EXPECT_EQ(whiteBox(image).left(), e) << shadow;
    }
}

TEST_F(OverlayBasesTest, TitleHeightFollowsTheFontSize) {
    OverlayTitleWgt title(nullptr, false);
    auto* ui = UiStateMgr::instance();
    const FontSize before = ui->fontSize();
    // The title height changes with the font size: 57 px for large, 47 px for middle and 41 px for
    // small.
    for (auto [size, height] : {std::pair{FontLarge, 57}, {FontMiddle, 47}, {FontSmall, 41}}) {
        ui->setFontSize(size, nullptr);
        EXPECT_EQ(title.titleHeight(), height);
    }
    ui->setFontSize(before, nullptr);
}

TEST_F(OverlayBasesTest, PanelsKeepPressesReleasesAndWheelTurnsFromTheViewBelow) {
    // A parent that counts what reaches it, as the scene below the overlay.
    struct Below : QWidget {
        // Counts every press, release and wheel event that reaches this parent.
        int seen = 0;
        void mousePressEvent(QMouseEvent*) override { ++seen; }
        void mouseReleaseEvent(QMouseEvent*) override { ++seen; }
        void wheelEvent(QWheelEvent*) override { ++seen; }
    } below;
    below.resize(200, 200);
    auto* panel = new OverlayBaseWgt(&below, Qt::white, true);
    panel->setGeometry(20, 20, 100, 100);
    const QPoint at(50, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, {}, {});
    QWheelEvent wheel(QPointF(at), QPointF(panel->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    for (QEvent* e : {static_cast<QEvent*>(&press), static_cast<QEvent*>(&release),
                      static_cast<QEvent*>(&wheel)}) {
        QApplication::sendEvent(panel, e);
        // Each event is accepted by the panel and, as the count of zero below shows, never passed
        // on to the parent.
        EXPECT_TRUE(e->isAccepted()) << e->type();
    }
    EXPECT_EQ(below.seen, 0);
}

TEST_F(OverlayBasesTest, ToolTipPaddingMakesRoomForTheArrow) {
    struct Case {
        OverlayToolTipLbl::ArrowPos pos;
        const char* sheet;
    };
    // The padding order is top, right, bottom, left. The arrow's side gets 26 px instead of 20,
    // and an ArrowPos value outside the two known ones gets 20 px on both sides.
    const Case cases[] = {
        {OverlayToolTipLbl::ArrowLeft, "QLabel{padding: 15px 20px 15px 26px;}"},
        {OverlayToolTipLbl::ArrowRight, "QLabel{padding: 15px 26px 15px 20px;}"},
        {OverlayToolTipLbl::ArrowPos(7), "QLabel{padding: 15px 20px 15px 20px;}"},
    };
    for (const Case& c : cases) {
        OverlayToolTipLbl tip(c.pos);
        EXPECT_EQ(tip.styleSheet(), c.sheet);
        EXPECT_TRUE(tip.windowFlags() & Qt::ToolTip);
        tip.setText("Move");
        tip.adjustSize();
        const QImage image = render(tip);
        // On the arrow's side the balloon's body starts 6 px further in and
        // only the arrow, at the middle row, reaches the margin.
        const int y0 = (tip.height() - 20) / 2 + 10;
        auto balloon = [&](int x, int y) {
            const QRgb c = image.pixel(x, y);
            return qAlpha(c) == 255 && qRed(c) > 200;
        };
        // The columns are 12 px from the left edge and 13 px from the right edge. At the middle
        // row both are inside the balloon or its arrow. At row 12, a column is inside only when no
        // arrow is on that side.
        const int leftX = 12;
        const int rightX = tip.width() - 13;
        EXPECT_TRUE(balloon(leftX, y0)) << c.sheet;
        EXPECT_TRUE(balloon(rightX, y0)) << c.sheet;
        EXPECT_EQ(balloon(leftX, 12), c.pos != OverlayToolTipLbl::ArrowLeft) << c.sheet;
        EXPECT_EQ(balloon(rightX, 12), c.pos != OverlayToolTipLbl::ArrowRight) << c.sheet;
    }
}

// Which of the three icons the button shows.
char shownIcon(const QPushButton& b) {
    // Each icon is compared as a 24 px picture against the three resource icons, and '?' means
    // none matched.
    const QImage shown = b.icon().pixmap(24).toImage();
    const std::pair<char, const char*> icons[] = {
        {'n', ":/gcode_start"}, {'p', ":/gcode_startPress"}, {'d', ":/gcode_startDisableLight"}};
    for (const auto& [name, path] : icons) {
        if (sameImage(shown, QIcon(path).pixmap(24).toImage())) {
            return name;
        }
    }
    return '?';
}

// A move with `held` the buttons down: a drag with the left one, a hover
// (as the 3-D view's scene sends one to a panel's button) without.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held = Qt::LeftButton) {
    const bool move = type == QEvent::MouseMove;
    // A move carries no triggering button, and only presses and releases name the left button. The
    // held buttons are reported on every event except a release.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), move ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(OverlayBasesTest, IconButtonShowsTheIconOfItsState) {
    // p press, o drag off, b drag back, r release (where the pointer is),
    // h hover over it, d disable, e enable; then the icon expected and the
    // check.
    struct Step {
        char action;
        char icon;
        bool checked;
    };
    struct Case {
        const char* name;
        bool checkable;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"click", false, {{'p', 'p', false}, {'r', 'n', false}}},
        {"drag off and back",
         false,
         {{'p', 'p', false}, {'o', 'n', false}, {'b', 'p', false}, {'r', 'n', false}}},
        {"released off", false, {{'p', 'p', false}, {'o', 'n', false}, {'r', 'n', false}}},
        {"check and uncheck",
         true,
         {{'p', 'p', false}, {'r', 'p', true}, {'p', 'p', true}, {'r', 'n', false}}},
        {"checked dragged off",
         true,
         {{'p', 'p', false},
          {'r', 'p', true},
          {'p', 'p', true},
          {'o', 'p', true},
          {'r', 'p', true}}},
        {"disabled while held down",
         false,
         {{'p', 'p', false}, {'d', 'd', false}, {'e', 'n', false}}},
        {"hovered before and after a click",
         false,
         {{'h', 'n', false}, {'p', 'p', false}, {'r', 'n', false}, {'h', 'n', false}}},
        {"checked and hovered", true, {{'p', 'p', false}, {'r', 'p', true}, {'h', 'p', true}}},
    };
    // A fresh button is made for each case, so check state and press state never carry over
    // between cases.
    for (const Case& c : cases) {
        OverlayIconBtn b(":/gcode_start", ":/gcode_startPress", ":/gcode_startDisableLight", true,
                         true, true, true);
        b.setCheckable(c.checkable);
        b.resize(120, 40);
        b.show();
        EXPECT_EQ(shownIcon(b), 'n') << c.name;
        const QPoint inside(60, 20);
        const QPoint outside(300, 20);
        // The last position is kept, so a release happens wherever the previous step left the
        // pointer, inside or outside the button.
        QPoint at = inside;
        int step = 0;
        for (const Step& s : c.steps) {
            switch (s.action) {
            case 'p':
                at = inside;
                mouse(&b, QEvent::MouseButtonPress, at);
                break;
            case 'o':
                at = outside;
                mouse(&b, QEvent::MouseMove, at);
                break;
            case 'b':
                at = inside;
                mouse(&b, QEvent::MouseMove, at);
                break;
            case 'r':
                mouse(&b, QEvent::MouseButtonRelease, at);
                break;
            case 'h':
                at = inside;
                mouse(&b, QEvent::MouseMove, at, Qt::NoButton);
                break;
            case 'd':
                b.setEnabled(false);
                break;
            case 'e':
                b.setEnabled(true);
                break;
            }
            // A checked button keeps the pressed icon through drags and hovers. Disabling shows
            // the disabled icon even while the button is held, and enabling again returns to the
            // normal icon.
            EXPECT_EQ(shownIcon(b), s.icon) << c.name << " step " << step;
            EXPECT_EQ(b.isChecked(), s.checked) << c.name << " step " << step;
            ++step;
        }
    }
}

TEST_F(OverlayBasesTest, IconButtonSheetFollowsCornersColourAndFontSize) {
    OverlayIconBtn b(":/gcode_start", ":/gcode_startPress", ":/gcode_startDisableLight", true, true,
                     false, false);
    // The second argument selects the font size: 0 gives a height of 36 px, and 2 gives 42 px
    // icons.
    const QString small = b.styleSheetFor(0, 0);
    EXPECT_TRUE(small.contains("border-top-left-radius: 4px")) << small.toStdString();
    EXPECT_TRUE(small.contains("border-top-right-radius: 0px"));
    EXPECT_TRUE(small.contains("border-bottom-right-radius: 0px"));
    EXPECT_TRUE(small.contains("height: 36px"));
    EXPECT_TRUE(b.styleSheetFor(0, 2).contains("qproperty-iconSize: 42px 42px"));
    EXPECT_TRUE(small.contains("QPushButton:pressed{color: white; background-color: #0cd89c;}"));
    // Setting the colour rewrites the button's live sheet. The checked state takes the new colour,
    // while the pressed colour shown above is the default #0cd89c.
    b.setPressedBackgroundColor("#fe556c");
    EXPECT_TRUE(b.styleSheet().contains("QPushButton:checked{color: white; background-color: "
                                        "#fe556c;}"));
    // The light theme's dark button, the dark theme's white one.
    EXPECT_TRUE(b.styleSheetFor(0, 0).contains("background-color: #595959"));
    EXPECT_TRUE(b.styleSheetFor(1, 0).contains("background-color: white"));
}

TEST_F(OverlayBasesTest, GcodePanelSheetsFollowThemeAndFontSize) {
    const QString lightLabel = OverlayGBaseWgt::labelStyle(0);
    EXPECT_EQ(lightLabel, "QLabel{color: #333333; padding: 1px 0px 1px 0px;}");
    EXPECT_TRUE(OverlayGBaseWgt::checkBoxStyle(1).contains(
        "QCheckBox::indicator:checked:hover{border-image: "
        "url(:/gcode_checkbox_active_hover_dark);}"));
    EXPECT_TRUE(OverlayGBaseWgt::checkBoxStyle(0).contains(
        "QCheckBox::indicator:unchecked:disabled{border-image: "
        "url(:/gcode_checkbox_normal_disable_light);}"));
    const QString darkSpin = OverlayGBaseWgt::spinBoxStyle(1, 0);
    EXPECT_TRUE(darkSpin.contains("color: #ffffff; selection-color: #ffffff; "
                                  "background-color: #232732; border: 1px solid #232732;"));
    EXPECT_TRUE(darkSpin.contains("top: 4px; right: 4px;"));
    EXPECT_TRUE(OverlayGBaseWgt::spinBoxStyle(0, 2).contains("bottom: 6px; right: 6px;"));
    EXPECT_TRUE(OverlayGBaseWgt::sliderStyle(0).contains(
        "QSlider::groove:horizontal{background-color: #f0f0f0;"));

    auto* ui = UiStateMgr::instance();
    const UiThemeType before = ui->uiThemeType();
    ui->setUiThemeType(ThemeLight, nullptr);
    OverlayGBaseWgt panel(nullptr);
    panel.resize(120, 80);
    // The panel's sheet is the label style for the current theme followed by the checkbox style.
    EXPECT_TRUE(panel.styleSheet().startsWith(lightLabel + " QCheckBox{"));
    EXPECT_EQ(render(panel).pixel(60, 40), qRgb(255, 255, 255));
    ui->setUiThemeType(ThemeDark, nullptr);
    // After the theme switch, the same panel paints the dark body colour without being rebuilt.
    EXPECT_EQ(render(panel).pixel(60, 40), qRgb(0x39, 0x3e, 0x4d));
    EXPECT_TRUE(panel.styleSheet().startsWith("QLabel{color: white;; padding"));
    ui->setUiThemeType(before, nullptr);
}

// Every picture a sheet or button of the overlay names is in the resources.
TEST_F(OverlayBasesTest, EveryNamedPictureExists) {
    QStringList sheets;
    for (int theme : {0, 1}) {
        sheets << OverlayGBaseWgt::checkBoxStyle(theme) << OverlayGBaseWgt::spinBoxStyle(theme, 0)
               << OverlayGBaseWgt::sliderStyle(theme);
    }
    QStringList names;
    // The pattern captures the ":/" resource path inside each url(...).
    const QRegularExpression url(R"(url\((:/[^)]+)\))");
    for (const QString& sheet : sheets) {
        auto it = url.globalMatch(sheet);
        while (it.hasNext()) {
            names << it.next().captured(1);
        }
    }
    // This expects 34 urls: two themes, each with 8 from the checkbox sheet, 8 from the spin box
    // sheet and 1 from the slider sheet.
    EXPECT_EQ(names.size(), 2 * (8 + 8 + 1));
    // Six view directions times three states give 18 names.
    for (const char* view : {"top", "bottom", "left", "right", "front", "back"}) {
        for (const char* state : {"", "Hover", "Press"}) {
            names << QString(":/view-%1%2").arg(view, state);
        }
    }
    names << ":/rotate-90"
          << ":/rotate-180";
    // Five turns times two states, plus the two plain rotate icons, give 12 names.
    for (const char* turn : {"x90", "y90", "z90", "x180", "y180"}) {
        names << QString(":/rotate-%1Hover").arg(turn) << QString(":/rotate-%1Press").arg(turn);
    }
    for (const char* kind : {"start", "stop"}) {
        for (const char* state : {"", "Press", "DisableDark", "DisableLight"}) {
            names << QString(":/gcode_%1%2").arg(kind, state);
        }
    }
    // The G-code bar's buttons and the cut directions.
    for (int modeOrTheme : {0, 1}) {
        for (const GCtrlWgt::Icons& icons :
             {GCtrlWgt::previewIconsFor(modeOrTheme), GCtrlWgt::saveIconsFor(modeOrTheme),
              GCtrlWgt::printIconsFor(modeOrTheme)}) {
            names << icons.normal << icons.pressed << icons.disabled;
        }
    }
    for (const char* dir : {"x", "y", "z", "manual"}) {
        for (const char* state : {"", "Hover", "Press"}) {
            names << QString(":/cut-%1%2").arg(dir, state);
        }
    }
    for (const QString& name : names) {
        // QFile::exists resolves paths that begin with ":/" through Qt's resource system.
        EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
    }
}

} // namespace
