/*
 * Shows one advertisement item as a frameless, fixed-size picture window. exec picks the item's
 * link and picture for the configured language through matchLanLoc, loads the picture from the ad
 * folder, sizes the window from the picture and the font-size index, stores the show time, and
 * only then runs the modal loop. The picture is painted stretched over the whole window, and a
 * press on the window opens the link. The cursor is a pointing hand except over the opt-out box.
 * Checking that box adds the item's id to the configured disabled list and saves it; unchecking
 * removes it.
 */
#include "src/ui/dialogs/AdDlg.h"

#include "src/ui/dialogs/AdMgr.h"
#include "src/ui/frame/ImgPushBtn.h"

#include "src/back/ConfigMgr.h"
#include "src/back/NetFetch.h"
#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Close button side and window scale per font-size index.
struct SizeRow {
    int button;
    double scale;
};
// Indexed by the clamped font-size index: for example, index 1 gives a 60-pixel close button and a
// window 1.25 times the picture.
constexpr SizeRow kSizes[] = {{48, 1.0}, {60, 1.25}, {96, 1.75}};

// An entry that is present wins even when its value is empty; only a missing key falls back, and a
// missing fallback gives an empty string.
QString valueOr(const QMap<QString, QString>& map, const QString& key, const QString& fallback) {
    const auto it = map.find(key);
    if (it != map.end()) {
        return *it;
    }
    return map.value(fallback);
}

} // namespace

AdDlg::AdDlg(QWidget* parent, const QString& adDir)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_adDir(adDir.isEmpty() ? PathMgr::instance()->adDir : adDir) {
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and the cursor
    // would not switch over the opt-out box.
    setMouseTracking(true);
    m_closeBtn =
        new ImgPushBtn(48, 48, QStringLiteral(":/ad-close"), QStringLiteral(":/ad-closePress"),
                       QStringLiteral(":/ad-closePress"), QString());
    m_closeBtn->setParent(this);
    // Closing through the button rejects, so exec returns QDialog::Rejected, which is 0.
    connect(m_closeBtn, &QAbstractButton::clicked, this, &QDialog::reject);
    m_disableBox = new QCheckBox(this);
    m_disableBox->setStyleSheet(QStringLiteral("background-color: whitesmoke; color: dimgray;"));
    auto* layout = new QVBoxLayout(this);
    // The stretch pushes the opt-out box to the bottom, and it is aligned right.
    layout->addStretch();
    layout->addWidget(m_disableBox, 0, Qt::AlignRight);
    connect(m_disableBox, &QCheckBox::stateChanged, this, &AdDlg::onDisableChanged);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { adjustWndSize(size); });
    // Before any picture is loaded this sizes the window from the 400x300 default.
    adjustWndSize(UiStateMgr::instance()->fontSize());
}

bool AdDlg::matchLanLoc(const AdItem& item, QString& url, QString& img) {
    const QString language = ConfigMgr::instance()->language;
    // The link is looked up first. For example, with language "de_DE" and no "url_de_DE" key, the
    // value of "url_en_US" is used.
    url = valueOr(item.urls, QStringLiteral("url_") + language, QStringLiteral("url_en_US"));
    if (url.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    // Only a web page is ever opened.
    if (!url.isEmpty() && !NetFetch::isWebAddress(url)) {
        return false;
    }
    // The picture falls back on its own, so the link can come from the user's language while the
    // picture comes from "en_US".
    img = valueOr(item.imgs, QStringLiteral("img_") + language, QStringLiteral("img_en_US"));
    return !img.isEmpty();
}

bool AdDlg::loadPicture(const QString& name) {
    // Clearing the pixmap first means any failure below leaves it null, which exec tests.
    m_pixmap = QPixmap();
    // The stored name is a plain file name of the ad folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        return false;
    }
    QImageReader reader(m_adDir + QLatin1Char('/') + name);
    // The size comes from the file header without decoding. An unreadable file gives an invalid
    // size, and a 5000x100 picture is refused because 5000 > kMaxPictureSide.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > AdMgr::kMaxPictureSide ||
        size.height() > AdMgr::kMaxPictureSide) {
        return false;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }
    m_pixmap = QPixmap::fromImage(image);
    return true;
}

int AdDlg::exec(const AdItem& item) {
    m_item = item;
    m_disableBox->setVisible(item.canDisable);
    // Signals are blocked so that resetting the box does not reach onDisableChanged, which would
    // remove the id from the disabled list and save the config.
    m_disableBox->blockSignals(true);
    m_disableBox->setChecked(false);
    m_disableBox->blockSignals(false);
    QString url;
    QString img;
    m_url.clear();
    m_pixmap = QPixmap();
    if (matchLanLoc(item, url, img)) {
        m_url = url;
        loadPicture(img);
        // The window is resized only after the picture loads so that it fits the picture. The box
        // text is set here so it follows the current language.
        adjustWndSize(UiStateMgr::instance()->fontSize());
        m_disableBox->setText(TextMgr::get(TextId::DlgDontShowAgain));
    }
    // Nothing is shown and no show time is stored when the link is empty or the picture did not
    // load.
    if (m_url.isEmpty() || m_pixmap.isNull()) {
        return 0;
    }
    ConfigMgr* config = ConfigMgr::instance();
    // The show time is stored and saved before the modal loop, so getShowItem's interval counts
    // from when the window opened.
    config->lastShowTimeMap[item.id] = AdMgr::now();
    ConfigMgr::syncAd();
    return QDialog::exec();
}

// Worked case: an 800x600 picture at index 2 gives 1400x1050. On an available area of 1280x1000,
// the height becomes 1050*1280/1400 = 960 and the width 1280. Since 960 fits, it stays. Integer
// division truncates, and the 64-bit values keep the products from overflowing.
void AdDlg::adjustWndSize(int size) {
    const SizeRow& row = kSizes[std::clamp(size, 0, 2)];
    const int w0 = m_pixmap.isNull() ? 400 : m_pixmap.width();
    const int h0 = m_pixmap.isNull() ? 300 : m_pixmap.height();
    qint64 width = std::lround(w0 * row.scale);
    qint64 height = std::lround(h0 * row.scale);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (width > area.width()) {
            height = height * area.width() / width;
            width = area.width();
        }
        if (height > area.height()) {
            width = width * area.height() / height;
            height = area.height();
        }
    }
    setFixedSize(int(width), int(height));
    m_closeBtn->setFixedSize(row.button, row.button);
    m_closeBtn->move(int(width) - row.button, 0);
}

void AdDlg::onDisableChanged(int state) {
    QList<int>& list = ConfigMgr::instance()->disabledList;
    if (state == Qt::Checked) {
        // The list keeps the newest 15 ids: checking a sixteenth drops the oldest one from the
        // front.
        list << m_item.id;
        while (list.size() > 15) {
            list.removeFirst();
        }
    } else {
        list.removeOne(m_item.id);
    }
    ConfigMgr::syncAd();
}

void AdDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The window size rarely equals the picture's, so smooth filtering is used for the stretched
    // draw.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_pixmap.isNull()) {
        painter.drawPixmap(rect(), m_pixmap);
    }
}

void AdDlg::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    // The test repeats here so that an empty link opens nothing.
    if (NetFetch::isWebAddress(m_url)) {
        QDesktopServices::openUrl(QUrl(m_url));
    }
}

void AdDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    const bool overBox =
        m_disableBox->isVisible() && m_disableBox->geometry().contains(event->pos());
    setCursor(overBox ? Qt::ArrowCursor : Qt::PointingHandCursor);
}
