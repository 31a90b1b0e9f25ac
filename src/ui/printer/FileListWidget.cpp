/*
 * Builds one file row: a 40 by 40 scaled picture beside a name label, in a row of fixed height 48.
 * The name is set as plain text; when it is too wide for the current font size it is cut short,
 * and the whole name moves to a tooltip. The row listens for application font size changes and
 * then measures the name again.
 */
#include "src/ui/printer/FileListWidget.h"

#include "src/back/UiStateMgr.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Width limit in pixels and characters kept, by font size.
struct NameLimit {
    // Once the measured name width plus 10 passes this many pixels, the name may be shortened.
    int width;
    // How many leading characters a shortened name keeps before the three dots.
    int keep;
};
// Font size 1 gives {180, 20}: a 25 character name measuring 200 px passes, since 210 > 180 and 25
// > 20, and shows as its first 20 characters plus "...".
const NameLimit kLimits[3] = {{150, 30}, {180, 20}, {205, 10}};

const NameLimit& limitFor(int fontSize) {
    // Sizes below 0 use the first entry and sizes above 2 use the last, so any int indexes safely.
    return kLimits[std::clamp(fontSize, 0, 2)];
}

} // namespace

FileListWidget::FileListWidget(const QPixmap& picture, const QString& fileName, int fontSize,
                               QWidget* parent)
    : QWidget(parent), m_picture(picture), m_fileName(fileName), m_pictureLabel(new QLabel(this)),
      m_nameLabel(new QLabel(this)), m_fontSize(fontSize) {
    adjustSize();
    translate();
    setStyleSheet();
    setupLayout();
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChagned(size); });
}

void FileListWidget::adjustSize() {
    setFixedHeight(48);
}

void FileListWidget::setStyleSheet() {
    m_pictureLabel->setFixedSize(40, 40);
    m_pictureLabel->setScaledContents(true);
    m_pictureLabel->setPixmap(m_picture);
}

void FileListWidget::setPixmap(const QPixmap& picture) {
    m_pictureLabel->setPixmap(picture);
}

void FileListWidget::setupLayout() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 8, 4);
    row->addWidget(m_pictureLabel);
    row->addWidget(m_nameLabel);
}

void FileListWidget::translate() {
    // A printer's file name is shown as text, never as markup.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setText(m_fileName);
    // Cleared first so that a name which fit after a font change loses the tooltip left by an
    // earlier shortening.
    m_nameLabel->setToolTip(QString());
    const NameLimit& limit = limitFor(m_fontSize);
    const int width = QFontMetrics(font()).horizontalAdvance(m_fileName);
    // Both tests must pass: a wide name of at most limit.keep characters stays whole, because
    // cutting it would save nothing.
    if (width + 10 > limit.width && m_fileName.size() > limit.keep) {
        m_nameLabel->setText(m_fileName.left(limit.keep) + QStringLiteral("..."));
        // The tooltip is rich text, so the name is escaped to show any markup literally, and
        // white-space:pre keeps its runs of spaces.
        m_nameLabel->setToolTip(QStringLiteral("<p style='white-space:pre;'>") +
                                m_fileName.toHtmlEscaped());
    }
}

void FileListWidget::onFontSizeChagned(int size) {
    m_fontSize = size;
    translate();
}
