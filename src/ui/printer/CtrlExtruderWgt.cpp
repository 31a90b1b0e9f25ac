/*
 * Builds the extruder motor panel: a speed box in revolutions per minute, a list of durations, and
 * forward, reverse and stop buttons that all share one slot. A forward or reverse click turns the
 * speed and the chosen duration into one ComJog through rollMove and sends it to the current
 * printer with PrinterCmd::sendCurrent. Stop sends ComStopJog instead. Texts come from translate,
 * at construction and again on every language change.
 */
#include "src/ui/printer/CtrlExtruderWgt.h"

#include "src/back/TextMgr.h"
#include "src/printer/ComCmds.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/printer/ComJog.h"
#include "src/ui/printer/PrinterCmd.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// One entry of the duration list: the shown text and the same time in minutes, which becomes the
// combo item's data.
struct Duration {
    const char* text;
    double minutes;
};
const Duration kDurations[] = {{"1s", 1.0 / 60},   {"2s", 2.0 / 60}, {"5s", 5.0 / 60},
                               {"10s", 10.0 / 60}, {"30s", 0.5},     {"60s", 1.0},
                               {"300s", 5.0}};
// Index into kDurations, so the list starts on its third entry.
const int kDefaultDuration = 2; // "5s"

} // namespace

CtrlExtruderWgt::CtrlExtruderWgt()
    : m_speedLbl(new QLabel), m_speed(new DblNumberBox), m_durationLbl(new QLabel),
      m_duration(new ComboBox), m_controlsLbl(new QLabel), m_forward(new QPushButton),
      m_reverse(new QPushButton), m_stop(new QPushButton) {
    // initialize fills the boxes, translate names the labels and buttons, and setupLayout places
    // them. Signals are connected last, so setting the starting values fires no roll.
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void CtrlExtruderWgt::rollMove(double rpm, float minutes, bool forward, float& e, float& f) {
    // The feed rate is the motor speed times the millimetres per revolution, and the length is
    // that rate times the time, so the move lasts the chosen duration. Example: 5 rpm for 5s (1/12
    // min) gives f = 5·kMmPerRev mm/min and e = f/12 mm. Reverse negates e only.
    f = static_cast<float>(rpm * kMmPerRev);
    e = forward ? minutes * f : -minutes * f;
}

void CtrlExtruderWgt::initialize() {
    // Speeds outside 2 to 10 rpm cannot be entered; the box starts at 5.
    m_speed->setRange(2, 10);
    m_speed->setValue(5);
    for (const Duration& d : kDurations)
        m_duration->addItem(QLatin1String(d.text), d.minutes);
    m_duration->setCurrentIndex(kDefaultDuration);
}

void CtrlExtruderWgt::translate() {
    m_speedLbl->setText(TextMgr::get(TextId::CtrlMotorSpeedRPM));
    m_durationLbl->setText(TextMgr::get(TextId::CtrlExtrudeDuration));
    m_controlsLbl->setText(TextMgr::get(TextId::CtrlMotorControls));
    m_forward->setText(TextMgr::get(TextId::ToolForwardRoll));
    m_reverse->setText(TextMgr::get(TextId::ToolReverseRoll));
    m_stop->setText(TextMgr::get(TextId::ToolStop));
}

void CtrlExtruderWgt::setupLayout() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_speedLbl, 0, 0);
    grid->addWidget(m_speed, 0, 1);
    grid->addWidget(m_durationLbl, 1, 0);
    grid->addWidget(m_duration, 1, 1);
    grid->addWidget(m_controlsLbl, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_forward);
    buttons->addWidget(m_reverse);
    buttons->addWidget(m_stop);
    grid->addLayout(buttons, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
}

void CtrlExtruderWgt::connectEvent() {
    // One slot for all three buttons; onRoll uses sender() to tell them apart.
    for (QPushButton* b : {m_forward, m_reverse, m_stop})
        connect(b, &QPushButton::clicked, this, &CtrlExtruderWgt::onRoll);
}

void CtrlExtruderWgt::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(e);
}

void CtrlExtruderWgt::onRoll() {
    // Stop needs no speed or duration, so it returns before a ComJog is built.
    if (sender() == m_stop) {
        PrinterCmd::sendCurrent(this, new ComStopJog);
        return;
    }
    auto* jog = new ComJog;
    // The duration comes from the selected item's data in minutes, not from its text.
    rollMove(m_speed->value(), m_duration->currentData().toFloat(), sender() == m_forward, jog->e,
             jog->f);
    PrinterCmd::sendCurrent(this, jog);
}
