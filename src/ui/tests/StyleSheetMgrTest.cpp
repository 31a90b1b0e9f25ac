/*
 * Checks StyleSheetMgr's style sheet snippets. Each snippet is parsed and compared with its
 * section of a rule fixture file. The base widget height is checked against each font size.
 * buttonImg's pictures are checked by rendering real push buttons and sampling their centre pixel.
 * SetUp makes sure a UI application exists before any widget is built.
 */
#include "src/ui/frame/StyleSheetMgr.h"

#include "src/back/UiStateMgr.h"
#include "support/StyleSheetFixture.h"
#include "support/UiTestApp.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StyleSheetMgrTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
};

// A solid picture in a file, for url().
QString solidPicture(const QTemporaryDir& dir, const char* name, QColor color) {
    // An 8×8 image in one colour; its saved path is returned so a style sheet can point at it.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = dir.filePath(QString::fromLatin1(name) + ".png");
    image.save(path);
    return path;
}

QRgb centreOf(QWidget& w) {
    const QImage image = w.grab().toImage();
    // The centre pixel lies away from borders, and the mask drops alpha so that only RGB is
    // compared.
    return image.pixel(image.width() / 2, image.height() / 2) & 0xffffff;
}

} // namespace

TEST_F(StyleSheetMgrTest, SnippetsMatchTheirRules) {
    struct Case {
        const char* section;
        QString sheet;
    };
    // "%2" in an argument stays as it is: arguments are inserted unescaped
    // and never filled in turn.
    const Case cases[] = {
        {"buttonBorder1", StyleSheetMgr::buttonBorder1()},
        {"buttonColor1", StyleSheetMgr::buttonColor1()},
        {"buttonImg3", StyleSheetMgr::buttonImg(":/a%2", ":/b", ":/c")},
        {"buttonImg4", StyleSheetMgr::buttonImg(":/a%2", ":/b", ":/c", ":/d")},
        {"progressBar1", StyleSheetMgr::progressBar1("#123456")},
        {"tabWgt1", StyleSheetMgr::tabWgt1()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const StyleSheetRules expected = readStyleFixture("snippets.txt", c.section);
        // Guards against a missing section, which would otherwise compare two empty rule sets and
        // pass.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(parseStyleSheet(c.sheet), expected) << c.sheet.toStdString();
    }
}

TEST_F(StyleSheetMgrTest, BaseHeightFollowsTheFontSizeAtOnce) {
    UiStateMgr* state = UiStateMgr::instance();
    const int expected[] = {29, 32, 38};
    // expected is indexed by the FontSize value; visiting Large before Middle checks that each
    // setFontSize changes the height immediately, in either direction.
    for (FontSize size : {FontSmall, FontLarge, FontMiddle}) {
        state->setFontSize(size, nullptr);
        EXPECT_EQ(StyleSheetMgr::baseWgtHeight(), expected[size]) << size;
    }
}

TEST_F(StyleSheetMgrTest, PictureButtonShowsTheDisabledPictureOnlyWhenGivenOne) {
    QTemporaryDir dir;
    const QString normal = solidPicture(dir, "normal", Qt::blue);
    const QString hover = solidPicture(dir, "hover", Qt::yellow);
    const QString pressed = solidPicture(dir, "pressed", Qt::green);
    const QString disabled = solidPicture(dir, "disabled", Qt::red);

    QPushButton four;
    four.setStyleSheet(StyleSheetMgr::buttonImg(normal, hover, pressed, disabled));
    four.resize(40, 30);
    EXPECT_EQ(centreOf(four), qRgb(0, 0, 255) & 0xffffff);
    four.setEnabled(false);
    // With four pictures the disabled state shows the fourth (red).
    EXPECT_EQ(centreOf(four), qRgb(255, 0, 0) & 0xffffff);

    QPushButton three;
    three.setStyleSheet(StyleSheetMgr::buttonImg(normal, hover, pressed));
    three.resize(40, 30);
    three.setEnabled(false);
    // With three pictures a disabled button keeps the normal picture (blue).
    EXPECT_EQ(centreOf(three), qRgb(0, 0, 255) & 0xffffff);
    // A checked button shows the pressed picture.
    three.setEnabled(true);
    three.setCheckable(true);
    three.setChecked(true);
    // A checked button shows the pressed picture (green).
    EXPECT_EQ(centreOf(three), qRgb(0, 255, 0) & 0xffffff);
}
