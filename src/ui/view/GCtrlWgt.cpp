/*
 * Runs a bar of four buttons over the 3-D view (slice, preview, save and print) split by thin
 * separators. updateEnabled sets every button's enabled state; it runs at construction, on a
 * loaded G-code, on a change of slicing result and on a mode change. Save and print go through
 * runWhenIdle, which holds them while a task or an upload runs. Each printer step is a GCtrlRoad
 * callback, so the bar decides only when to ask. Text and mode changes re-size the buttons through
 * a queued adjustWgtsSize.
 */
#include "src/ui/view/GCtrlWgt.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/view/SliceBtn.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

// Shared by the slice button and the icon buttons so the bar is even.
constexpr int kButtonHeight = 40;

// roundLeft fills the first two corner flags and roundRight the last two; the bar uses it only
// with the left corners square.
OverlayIconBtn* makeButton(const GCtrlWgt::Icons& icons, bool roundLeft, bool roundRight) {
    auto* button = new OverlayIconBtn(icons.normal, icons.pressed, icons.disabled, roundLeft,
                                      roundLeft, roundRight, roundRight);
    button->setFixedHeight(kButtonHeight);
    return button;
}

QWidget* makeSeparator() {
    auto* separator = new QWidget;
    separator->setFixedSize(1, 30);
    return separator;
}

void setIcons(OverlayIconBtn* button, const GCtrlWgt::Icons& icons) {
    button->setIcons(icons.normal, icons.pressed, icons.disabled);
}

} // namespace

// Model mode shows the "ON" pictures; any other mode shows "OFF".
GCtrlWgt::Icons GCtrlWgt::previewIconsFor(int uiMode) {
    if (uiMode == UiModeModel) {
        return {":/gcode_previewON", ":/gcode_previewONPress", ":/gcode_previewONDisableLight"};
    }
    return {":/gcode_previewOFF", ":/gcode_previewOFFPress", ":/gcode_previewOFFDisableLight"};
}

// Only the disabled picture depends on the theme, and any theme other than light gets the dark
// one.
GCtrlWgt::Icons GCtrlWgt::saveIconsFor(int theme) {
    return {":/gcode_save", ":/gcode_savePress",
            theme != ThemeLight ? ":/gcode_saveDisableDark" : ":/gcode_saveDisableLight"};
}

GCtrlWgt::Icons GCtrlWgt::printIconsFor(int theme) {
    return {":/gcode_print", ":/gcode_printPress",
            theme != ThemeLight ? ":/gcode_printDisableDark" : ":/gcode_printDisableLight"};
}

// In G-code mode, a loaded file can be sent unless its name ends in .x3g in any case: "part.X3G"
// gives false, "part.gcode" true, and an empty name also gives true. Other modes follow
// canSendTmpGcode.
bool GCtrlWgt::sendable(int uiMode, const QString& gcodeFileName, bool canSendTmpGcode) {
    if (uiMode == UiModeGcode) {
        return !gcodeFileName.endsWith(".x3g", Qt::CaseInsensitive);
    }
    return canSendTmpGcode;
}

GCtrlWgt::GCtrlWgt(QWidget* parent, GCtrlRoad road)
    : OverlayBaseWgt(parent, Qt::transparent, false), m_road(std::move(road)) {
    m_sliceBtn = new SliceBtn(nullptr, false);
    m_sliceBtn->setFixedHeight(kButtonHeight);
    // Placeholder pictures; resetPreviewIcon and onUiThemeTypeChanged at the end of the
    // constructor set the real ones.
    m_previewBtn = makeButton(previewIconsFor(UiModeGcode), false, false);
    m_saveBtn = makeButton(saveIconsFor(ThemeLight), false, false);
    m_printBtn = makeButton(printIconsFor(ThemeLight), false, true);
    for (QWidget*& separator : m_separators) {
        separator = makeSeparator();
    }
    translate();
    setupLayout();
    connectEvent();
    translateUiModeRelated();
    resetPreviewIcon();
    updateEnabled();
    // Queued so the sizing runs once control is back in the event loop, after construction.
    QMetaObject::invokeMethod(this, "adjustWgtsSize", Qt::QueuedConnection);
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

void GCtrlWgt::translate() {
    m_saveBtn->setToolTip(TextMgr::get(TextId::GcodeSaveToLocal));
    m_printBtn->setToolTip(TextMgr::get(TextId::GcodeSendToPrinter));
    translateUiModeRelated();
}

void GCtrlWgt::translateUiModeRelated() {
    switch (UiStateMgr::instance()->uiMode()) {
    case UiModeModel:
        m_previewBtn->setText(TextMgr::get(TextId::GcodeSlicePreview));
        break;
    case UiModeGcode:
        m_previewBtn->setText(TextMgr::get(TextId::GcodeClosePreview));
        break;
    default:
        break; // the support and tower tools leave the bar as it was
    }
}

void GCtrlWgt::resetPreviewIcon() {
    const int mode = UiStateMgr::instance()->uiMode();
    // Other modes keep whatever picture the button has.
    if (mode == UiModeModel || mode == UiModeGcode) {
        setIcons(m_previewBtn, previewIconsFor(mode));
    }
}

void GCtrlWgt::setupLayout() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sliceBtn);
    layout->addWidget(m_separators[0]);
    layout->addWidget(m_previewBtn);
    layout->addWidget(m_separators[1]);
    layout->addWidget(m_saveBtn);
    layout->addWidget(m_separators[2]);
    layout->addWidget(m_printBtn);
}

void GCtrlWgt::connectEvent() {
    connect(m_previewBtn, &QPushButton::clicked, this, &GCtrlWgt::onPreviewBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &GCtrlWgt::onSaveLocalGcode);
    connect(m_printBtn, &QPushButton::clicked, this, &GCtrlWgt::onSendPrinterBtnClicked);
    connect(GraphMgr::instance(), &GraphMgr::gcodeLoaded, this, &GCtrlWgt::updateEnabled);
    m_road.watchResult(this, [this] { updateEnabled(); });
    UiStateMgr* ui = UiStateMgr::instance();
    // Queued so the buttons re-size after the font change has reached them.
    connect(ui, &UiStateMgr::fontSizeChanged, this, &GCtrlWgt::adjustWgtsSize,
            Qt::QueuedConnection);
    connect(ui, &UiStateMgr::uiModeChanged, this, &GCtrlWgt::onUiModeChanged);
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int themeType) { onUiThemeTypeChanged(themeType); });
}

void GCtrlWgt::updateEnabled() {
    const int mode = UiStateMgr::instance()->uiMode();
    // Outside G-code mode the name stays empty and canSend is asked. In G-code mode,
    // canSendTmpGcode is never called and canSend is false.
    const QString loaded =
        mode == UiModeGcode ? GraphMgr::instance()->getGcodeFileName() : QString();
    const bool canSend = mode != UiModeGcode && m_road.canSendTmpGcode();
    const bool valid = m_road.tmpGcodeValid();
    // Slice and save follow the temporary result in every mode; print follows sendable.
    m_sliceBtn->setEnabled(valid);
    m_saveBtn->setEnabled(valid);
    m_printBtn->setEnabled(sendable(mode, loaded, canSend));
}

void GCtrlWgt::onUiModeChanged() {
    translateUiModeRelated();
    resetPreviewIcon();
    updateEnabled();
    QMetaObject::invokeMethod(this, "adjustWgtsSize", Qt::QueuedConnection);
}

void GCtrlWgt::onUiThemeTypeChanged(int themeType) {
    const bool dark = themeType != ThemeLight;
    // The dark theme draws the base background white; update() repaints with the new colour.
    m_backgroundColor.setNamedColor(dark ? "white" : "#595959");
    update();
    setIcons(m_saveBtn, saveIconsFor(themeType));
    setIcons(m_printBtn, printIconsFor(themeType));
    const QString sheet = dark ? "background-color:#e6e6e6;" : "background-color:#4d4d4d;";
    for (QWidget* separator : m_separators) {
        separator->setStyleSheet(sheet);
    }
}

void GCtrlWgt::adjustWgtsSize() {
    m_sliceBtn->adjustSize();
    m_previewBtn->adjustSize();
    m_saveBtn->adjustSize();
    m_printBtn->adjustSize();
    // The children re-size first so the bar's own adjustSize sees their new hints.
    adjustSize();
}

void GCtrlWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        QMetaObject::invokeMethod(this, "adjustWgtsSize", Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

void GCtrlWgt::runWhenIdle(const char* key, CommandRefusal::Chosen chosen,
                           std::function<void()> command) {
    // An upload to printers holds these back as a task does: they follow
    // once both have ended.
    CommandRefusal::runWhenIdle(
        MainWndAid::instance()->mainWnd, key, std::move(chosen), std::move(command),
        [this] { return m_road.uploadBusy(); }, this);
}

void GCtrlWgt::onPreviewBtnClicked() {
    // Outside model mode the button leads back to model mode; in model mode it loads the temporary
    // G-code for preview.
    if (UiStateMgr::instance()->uiMode() != UiModeModel) {
        UiStateMgr::instance()->setUiMode(UiModeModel, this);
        return;
    }
    m_road.loadTmpGcode();
}

CommandRefusal::Chosen GCtrlWgt::offeredJob(TextId name) {
    // Held, a save or a send is for the job the bar offered at the press. An
    // edit that ran meanwhile (a load, supports made) took that job away: the
    // command is given up aloud rather than dropped unsaid.
    if (!m_road.tmpGcodeValid()) {
        return CommandRefusal::Chosen{{}, name};
    }
    // asLongAs re-checks that the result is still valid when the held command would run.
    return CommandRefusal::asLongAs(name, [this] { return m_road.tmpGcodeValid(); });
}

void GCtrlWgt::onSaveLocalGcode() {
    runWhenIdle("export job", offeredJob(TextId::GcodeSaveToLocal),
                [this] { m_road.exportTmpGcode(); });
}

void GCtrlWgt::onSendPrinterBtnClicked() {
    runWhenIdle("send job", offeredJob(TextId::GcodeSendToPrinter), [this] { sendToPrinter(); });
}

void GCtrlWgt::sendToPrinter() {
    // Each step stops the send if it fails. execMultiCtrl runs before startPrint, and the
    // connection is read only after it.
    if (!m_road.checkAndSetCurrent() || !m_road.checkGcodePrintable()) {
        return;
    }
    QString path;
    QString name;
    if (!m_road.getGcodeSendName(path, name, MainWndAid::instance()->mainWnd)) {
        return;
    }
    m_road.execMultiCtrl();
    m_road.startPrint(path, name, m_road.currentConnection());
}
