#include "src/ui/view/SideMenuDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/DropShadowProc.h"
#include "src/ui/view/OverlayTitleWgt.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSpinBox>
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
    GraphMgr* graph = GraphMgr::instance();
    graph->getPickedModelList(m_shown);
    // Before the panels' own handlers, which show the new pick: a value
    // still being typed is meant for the models shown so far.
    connect(graph, &GraphMgr::pickedModelChanged, this, &SideMenuDlg::onPickChanged);
    // Queued from the task thread: the panel greys while a task reads the
    // document and comes back when it has ended.
    TaskMgr* tasks = TaskMgr::instance();
    connect(tasks, &TaskMgr::taskStarted, this, &SideMenuDlg::updateEditable);
    connect(tasks, &TaskMgr::taskStoped, this, &SideMenuDlg::updateEditable);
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
    return GraphMgr::instance()->documentInUse();
}

void SideMenuDlg::updateEditable() {
    // Greying moves the focus out of a field being typed in: that ends its
    // edit, which then waits for the task (editShown).
    m_content->setEnabled(!editsBlocked());
}

namespace {

// The text the box shows for its value: anything else is still being typed.
QString shownText(const QAbstractSpinBox* box) {
    if (const auto* d = qobject_cast<const QDoubleSpinBox*>(box)) {
        return d->prefix() + d->textFromValue(d->value()) + d->suffix();
    }
    if (const auto* i = qobject_cast<const QSpinBox*>(box)) {
        return i->prefix() + i->locale().toString(i->value()) + i->suffix();
    }
    return box->text();
}

} // namespace

QAbstractSpinBox* SideMenuDlg::unfinishedEdit() const {
    for (QAbstractSpinBox* box : m_content->findChildren<QAbstractSpinBox*>()) {
        if (box->hasFocus() && box->text() != shownText(box)) {
            return box;
        }
    }
    return nullptr;
}

void SideMenuDlg::onPickChanged() {
    GraphMgr* graph = GraphMgr::instance();
    GraphMgr::Models now;
    graph->getPickedModelList(now);
    if (m_settling) {
        return;
    }
    QAbstractSpinBox* box = isVisible() ? unfinishedEdit() : nullptr;
    if (box && now != m_shown && !m_shown.empty()) {
        // The pick changed under a value being typed (a load picks the
        // models it brought): the edit ends for the models it was typed for,
        // as Enter would end it, before the panel shows the new pick.
        m_settling = true;
        {
            const GraphMgr::PickScope shown(m_shown);
            if (!shown.empty()) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(box, &enter);
            }
        }
        m_settling = false;
        graph->getPickedModelList(now);
    }
    m_shown = now;
}

void SideMenuDlg::editShown(const char* key, TextId name, std::function<void()> edit) {
    if (!editsBlocked()) {
        edit();
        return;
    }
    // A value whose edit ended as a task began reading the document: it is
    // applied once the task has ended, to the plate (a panel that does not
    // follow the pick) or to the models it was typed for, when they are all
    // still there as they were (an edit typed before it, held too, does not
    // count as a change). Otherwise it is given up aloud, not dropped.
    QPointer<QWidget> parent = MainWndAid::instance()->mainWnd;
    const GraphMgr::Models models = m_pickDependent ? m_shown : GraphMgr::Models();
    const bool pickDependent = m_pickDependent;
    CommandRefusal::runWhenIdle(
        parent, key, CommandRefusal::Chosen{models, name},
        [parent, key = QByteArray(key), name, models, pickDependent, edit] {
            if (!pickDependent) {
                edit();
                return;
            }
            const GraphMgr::PickScope shown(models);
            if (!shown.empty()) {
                edit();
                return;
            }
            CommandRefusal::tellGivenUp(parent, key.constData(), name,
                                        TextId::MsgCommandGivenUpModelGone);
        },
        nullptr, this);
}

void SideMenuDlg::pressShown(const char* key, TextId name, std::function<void()> edit) {
    if (CommandRefusal::repeatedPress(key)) {
        return;
    }
    editShown(key, name, std::move(edit));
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
