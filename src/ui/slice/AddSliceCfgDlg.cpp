/*
 * Builds the dialogs that ask for one entry of a per-layer list. Each subclass constructor adds
 * its rows, in display order, then calls finishLayout once to append the buttons and set the
 * texts. exec stores a copy of the caller's list; OK runs the subclass's checkEntry against that
 * copy and accepts only on true. The caller reads the boxes through getCfg once exec returns
 * Accepted.
 */
#include "src/ui/slice/AddSliceCfgDlg.h"

#include "src/back/TextMgr.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/PendingEdit.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Upper bounds of the layer boxes and the value box; layer boxes start at 1.
constexpr int kMaxLayer = 10000;
constexpr double kMaxValue = 10000;

} // namespace

AddSliceCfgDlg::AddSliceCfgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    m_grid = new QGridLayout;
    m_grid->setSpacing(16);
    m_okBtn = new QPushButton(this);
    MainAction::set(m_okBtn);
    m_cancelBtn = new QPushButton(this);
    PendingEdit::setDropsEdit(m_cancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &AddSliceCfgDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Puts a label and a whole-number box in the next grid row and keeps the label with its text id,
// so translate can set the label again on a language change.
QSpinBox* AddSliceCfgDlg::addLayerRow(TextId label) {
    auto* lbl = new QLabel(this);
    auto* box = new IntNumberBox(this);
    box->setRange(1, kMaxLayer);
    // m_rows is shared with addValueRow, so the call order alone sets the row order: two layer
    // rows, then a value row, take rows 0, 1 and 2.
    const int row = m_rows++;
    m_grid->addWidget(lbl, row, 0);
    m_grid->addWidget(box, row, 1);
    m_layerRows.push_back({lbl, label});
    return box;
}

// The value label gets no TextMgr text here or in translate; its text comes only from
// setValueText.
void AddSliceCfgDlg::addValueRow() {
    m_valueLbl = new QLabel(this);
    m_valueBox = new DblNumberBox(this);
    m_valueBox->setRange(0, kMaxValue);
    const int row = m_rows++;
    m_grid->addWidget(m_valueLbl, row, 0);
    m_grid->addWidget(m_valueBox, row, 1);
}

void AddSliceCfgDlg::finishLayout() {
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addStretch(1);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    layout->addLayout(m_grid);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sets the texts of every row added so far; a row added after this call stays blank until the
    // next language change.
    translate();
}

void AddSliceCfgDlg::initValueData(double value, int decimals, const QString& unit) {
    if (!m_valueBox) {
        return;
    }
    // Range and decimals are set before the value, because the box clamps the value to its range
    // and rounds it to its decimals; setting the range again also undoes a narrower range set
    // earlier.
    m_valueBox->setRange(0, kMaxValue);
    m_valueBox->setDecimals(decimals);
    m_valueBox->setValue(value);
    m_valueBox->setSuffix(unit);
}

void AddSliceCfgDlg::setValueText(const QString& text) {
    if (m_valueLbl) {
        m_valueLbl->setText(text);
    }
}

void AddSliceCfgDlg::translate() {
    for (const LayerRow& row : m_layerRows) {
        row.label->setText(TextMgr::get(row.text));
    }
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
}

void AddSliceCfgDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(event);
}

void AddSliceCfgDlg::onOk() {
    if (checkEntry()) {
        accept();
    }
}

// ---- ranges

AddSliceRangeCfgDlg::AddSliceRangeCfgDlg(QWidget* parent) : AddSliceCfgDlg(parent) {
    m_firstBox = addLayerRow(TextId::SetStartLayer);
    m_lastBox = addLayerRow(TextId::SetEndLayer);
    addValueRow();
    finishLayout();
}

int AddSliceRangeCfgDlg::exec(const SliceRangeCfgs& cfgs) {
    // checkEntry compares against this copy of the list, taken at each opening.
    m_cfgs = cfgs;
    return QDialog::exec();
}

void AddSliceRangeCfgDlg::getCfg(int& first, int& last, float& value) const {
    first = m_firstBox->value();
    last = m_lastBox->value();
    value = float(valueBox()->value());
}

bool AddSliceRangeCfgDlg::checkEntry() {
    const int first = m_firstBox->value();
    const int last = m_lastBox->value();
    if (first > last) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgValueStartLayerNeed));
        return false;
    }
    // Ranges include both ends, so two ranges overlap when each starts no later than the other
    // ends. With 10 to 20 in the list, 15 to 30 and 20 to 25 are refused, and 21 to 30 is
    // accepted.
    const bool overlaps = std::any_of(m_cfgs.begin(), m_cfgs.end(), [&](const SliceRangeCfg& r) {
        return r.last >= first && r.first <= last;
    });
    if (overlaps) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgSettingCurrentLayerRepeats));
        return false;
    }
    return true;
}

// ---- points

AddSlicePointCfgDlg::AddSlicePointCfgDlg(QWidget* parent) : AddSliceCfgDlg(parent) {
    m_layerBox = addLayerRow(TextId::SetLayer);
    addValueRow();
    finishLayout();
}

int AddSlicePointCfgDlg::exec(const LayerIdxValues& cfgs) {
    m_cfgs = cfgs;
    return QDialog::exec();
}

void AddSlicePointCfgDlg::getCfg(int& layer, float& value) const {
    layer = m_layerBox->value();
    value = float(valueBox()->value());
}

bool AddSlicePointCfgDlg::checkEntry() {
    const int layer = m_layerBox->value();
    // Only the layer counts: an existing entry for that layer refuses the new one, whatever its
    // value.
    const bool taken =
        std::any_of(m_cfgs.begin(), m_cfgs.end(),
                    [layer](const std::pair<int, float>& p) { return p.first == layer; });
    if (taken) {
        MsgBox::information(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgCurrentLayerDataSet));
        return false;
    }
    return true;
}

// ---- bare layers

AddSliceRawPointCfgDlg::AddSliceRawPointCfgDlg(QWidget* parent) : AddSliceCfgDlg(parent) {
    m_layerBox = addLayerRow(TextId::SetLayer);
    finishLayout();
}

int AddSliceRawPointCfgDlg::exec(const LayerIdxs& cfgs) {
    m_cfgs = cfgs;
    return QDialog::exec();
}

void AddSliceRawPointCfgDlg::getCfg(int& layer) const {
    layer = m_layerBox->value();
}

bool AddSliceRawPointCfgDlg::checkEntry() {
    const int layer = m_layerBox->value();
    if (std::find(m_cfgs.begin(), m_cfgs.end(), layer) != m_cfgs.end()) {
        MsgBox::information(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgCurrentLayerDataSet));
        return false;
    }
    return true;
}
