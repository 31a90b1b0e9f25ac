// The jog picture: the printer drawing and button places of each machine id,
// the pictures as the screen shows them, and the order of its signals.
#include "src/ui/printer/CtrlJogImgWgt.h"

#include "src/ui/frame/ImgPushBtn.h"

#include "support/UiTestApp.h"

#include <QCursor>
#include <QImage>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the jog widget against a table of machine ids. lookOf must pick each id's drawing and
// layout. setImgLayout must size the widget and place its six buttons. A grab of the shown widget
// must carry the drawing's corner swatch and each button's own picture. A second test keeps every
// drawing, button state and fan icon apart, so a picture swapped for another would show. A third
// records the signals of a click and of a release outside a button. kButtons gives the buttons'
// picture names in button index order.
const char* const kButtons[6] = {"xInc", "xDec", "yInc", "yDec", "zInc", "zDec"};

// Forces the alpha byte to 0xFF, so two pixels compare by colour alone. For example, a
// half-transparent 0x80FF0000 and an opaque 0xFFFF0000 both become 0xFFFF0000.
QRgb pixel(const QImage& image, QPoint p) {
    return image.pixel(p) | 0xFF000000u;
}

TEST(CtrlJogImgWgt, EachIdShowsItsPictureAndLayout) {
    ensureUiApp();
    const struct {
        int id;
        const char* picture;
        int layout;
        QSize size;
        QPoint plusX, minusZ;
    } cases[] = {
        {34, ":/ctrl-pellomar5mPro", 4, {269, 220}, {126, 157}, {205, 34}},
        {0, ":/ctrl-sulvane", 1, {324, 220}, {144, 157}, {263, 30}},
        {11, ":/ctrl-sulvane", 1, {324, 220}, {144, 157}, {263, 30}},
        {22, ":/ctrl-drovant3Pro", 2, {269, 220}, {132, 157}, {214, 34}},
        {3, ":/ctrl-tessik", 3, {269, 220}, {132, 157}, {217, 34}},
        {28, ":/ctrl-tessik3Plus", 5, {246, 297}, {126, 210}, {185, 74}},
        {27, ":/ctrl-tessik3", 6, {270, 297}, {128, 215}, {207, 79}},
        {35, ":/ctrl-calbrek2", 7, {260, 285}, {126, 217}, {205, 94}},
        {-1, ":/ctrl-calbrek2", 7, {260, 285}, {126, 217}, {205, 94}},
        {13, ":/ctrl-calbrek2", 7, {260, 285}, {126, 217}, {205, 94}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Ids 35, -1 and 13 all expect the calbrek2 drawing with layout 7, and ids 0 and 11 share
        // the sulvane look.
        const CtrlJogImgWgt::Look look = CtrlJogImgWgt::lookOf(c.id);
        EXPECT_EQ(look.picture, c.picture);
        EXPECT_EQ(look.layout, c.layout);

        CtrlJogImgWgt w;
        // A fresh widget's buttons are 39 by 39; the sizes below come only from setImgLayout.
        EXPECT_EQ(w.button(0)->size(), QSize(39, 39)) << "before any layout";
        w.setImgLayout(c.id);
        EXPECT_EQ(w.size(), c.size);
        EXPECT_EQ(w.styleSheet(), QString("border-image:url('%1')").arg(c.picture));
        EXPECT_EQ(w.button(0)->pos(), c.plusX);
        EXPECT_EQ(w.button(5)->pos(), c.minusZ);
        // In every layout the zInc button sits 72 pixels below zDec. With id 34, zDec at y 34 puts
        // zInc at y 106.
        EXPECT_EQ(w.button(4)->y() - w.button(5)->y(), 72);
        // The button sizes are the same for every id; only the widget size and the button places
        // change.
        const QSize sizes[6] = {{59, 59}, {59, 59}, {36, 84}, {39, 83}, {53, 74}, {53, 77}};
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(w.button(t)->size(), sizes[t]) << t;

        // The grabbed widget shows the printer drawing (its swatch in the
        // top-left corner) and each button's own picture where it sits.
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The display's pointer, where an earlier test left it, may rest on a
        // button, which then shows its hover picture: it is moved off first.
        QCursor::setPos(w.mapToGlobal(QPoint(w.width() + 20, w.height() + 20)));
        // Polls until no button reports the pointer over it. The grab then shows plain pictures,
        // not hover ones.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (int t = 0; t < 6; ++t)
                if (w.button(t)->underMouse())
                    return false;
            return true;
        }));
        const QImage shot = w.grab().toImage();
        saveTestImage(shot, QString("ctrl-jog-%1").arg(c.id));
        // The stylesheet's border-image stretches the drawing to the widget, so the reference is
        // scaled to the same size before its pixel at (8, 6) is compared.
        const QImage drawing = QImage(c.picture).scaled(c.size);
        EXPECT_EQ(pixel(shot, {8, 6}), pixel(drawing, {8, 6}));
        for (int t = 0; t < 6; ++t) {
            const QImage button(QString(":/ctrl-%1").arg(kButtons[t]));
            ASSERT_FALSE(button.isNull());
            const QPoint centre = w.button(t)->geometry().center();
            // The arrow's plate, clear of the arrow itself.
            const QPoint plate(button.width() / 2, 4);
            EXPECT_EQ(pixel(shot, w.button(t)->pos() + plate), pixel(button, plate)) << t;
            // The centre is in widget coordinates; subtracting the button's position gives the
            // matching point in the button's own picture.
            EXPECT_EQ(pixel(shot, centre), pixel(button, centre - w.button(t)->pos())) << t;
        }
    }
}

// The jog test tells drawings apart by the pixel at (8, 6) alone. Here every printer drawing must
// have its own colour there, so a wrong drawing cannot pass that check.
TEST(CtrlJogImgWgt, PicturesAreDistinct) {
    ensureUiApp();
    const char* const printers[] = {"sulvane",       "calbrek",      "drovantMax",    "drovantPro2",
                                    "tessik2",       "drovant3",     "drovant4",      "drovant3Pro",
                                    "tessik",        "mirrot",       "pelloma3",      "pellomar4",
                                    "mirrot3",       "pellomar4pro", "pellomar3pro2", "pellomar5m",
                                    "pellomar5mPro", "tessik3Plus",  "tessik3",       "calbrek2"};
    QSet<QRgb> swatches;
    for (const char* p : printers) {
        const QImage image(QString(":/ctrl-%1").arg(p));
        ASSERT_FALSE(image.isNull()) << p;
        swatches.insert(pixel(image, {8, 6}));
    }
    // Twenty names must give twenty distinct swatches; any shared colour shrinks the set.
    EXPECT_EQ(swatches.size(), int(std::size(printers)));

    // Eighteen button states: each differs from the other states of its
    // button and from the same state of the other buttons.
    std::vector<QImage> states;
    for (const char* b : kButtons) {
        // The empty suffix is the idle picture, so each button has three state pictures, such as
        // ":/ctrl-xInc", ":/ctrl-xIncPress" and ":/ctrl-xIncHover".
        for (const char* s : {"", "Press", "Hover"}) {
            states.emplace_back(QString(":/ctrl-%1%2").arg(b, s));
            ASSERT_FALSE(states.back().isNull()) << b << s;
        }
    }
    // All 18 state pictures are compared pairwise, 18 × 17 / 2 = 153 comparisons. Any two equal
    // pictures fail.
    for (size_t i = 0; i < states.size(); ++i)
        for (size_t j = i + 1; j < states.size(); ++j)
            EXPECT_FALSE(sameImage(states[i], states[j])) << i << " " << j;

    const QImage fans[3] = {QImage(":/ctrl-fan"), QImage(":/ctrl-fanR"), QImage(":/ctrl-fanL")};
    for (const QImage& f : fans)
        EXPECT_EQ(f.size(), QSize(28, 28));
    EXPECT_FALSE(sameImage(fans[0], fans[1]));
    EXPECT_FALSE(sameImage(fans[1], fans[2]));
    EXPECT_FALSE(sameImage(fans[0], fans[2]));
}

// A press on a button emits startPressJog with its index, and its release emits stopPressJog. A
// release on the button also emits clickJog after that, so a continuous jog can start on press and
// stop on release.
TEST(CtrlJogImgWgt, SignalsOfAClickAndOfAReleaseOutside) {
    ensureUiApp();
    CtrlJogImgWgt w;
    w.setImgLayout(34);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList events;
    QObject::connect(&w, &CtrlJogImgWgt::startPressJog,
                     [&](int t) { events << QString("press %1").arg(t); });
    QObject::connect(&w, &CtrlJogImgWgt::stopPressJog, [&] { events << "release"; });
    QObject::connect(&w, &CtrlJogImgWgt::clickJog,
                     [&](int t) { events << QString("click %1").arg(t); });
    ImgPushBtn* minusY = w.button(3);
    QTest::mouseClick(minusY, Qt::LeftButton, Qt::NoModifier, minusY->rect().center());
    // The click's press and release come in this order: press, release, then click.
    EXPECT_EQ(events, (QStringList{"press 3", "release", "click 3"}));

    events.clear();
    ImgPushBtn* plusZ = w.button(4);
    QTest::mousePress(plusZ, Qt::LeftButton, Qt::NoModifier, plusZ->rect().center());
    // (-10, -10) lies outside the button's rect, so the button does not count the release as a
    // click, yet stopPressJog still fires.
    QTest::mouseRelease(plusZ, Qt::LeftButton, Qt::NoModifier, QPoint(-10, -10));
    EXPECT_EQ(events, (QStringList{"press 4", "release"})) << "no click, but the press ended";
}

} // namespace
