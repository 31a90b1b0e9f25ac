/*
 * Builds one gallery tile: a 120 px square stacked page above a read-only name box as wide as the
 * tile, where the page switches between the thumbnail label and a progress page. The tile starts
 * on the progress page, and setImage switches it to the picture. copy takes over another tile's
 * name and picture, or its lack of one, so the dialog can shift contents between cells without
 * moving widgets. The thumbnail label's style follows the selected and hovered flags, with
 * selected taking precedence.
 */
#include "src/ui/dialogs/ModelGalleryItemWgt.h"

#include "src/back/TextMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kImageSize = 120;
constexpr int kNameHeight = 60;

const char* const kSelectedStyle =
    "QLabel{border:2px solid #0cd89c; border-radius:8px; background-color:#f0f0f0;}";
const char* const kHoveredStyle = "QLabel{border-radius:8px; background-color:#f0f0f0;}";

} // namespace

ModelGalleryItemWgt::ModelGalleryItemWgt(const QImage& image, const QString& name, int width,
                                         int height)
    : m_image(image), m_name(name) {
    // The size is fixed before initialize, which reads width() for the name box.
    setFixedSize(width, height);
    setMouseTracking(true);
    initialize();
    translate();
    setupLayout();
    // setImage needs m_pages, so it runs after setupLayout; a null picture keeps the progress page
    // current.
    if (!m_image.isNull()) {
        setImage(m_image);
    }
}

void ModelGalleryItemWgt::initialize() {
    m_imageLbl = new QLabel;
    m_imageLbl->setFixedSize(kImageSize, kImageSize);
    m_imageLbl->setAlignment(Qt::AlignCenter);
    m_progressPage = new QWidget;
    m_progressPage->setFixedSize(kImageSize, kImageSize);
    m_progressLbl = new QLabel;
    m_progressLbl->setAlignment(Qt::AlignCenter);
    m_progressLbl->setWordWrap(true);
    m_progressBar = new QProgressBar;
    m_progressBar->setTextVisible(false);
    // A percent range; the bar stays hidden until setPercent gets a value above 0.
    m_progressBar->setRange(0, 100);
    m_progressBar->setStyleSheet(StyleSheetMgr::progressBar1(QStringLiteral("#e1e2e6")));
    m_progressBar->hide();

    m_nameEdit = new QTextEdit;
    m_nameEdit->setFixedSize(width(), kNameHeight);
    m_nameEdit->setReadOnly(true);
    m_nameEdit->setFrameShape(QFrame::NoFrame);
    // The name box only shows text: no selection, no editing, an arrow cursor and no scroll bar,
    // so text beyond its 60 px height cannot be scrolled to.
    m_nameEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    m_nameEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nameEdit->viewport()->setCursor(Qt::ArrowCursor);
    m_nameEdit->setCursor(Qt::ArrowCursor);
    setName(m_name);
}

void ModelGalleryItemWgt::setupLayout() {
    auto* progress = new QVBoxLayout(m_progressPage);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addStretch();
    progress->addWidget(m_progressLbl);
    progress->addWidget(m_progressBar);
    progress->addStretch();

    auto* pagesHolder = new QWidget;
    pagesHolder->setFixedSize(kImageSize, kImageSize);
    m_pages = new QStackedLayout(pagesHolder);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_imageLbl);
    m_pages->addWidget(m_progressPage);
    m_pages->setCurrentWidget(m_progressPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pagesHolder, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(m_nameEdit);
}

void ModelGalleryItemWgt::translate() {
    const QString loading = TextMgr::get(TextId::DlgLoading);
    // With 40 shown, the text is the loading word followed by "... 40%"; without a percent it is
    // the loading word and three dots.
    m_progressLbl->setText(
        m_percentShown ? QStringLiteral("%1... %2%").arg(loading).arg(m_progressBar->value())
                       : QStringLiteral("%1...").arg(loading));
}

bool ModelGalleryItemWgt::showsImage() const {
    return m_pages->currentWidget() == m_imageLbl;
}

void ModelGalleryItemWgt::setImage(const QImage& image) {
    m_image = image;
    m_imageLbl->setPixmap(QPixmap::fromImage(image));
    m_pages->setCurrentWidget(m_imageLbl);
}

void ModelGalleryItemWgt::setPercent(int percent) {
    // A value of 0 or less hides the bar and drops the number from the text; the bar keeps its old
    // value.
    m_percentShown = percent > 0;
    if (m_percentShown) {
        m_progressBar->setValue(percent);
    }
    m_progressBar->setVisible(m_percentShown);
    translate();
}

void ModelGalleryItemWgt::setSelected(bool selected) {
    m_selected = selected;
    setupImgStylesheet();
}

void ModelGalleryItemWgt::copy(const ModelGalleryItemWgt& other) {
    setName(other.m_name);
    // A source still on its progress page puts this tile on its progress page too, with the
    // picture and label cleared. The progress text and bar are not copied.
    if (other.m_image.isNull()) {
        m_image = QImage();
        m_imageLbl->clear();
        m_pages->setCurrentWidget(m_progressPage);
    } else {
        setImage(other.m_image);
    }
}

void ModelGalleryItemWgt::setName(const QString& name) {
    m_name = name;
    m_nameEdit->setPlainText(name);
    m_nameEdit->setAlignment(Qt::AlignCenter);
}

void ModelGalleryItemWgt::setupImgStylesheet() {
    // Selected takes precedence over hovered; with neither, the label's style is cleared.
    if (m_selected) {
        m_imageLbl->setStyleSheet(QLatin1String(kSelectedStyle));
    } else if (m_hovered) {
        m_imageLbl->setStyleSheet(QLatin1String(kHoveredStyle));
    } else {
        m_imageLbl->setStyleSheet(QString());
    }
}

void ModelGalleryItemWgt::enterEvent(QEvent* event) {
    // Hovering changes the look only while the tile is not selected.
    m_hovered = true;
    setupImgStylesheet();
    QWidget::enterEvent(event);
}

void ModelGalleryItemWgt::leaveEvent(QEvent* event) {
    m_hovered = false;
    setupImgStylesheet();
    QWidget::leaveEvent(event);
}

void ModelGalleryItemWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QWidget::changeEvent(event);
}
