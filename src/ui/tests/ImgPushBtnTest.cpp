/*
 * Checks that ImgPushBtn shows the picture matching its state as mouse, enable and reset events
 * arrive, and that it emits clicked only for a press released inside it. SetUp writes one
 * solid-coloured PNG per letter of kColours into a temporary directory, path() names those files,
 * and shown() reads the painted button back to its letter. The table test drives each case through
 * mouse() and direct event sends, records the letter after every step, then compares that string
 * and the click count. A second test checks that empty picture paths paint nothing.
 */
#include "src/ui/frame/ImgPushBtn.h"

#include "support/UiTestApp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class ImgPushBtnTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        ASSERT_TRUE(m_dir.isValid());
        for (const auto& [name, colour] : kColours) {
            // Each picture is one solid fill, so any pixel of the button, however the 10x10 image
            // is scaled to the button size, carries one colour of kColours.
            QImage image(10, 10, QImage::Format_ARGB32);
            image.fill(colour);
            ASSERT_TRUE(image.save(path(name)));
        }
    }

    QString path(char name) const { return m_dir.filePath(QString(name) + ".png"); }

    // Which picture the button shows, by its colour.
    char shown(ImgPushBtn& b) const {
        const QImage image = b.grab().toImage();
        // Samples the centre, e.g. pixel (20, 15) of a 40x30 grab; a transparent black pixel
        // becomes opaque black, which matches no entry and gives '-'.
        const QRgb c = image.pixel(image.width() / 2, image.height() / 2) | 0xff000000;
        for (const auto& [name, colour] : kColours) {
            if (QColor(c) == colour) {
                return name;
            }
        }
        return '-'; // nothing painted
    }

    // n normal, p pressed, h hover, d disabled; N, P, H: the second set.
    const std::map<char, QColor> kColours = {
        {'n', Qt::blue},     {'p', Qt::green},     {'h', Qt::yellow},     {'d', Qt::red},
        {'N', Qt::darkBlue}, {'P', Qt::darkGreen}, {'H', Qt::darkYellow}, {'D', Qt::darkRed},
    };
    QTemporaryDir m_dir;
};

void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    // Press and release report LeftButton as the changing button while a move reports none; held
    // is the button state after the event, so a release passes NoButton.
    QMouseEvent e(type, pos, w->mapToGlobal(pos),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(ImgPushBtnTest, PictureFollowsTheMouseAndTheEnabledState) {
    struct Case {
        const char* name;
        bool withDisabled;
        std::vector<const char*> steps;
        const char* pictures; // shown after each step
        int clicks;
    };
    const Case cases[] = {
        {"hover", true, {"enter", "leave"}, "hn", 0},
        {"click", true, {"enter", "press", "releaseIn"}, "hph", 1},
        {"drag off and back",
         true,
         {"enter", "press", "moveOut", "moveIn", "releaseIn"},
         "hpnnh",
         1},
        {"release outside", true, {"enter", "press", "moveOut", "releaseOut"}, "hpnn", 0},
        {"disabled", true, {"disable", "enter", "leave", "enable"}, "dddn", 0},
        {"no disabled picture", false, {"disable", "enter", "enable"}, "nnn", 0},
        {"reset while hovered", true, {"enter", "reset", "leave"}, "hHN", 0},
        {"reset while disabled", true, {"disable", "reset"}, "dD", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImgPushBtn b(40, 30, path('n'), path('p'), path('h'), c.withDisabled ? path('d') : "");
        EXPECT_EQ(b.size(), QSize(40, 30));
        EXPECT_EQ(shown(b), 'n');
        QSignalSpy clicked(&b, &QAbstractButton::clicked);
        // out lies 30 pixels past the 40-pixel width, so moveOut and releaseOut happen outside the
        // button.
        const QPoint in(20, 15), out(70, 15);
        std::string seen;
        for (const char* step : c.steps) {
            const std::string s = step;
            if (s == "enter" || s == "leave") {
                QEvent e(s == "enter" ? QEvent::Enter : QEvent::Leave);
                QApplication::sendEvent(&b, &e);
            } else if (s == "press") {
                mouse(&b, QEvent::MouseButtonPress, in, Qt::LeftButton);
            } else if (s == "moveOut" || s == "moveIn") {
                mouse(&b, QEvent::MouseMove, s == "moveIn" ? in : out, Qt::LeftButton);
            } else if (s == "releaseIn" || s == "releaseOut") {
                mouse(&b, QEvent::MouseButtonRelease, s == "releaseIn" ? in : out, Qt::NoButton);
            } else if (s == "disable" || s == "enable") {
                b.setDisabled(s == "disable");
            } else if (s == "reset") {
                b.resetImage(path('N'), path('P'), path('H'), path('D'));
            }
            seen += shown(b);
        }
        EXPECT_EQ(seen, c.pictures);
        // Only a release inside after a press counts: the release outside case expects no click.
        EXPECT_EQ(clicked.size(), c.clicks);
    }
}

TEST_F(ImgPushBtnTest, NullPicturePaintsNothing) {
    ImgPushBtn b(20, 20, "", "", "", "");
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    b.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
}
