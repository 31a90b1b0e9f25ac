#include "src/ui/view/SideMenuDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DropShadowProc.h"
#include "src/ui/view/OverlayTitleWgt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

SideMenuDlg::SideMenuDlg(QWidget* parent, bool pickDependent)
    : OverlayBaseWgt(parent, Qt::transparent, false),
      m_titleWgt(new OverlayTitleWgt(nullptr, false)), m_stack(new QStackedLayout),
      m_emptyPage(new QWidget), m_hint(new QLabel), m_content(new QWidget),
      m_pickDependent(pickDependent) {
    initialize();
    translate();
    setupLayout();
    connectEvent(pickDependent);
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    // A panel built while nothing is picked shows the hint from the start,
    // not only after the next pick change.
    showPageOfPick();
}

void SideMenuDlg::initialize() {
    hide();
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
}

void SideMenuDlg::translate() {
    const int lineHeight = UiStateMgr::instance()->fontPixelSize() * 3 / 2;
    m_hint->setText(QString("<style>p{line-height:%1px}</style><p>%2</p>")
                        .arg(lineHeight)
                        .arg(TextMgr::get(TextId::DlgNoModelsSelected)));
}

void SideMenuDlg::setupLayout() {
    auto* empty = new QVBoxLayout(m_emptyPage);
    empty->addStretch(2);
    empty->addWidget(m_hint);
    empty->addStretch(3);

    auto* title = new QVBoxLayout(m_titleWgt);
    title->setContentsMargins(0, 0, 0, 0);
    title->addSpacing(m_titleWgt->titleHeight());
    title->addLayout(m_stack);

    const int r = m_shadowRadius;
    auto* panel = new QHBoxLayout(this);
    panel->setContentsMargins(r, r, r + m_arrowSize, r);
    panel->addWidget(m_titleWgt);

    m_stack->addWidget(m_emptyPage);
    m_stack->addWidget(m_content);
    m_stack->setCurrentWidget(m_content);
}

void SideMenuDlg::connectEvent(bool pickDependent) {
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this, [this](int size) {
        onFontSizeChanged(size);
        fitHeightLater();
    });
    if (pickDependent) {
        connect(GraphMgr::instance(), &GraphMgr::pickedModelChanged, this,
                &SideMenuDlg::showPageOfPick);
    }
}

void SideMenuDlg::showPageOfPick() {
    if (!m_pickDependent) {
        return;
    }
    m_stack->setCurrentWidget(GraphMgr::instance()->getPickedModelCnt() > 0 ? m_content
                                                                            : m_emptyPage);
}

QWidget* SideMenuDlg::currentPage() const {
    return m_stack->currentWidget();
}

int SideMenuDlg::widthFor(int fontSize, int shadowRadius) {
    return 2 * shadowRadius + (fontSize < 2 ? 325 : 400);
}

bool SideMenuDlg::editsBlocked() {
    return TaskMgr::instance()->isBusy();
}

void SideMenuDlg::onFontSizeChanged(int size) {
    setFixedWidth(widthFor(size, m_shadowRadius));
}

void SideMenuDlg::setTitle(const QString& title) {
    m_titleWgt->m_title = title;
    m_titleWgt->update();
}

void SideMenuDlg::moveByArrowPos(const QPoint& tip) {
    move(tip.x() - m_titleWgt->width() - m_arrowSize - m_shadowRadius,
         tip.y() - m_arrowSize - m_titleWgt->titleHeight() - m_shadowRadius);
}

void SideMenuDlg::paintEvent(QPaintEvent*) {
    const int r = m_shadowRadius;
    const int a = m_arrowSize;
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRect(r, r, width() - 2 * r - a, height() - 2 * r), 4, 4);
        const int x0 = r + m_titleWgt->width() - 1;
        const int y0 = r + m_titleWgt->titleHeight();
        const QPoint arrow[3] = {QPoint(x0, y0), QPoint(x0 + a, y0 + a), QPoint(x0, y0 + 2 * a)};
        p.drawConvexPolygon(arrow, 3);
    }
    QPainter painter(this);
    DropShadowProc::drawWithDropShadow(painter, pixmap, r, m_shadowColor);
}

void SideMenuDlg::fitHeightLater() {
    QMetaObject::invokeMethod(
        this, [this] { fitHeight(); }, Qt::QueuedConnection);
}

void SideMenuDlg::fitHeight() {
    adjustSize();
    if (layout() && layout()->hasHeightForWidth()) {
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    }
}

void SideMenuDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        fitHeightLater();
    }
    OverlayBaseWgt::changeEvent(event);
}

void SideMenuDlg::showEvent(QShowEvent* event) {
    showPageOfPick();
    fitHeight();
    OverlayBaseWgt::showEvent(event);
}
