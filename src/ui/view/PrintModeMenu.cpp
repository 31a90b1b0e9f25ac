/*
 * Builds the print-mode popup with three entries that open the machine-type, nozzle-size and
 * frame-mode sub-menus. It paints a white rounded box with a drop shadow and a downward arrow at
 * its bottom left; the QMenu itself stays transparent, and its style sheet pads the items off the
 * shadow. An event filter moves each sub-menu so that it lines up with its entry whenever it shows
 * or resizes. The entries grey while a task runs, and the mode entry has further conditions. A
 * press on the owning button closes the popup instead of reopening it.
 */
#include "src/ui/view/PrintModeMenu.h"

#include "src/back/DatMachine.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DropShadowProc.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/FrameModeMenu.h"
#include "src/ui/view/MTypeMenu.h"
#include "src/ui/view/NozzleSizeMenu.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidgetAction>

namespace {

// Where each sub-menu's entry ends in the popup, the popup's shadow margin
// not counted: its sub-menu's white box ends level with it.
constexpr int kMachineEntryBottom = 33;
constexpr int kNozzleEntryBottom = 65;
constexpr int kModeEntryBottom = 97;

} // namespace

// r is the shadow radius, p the item height and rightInset a strip left clear at the right. The
// menu's vertical padding is r + 2, and the items' right margin is rightInset + 2.
QString printModeMenuStyle(int r, int p, int rightInset) {
    return QStringLiteral("QMenu{background-color:transparent;padding:%1px %2px %1px %2px;}"
                          "QMenu::item{color:#333333;background-color:white;height:%3px;"
                          "padding:0px 44px 0px 24px;margin:0px %4px 0px 2px;}"
                          "QMenu::item:selected{color:white;background-color:#0cd89c;}"
                          "QMenu::item:disabled{color:#808080;background-color:white;}"
                          "QMenu::indicator:checked{margin-left:7px;image:url(:/qmenu-check);}"
                          "QMenu::indicator:checked:selected{image:url(:/qmenu-checkSelect);}"
                          "QMenu::indicator:checked:disabled{image:url(:/qmenu-check);}"
                          "QMenu::indicator:unchecked{image:url(:/qmenu-uncheck);}"
                          "QMenu::right-arrow{image:url(:/qmenu-arrow);}"
                          "QMenu::right-arrow:selected{image:url(:/qmenu-arrowSelect);}"
                          "QMenu::right-arrow:disabled{image:url(:/qmenu-arrowDisable);}")
        .arg(r + 2)
        .arg(r)
        .arg(p)
        .arg(rightInset + 2);
}

// A sub-menu's items sit inside a margin of r px and are at least 120 px wide, with the same
// selection colour as the main menu.
QString printModeSubMenuStyle(int r) {
    return QStringLiteral("QMenu{background-color:transparent;border:none;padding:2px;margin:%1px;}"
                          "QMenu::item{background-color:transparent;padding:0px 24px 0px 24px;"
                          "margin:0px;min-width:120px;}"
                          "QMenu::item:selected{background-color:#0cd89c;}")
        .arg(r);
}

PrintModeMenu::PrintModeMenu(QWidget* owner)
    : m_machineAction(new QAction(this)), m_nozzleAction(new QAction(this)),
      m_modeAction(new QAction(this)), m_machineMenu(new MTypeMenu(this)),
      m_nozzleMenu(new NozzleSizeMenu(this)), m_modeMenu(new FrameModeMenu(this)), m_owner(owner) {
    initialize();
    translate();
    connectEvent();
    updateFrameModeEnabled();
}

void PrintModeMenu::initialize() {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    addAction(m_machineAction);
    addAction(m_nozzleAction);
    addAction(m_modeAction);
    setupStyleSheet();
    // A blank strip keeps the bottom of the popup free for the arrow.
    auto* spacer = new QWidget;
    // As tall as the arrow, so that the items end above the arrow paintEvent draws.
    spacer->setFixedSize(100, m_arrowHeight);
    auto* spacerAction = new QWidgetAction(this);
    spacerAction->setDefaultWidget(spacer);
    addAction(spacerAction);

    const QString subSheet = printModeSubMenuStyle(m_shadowRadius);
    m_machineAction->setMenu(m_machineMenu);
    m_nozzleAction->setMenu(m_nozzleMenu);
    m_modeAction->setMenu(m_modeMenu);
    for (QMenu* menu : {static_cast<QMenu*>(m_machineMenu), static_cast<QMenu*>(m_nozzleMenu),
                        static_cast<QMenu*>(m_modeMenu)}) {
        menu->setStyleSheet(subSheet);
        menu->installEventFilter(this);
    }
    m_modeMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

void PrintModeMenu::translate() {
    m_machineAction->setText(TextMgr::get(TextId::MenuMachineType));
    m_nozzleAction->setText(TextMgr::get(TextId::MenuNozzleSize));
    m_modeAction->setText(TextMgr::get(TextId::DlgMode));
}

void PrintModeMenu::connectEvent() {
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, &PrintModeMenu::onFontSizeChanged);
    connect(ui, &UiStateMgr::uiModeChanged, this, &PrintModeMenu::updateFrameModeEnabled);
    connect(ui, &UiStateMgr::machineIdChanged, this, &PrintModeMenu::updateFrameModeEnabled);
    TaskMgr* tasks = TaskMgr::instance();
    connect(tasks, &TaskMgr::taskStarted, this, [this] { setTaskRunning(true); });
    connect(tasks, &TaskMgr::taskStoped, this, [this] { setTaskRunning(false); });
}

void PrintModeMenu::onFontSizeChanged() {
    setupStyleSheet();
    adjustSize();
}

void PrintModeMenu::setupStyleSheet() {
    setStyleSheet(printModeMenuStyle(m_shadowRadius, StyleSheetMgr::baseWgtHeight(), m_rightInset));
}

// Duplicate and mirror printing need a machine that can print them, and
// only the model mode edits the plate.
void PrintModeMenu::updateFrameModeEnabled() {
    UiStateMgr* ui = UiStateMgr::instance();
    const DatMachine* machine = ui->machine();
    // Enabled only with no task running, the model mode active, a machine set and that machine
    // reporting independentX.
    m_modeAction->setEnabled(!m_taskRunning && ui->uiMode() == UiModeModel && machine &&
                             machine->independentX);
}

void PrintModeMenu::setTaskRunning(bool running) {
    m_taskRunning = running;
    // The machine and nozzle entries depend on the task state alone.
    m_machineAction->setEnabled(!running);
    m_nozzleAction->setEnabled(!running);
    updateFrameModeEnabled();
}

void PrintModeMenu::placeSubMenu(QMenu* menu, int entryBottom) {
    const int r = m_shadowRadius;
    // h is the shadow radius of the sub-menu that belongs to this entry.
    const int h = entryBottom == kModeEntryBottom     ? m_modeMenu->shadowRadius()
                  : entryBottom == kNozzleEntryBottom ? m_nozzleMenu->shadowRadius()
                                                      : m_machineMenu->shadowRadius();
    // With r = h = 10 and a 100 px tall sub-menu, the nozzle entry gives (W - 20, 65 + 20 + 1 -
    // 100 = -14). The sub-menu then ends at y 86, and with its h margin taken off, at 76 = r + 65
    // + 1, just below the entry.
    const QPoint at =
        mapToGlobal(QPoint(width() - 2 * r, entryBottom + 2 * h + 1 - menu->height()));
    menu->move(at + QPoint(r - h, r - h));
}

bool PrintModeMenu::eventFilter(QObject* obj, QEvent* event) {
    const QEvent::Type type = event->type();
    // Resize as well as Show, since placement depends on the sub-menu's height, which can change
    // after it opens.
    if (type == QEvent::Show || type == QEvent::Resize) {
        if (obj == m_machineMenu) {
            placeSubMenu(m_machineMenu, kMachineEntryBottom);
        } else if (obj == m_nozzleMenu) {
            placeSubMenu(m_nozzleMenu, kNozzleEntryBottom);
        } else if (obj == m_modeMenu) {
            placeSubMenu(m_modeMenu, kModeEntryBottom);
        }
    }
    // Always passed on, so the base class still sees every event.
    return DropShadowWgt<QMenu>::eventFilter(obj, event);
}

void PrintModeMenu::mousePressEvent(QMouseEvent* event) {
    // A press on the button that opened the popup closes it; passed on, the
    // popup would close and the button's click open it again at once.
    if (m_owner) {
        const QRect button(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size());
        if (button.contains(event->globalPos())) {
            // Hidden through the event loop, after this press has been dealt with.
            QMetaObject::invokeMethod(this, "hide", Qt::QueuedConnection);
            return;
        }
    }
    QMenu::mousePressEvent(event);
}

void PrintModeMenu::paintEvent(QPaintEvent* event) {
    const int W = width(), H = height(), r = m_shadowRadius, a = m_arrowHeight;
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The white body leaves the shadow margin on every side, plus the right inset, and the
        // arrow's height at the bottom.
        p.drawRoundedRect(QRectF(r, r, W - 2 * r - m_rightInset, H - 2 * r - a), 4, 4);
        // A 12 px wide arrow from x r + 14 to r + 26, its tip at r + 20 on the bottom shadow edge.
        const QPointF arrow[3] = {{double(r + 14), double(H - r - a)},
                                  {double(r + 20), double(H - r)},
                                  {double(r + 26), double(H - r - a)}};
        p.drawConvexPolygon(arrow, 3);
    }
    {
        QPainter p(this);
        DropShadowProc::drawWithDropShadow(p, picture, r, m_shadowColor);
    }
    // QMenu paints its items over the shadowed shape.
    QMenu::paintEvent(event);
}

void PrintModeMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    DropShadowWgt<QMenu>::changeEvent(event);
}
