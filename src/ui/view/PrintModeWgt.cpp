/*
 * Shows a nozzle button with a label reading the current machine, nozzle size and frame mode, and
 * opens the print-mode popup above the button. The label is rebuilt from UiStateMgr and GraphMgr
 * on each machine, nozzle, frame-mode or language change, and the widget then resizes to fit its
 * text. The popup is placed when shown. It is placed again when it resizes, which an event filter
 * on it reports, or when this widget moves while the popup is open.
 */
#include "src/ui/view/PrintModeWgt.h"

#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/PrintModeMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QString printModeText(const QString& machineName, float nozzle, int frameMode) {
    const TextId mode = frameMode == 0   ? TextId::ToolNormalMode
                        : frameMode == 1 ? TextId::ToolDuplicateMode
                                         : TextId::ToolMirrorMode;
    // With 'g' and precision 6, a float nozzle of 0.4 prints as "0.4" rather than its widened
    // double 0.4000000059604645. A null machine leaves the first field empty.
    return QStringLiteral("%1 - %2 - %3")
        .arg(machineName, QString::number(nozzle, 'g', 6), TextMgr::get(mode));
}

PrintModeWgt::PrintModeWgt(QWidget* parent)
    : OverlayBaseWgt(parent, Qt::transparent, false), m_button(new QPushButton(this)),
      m_label(new QLabel(this)), m_menu(new PrintModeMenu(m_button)) {
    m_button->setFixedSize(40, 40);
    // Lets eventFilter see the popup's resize events, so a popup that changes height is placed
    // again.
    m_menu->installEventFilter(this);
    setupLayout();
    connectEvent();
    updateModeInfo();
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

PrintModeWgt::~PrintModeWgt() {
    // Deleting a QObject detaches it from any parent first, so the popup is freed exactly once,
    // here.
    delete m_menu;
}

void PrintModeWgt::setupLayout() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    layout->addWidget(m_label);
}

void PrintModeWgt::connectEvent() {
    connect(m_button, &QPushButton::clicked, this, &PrintModeWgt::onShowModeMenu);
    connect(GraphMgr::instance(), &GraphMgr::frameModeChanged, this, &PrintModeWgt::updateModeInfo);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::machineIdChanged, this, &PrintModeWgt::updateModeInfo);
    connect(ui, &UiStateMgr::nozzleSizeChanged, this, &PrintModeWgt::updateModeInfo);
    // The label takes the new font only once the application's sheet has
    // been applied, so the size follows a turn of the event loop later.
    connect(ui, &UiStateMgr::fontSizeChanged, this, &OverlayBaseWgt::adjustSize,
            Qt::QueuedConnection);
    // The lambda drops the signal's QObject argument, which onUiThemeTypeChanged does not take.
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme, QObject*) { onUiThemeTypeChanged(theme); });
}

void PrintModeWgt::updateModeInfo() {
    UiStateMgr* ui = UiStateMgr::instance();
    const DatMachine* machine = ui->machine();
    m_label->setText(printModeText(machine ? machine->name : QString(), ui->nozzleSize(),
                                   GraphMgr::instance()->getFrameMode()));
    adjustSize();
}

void PrintModeWgt::onUiThemeTypeChanged(int themeType) {
    if (themeType != 0) {
        m_button->setStyleSheet(StyleSheetMgr::buttonImg(
            ":/menu-nozzleDark", ":/menu-nozzleHoverDark", ":/menu-nozzlePressDark"));
        m_label->setStyleSheet("color: white;");
    } else {
        m_button->setStyleSheet(StyleSheetMgr::buttonImg(
            ":/menu-nozzleLight", ":/menu-nozzleHoverLight", ":/menu-nozzlePressLight"));
        m_label->setStyleSheet("color: #333333;");
    }
}

void PrintModeWgt::onShowModeMenu() {
    if (m_menu->isVisible()) {
        return;
    }
    // The popup is shown before it is placed, so the height placeModeMenu reads is the laid-out
    // one.
    m_menu->show();
    placeModeMenu();
}

// The menu opens upwards: its box starts at this widget's left edge and the
// tip of its arrow sits over the button's middle, 10 px above this widget.
void PrintModeWgt::placeModeMenu() {
    const int s = m_menu->shadowRadius();
    // Example: radius 10, height 200, this widget at global (100, 500). The popup moves to (90,
    // 300), so its 10 px shadow margin puts the box at x 100 with its bottom at y 490, 10 px above
    // this widget.
    const QPoint corner = mapToGlobal(QPoint(0, 2 * s - m_menu->height() - 10));
    m_menu->move(corner - QPoint(s, s));
}

bool PrintModeWgt::eventFilter(QObject* obj, QEvent* event) {
    if (obj == m_menu && event->type() == QEvent::Resize) {
        placeModeMenu();
    }
    return OverlayBaseWgt::eventFilter(obj, event);
}

void PrintModeWgt::moveEvent(QMoveEvent* event) {
    if (m_menu->isVisible()) {
        placeModeMenu();
    }
    OverlayBaseWgt::moveEvent(event);
}

void PrintModeWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        updateModeInfo();
    }
    OverlayBaseWgt::changeEvent(event);
}
