/*
 * Builds one settings page from its row table and keeps it in step with the machine, the nozzle,
 * the profile and the language. The constructor turns each row definition into a SliceCfgRow
 * (label, control, optional reset mark), gives every definition its own grid row, sets the texts
 * and ties per-cent lists to their base number box. applyMachine and applyNozzle recompute ranges
 * and validity. loadProfile, getSliceProfile and setMarkReference move values between a
 * SliceProfile and the controls through RowIo, which picks the conversion from the type of the
 * key's member. translate has to run after every change of m_flags, because the label wording and
 * the texts of rebuilt choices depend on it.
 */
#include "src/ui/slice/SliceCfgPage.h"

#include "src/back/DatMachine.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgResetBtn.h"
#include "src/ui/slice/SlicePointCfgWgt.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/slice/SliceRawPointCfgWgt.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

namespace {

// In pixels: the width of the indent column on non-Printer pages, the width of the gap column, the
// minimum height of a labelled list's top-aligned label, and the fixed height of a spacer row.
constexpr int kIndentWidth = 60;
constexpr int kGapWidth = 14;
constexpr int kListLabelHeight = 32;
constexpr int kSpacerHeight = 8;

// The upper end of a bound for a machine and nozzle; `fallback` before any
// machine is applied.
float boundUpper(ProfileBound bound, float fallback, const DatMachine* machine, float nozzle) {
    // Fixed and None bounds ignore the machine and keep `fallback`. For any other bound, a
    // throwaway key that carries only the bound, with `fallback` as its high end, lets the key's
    // own upper() decide.
    if (!machine || bound == ProfileBound::Fixed || bound == ProfileBound::None) {
        return fallback;
    }
    SliceProfileKey probe{};
    probe.bound = bound;
    probe.high = fallback;
    return probe.upper(*machine, nozzle);
}

// A keyed row's value moved between its control and its key, one overload
// per kind of member.
struct RowIo {
    const SliceCfgRow& row;

    // Fraction keys are shown as per cent: a stored 0.25 reads 25 in the box, and a box holding 25
    // is written back as 0.25.
    float scale() const { return row.key->kind == ProfileKind::Fraction ? 100.0f : 1.0f; }
    QDoubleSpinBox* box() const { return qobject_cast<QDoubleSpinBox*>(row.control); }
    QComboBox* choice() const { return qobject_cast<QComboBox*>(row.control); }

    // The value a mark compares the row with: what `show` would put in.
    void refer(float value) const { row.mark->setVal(QVariant(value * scale())); }
    // Behind a number box an int key is referred to as a float, like the box's value. Behind a
    // choice it stays an int, like the item data, so the reference has the type that the control
    // shows.
    void refer(int value) const {
        row.mark->setVal(choice() ? QVariant(value) : QVariant(float(value)));
    }
    void refer(bool value) const { row.mark->setVal(QVariant(value)); }
    void refer(const SliceRangeCfgs& value) const { row.mark->setVal(value); }
    // Any other member type, such as LayerIdxValues and LayerIdxs, leaves the mark's reference
    // untouched. show and read have no such catch-all, so each type the key's member can point to
    // must fit one of their overloads.
    template <typename Other>
    void refer(const Other&) const {}

    void show(float value) const {
        if (QDoubleSpinBox* b = box()) {
            b->setValue(double(value * scale()));
        }
    }
    // A choice selects the item whose data equals the value; a number box takes the value
    // unscaled.
    void show(int value) const {
        if (QComboBox* c = choice()) {
            Utils::setCmbCurrentData(*c, value);
        } else if (QDoubleSpinBox* b = box()) {
            b->setValue(value);
        }
    }
    // A bool row is either a check box or a choice whose item data are bools (see boolItems in
    // makeControl).
    void show(bool value) const {
        if (auto* check = qobject_cast<QCheckBox*>(row.control)) {
            check->setChecked(value);
        } else if (QComboBox* c = choice()) {
            Utils::setCmbCurrentData(*c, value);
        }
    }
    void show(const SliceRangeCfgs& value) const {
        if (auto* list = qobject_cast<SliceRangeCfgWgt*>(row.control)) {
            list->setCfg(value);
        }
    }
    void show(const LayerIdxValues& value) const {
        if (auto* list = qobject_cast<SlicePointCfgWgt*>(row.control)) {
            list->setCfg(value);
        }
    }
    void show(const LayerIdxs& value) const {
        if (auto* list = qobject_cast<SliceRawPointCfgWgt*>(row.control)) {
            list->setCfg(value);
        }
    }

    // A choice without a current item leaves the key as it is.
    void read(float& value) const {
        if (const QDoubleSpinBox* b = box()) {
            value = float(b->value()) / scale();
        }
    }
    void read(int& value) const {
        if (const QComboBox* c = choice()) {
            if (c->currentIndex() >= 0) {
                value = c->currentData().toInt();
            }
        } else if (const QDoubleSpinBox* b = box()) {
            // Rounds to the nearest integer: a box holding 2.6 writes 3.
            value = int(std::lround(b->value()));
        }
    }
    void read(bool& value) const {
        if (auto* check = qobject_cast<QCheckBox*>(row.control)) {
            value = check->isChecked();
        } else if (const QComboBox* c = choice()) {
            if (c->currentIndex() >= 0) {
                value = c->currentData().toBool();
            }
        }
    }
    void read(SliceRangeCfgs& value) const {
        if (auto* list = qobject_cast<SliceRangeCfgWgt*>(row.control)) {
            list->getCfg(value);
        }
    }
    void read(LayerIdxValues& value) const {
        if (auto* list = qobject_cast<SlicePointCfgWgt*>(row.control)) {
            list->getCfg(value);
        }
    }
    void read(LayerIdxs& value) const {
        if (auto* list = qobject_cast<SliceRawPointCfgWgt*>(row.control)) {
            list->getCfg(value);
        }
    }
};

} // namespace

// Any index other than 0 or 1 gets the largest limit, and every wrap other than Wide gets the
// narrow limits. Example: a Narrow row at index 1 wraps past 240 px.
int cfgWrapLimit(CfgWrap wrap, int fontSize) {
    if (wrap == CfgWrap::Wide) {
        return fontSize == 0 ? 250 : fontSize == 1 ? 300 : 400;
    }
    return fontSize == 0 ? 200 : fontSize == 1 ? 240 : 320;
}

int cfgTextWidth(const QFontMetrics& metrics, const QString& text) {
    // A glyph can ink past the pen's final position. boundingRect's right edge is the last inked
    // pixel, so adding 1 turns it into a width.
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

SliceCfgPage::SliceCfgPage(CfgPage page, QWidget* host)
    : QWidget(nullptr), m_page(page), m_printer(page == CfgPage::Printer) {
    // The order matters. layoutRows places the widgets that build made, translate needs the labels
    // and choice items in place, and followListBases looks up base rows, which exist only once
    // every row is built.
    build(host);
    layoutRows();
    translate();
    followListBases();
}

const SliceCfgRow* SliceCfgPage::listBase(const SliceCfgRowDef& def) const {
    // Only a base whose control is a number box counts, because listLow and the slot in
    // followListBases read its value as a QDoubleSpinBox.
    const SliceCfgRow* base = def.listPercentOf ? rowOf(def.listPercentOf) : nullptr;
    return base && qobject_cast<const QDoubleSpinBox*>(base->control) ? base : nullptr;
}

void SliceCfgPage::followListBases() {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const SliceCfgRow* base = listBase(*m_rows[i].def);
        if (!base) {
            continue;
        }
        // The slot captures the row index and re-reads the row on each change; m_rows never grows
        // after build, so the index keeps naming the same row.
        connect(static_cast<QDoubleSpinBox*>(base->control),
                QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this, i] {
                    auto* list = static_cast<SliceValueCfgWgt*>(m_rows[i].control);
                    if (const AddSliceCfgDlg* dlg = list->addDialog()) {
                        // Only the lower end follows the base; the upper end stays at the add
                        // dialog's current value-box maximum. Once the host has deleted the add
                        // dialog, changes of the base are ignored.
                        list->setValueRange(listLow(m_rows[i]), dlg->valueBox()->maximum());
                    }
                });
    }
}

float SliceCfgPage::listLow(const SliceCfgRow& row) const {
    const SliceCfgRowDef& def = *row.def;
    const SliceCfgRow* base = listBase(def);
    if (!base) {
        return def.listLow;
    }
    // For a Fraction key the base's box shows per cent, so its value is divided back into the
    // key's unit before cfgListLow sees it: a box showing 40 passes 0.4.
    const float scale = base->key && base->key->kind == ProfileKind::Fraction ? 100.0f : 1.0f;
    const auto* box = static_cast<const QDoubleSpinBox*>(base->control);
    return cfgListLow(def, float(box->value()) / scale);
}

void SliceCfgPage::build(QWidget* host) {
    const std::vector<SliceCfgRowDef>& defs = sliceCfgRows(m_page);
    // m_rows does not grow after this loop, so the row pointers handed out by rowOf and listBase
    // stay valid for the page's whole life.
    m_rows.reserve(defs.size());
    for (const SliceCfgRowDef& def : defs) {
        SliceCfgRow row;
        row.def = &def;
        row.key = def.key ? findSliceProfileKey(QString::fromLatin1(def.key)) : nullptr;
        // ListOwnRow lists and spacers get no label. Labels are made without a parent; adding them
        // to the page's grid in layoutRows makes the page their parent.
        if (def.place != CfgPlace::ListOwnRow && def.ctrl != CfgCtrl::Spacer) {
            row.label = new QLabel;
        }
        row.control = makeControl(row, host);
        // A title has no control, so it never gets a mark, even when the table marks it.
        if (def.marked && row.control) {
            row.mark = new SliceCfgResetBtn(row.control);
        }
        m_rows.push_back(row);
    }
}

QWidget* SliceCfgPage::makeControl(SliceCfgRow& row, QWidget* host) {
    const SliceCfgRowDef& def = *row.def;
    switch (def.ctrl) {
    case CfgCtrl::Title:
        return nullptr;
    case CfgCtrl::Number: {
        auto* box = new DblNumberBox;
        box->setDecimals(def.decimals);
        box->setSingleStep(def.step);
        box->setSuffix(QString::fromUtf8(def.unit));
        box->setEnabled(!def.display);
        // setRange reads row.control, so it has to be set before the call. Without a machine, the
        // range comes from the table or from the key's before-machine upper end.
        row.control = box;
        setRange(row, nullptr, 0);
        return box;
    }
    case CfgCtrl::Choice: {
        auto* choice = new ComboBox;
        for (const CfgItem& item : def.items) {
            // Items start without text; translate fills it in by matching each item's data against
            // the table's items.
            choice->addItem(QString(),
                            def.boolItems ? QVariant(item.value != 0) : QVariant(item.value));
        }
        return choice;
    }
    case CfgCtrl::Check:
        return new QCheckBox;
    case CfgCtrl::RangeList:
    case CfgCtrl::PointList: {
        SliceValueCfgWgt* list = def.ctrl == CfgCtrl::RangeList
                                     ? static_cast<SliceValueCfgWgt*>(new SliceRangeCfgWgt(host))
                                     : new SlicePointCfgWgt(host);
        // initValueData resets the value range, so it must come before setValueRange.
        list->initValueData(def.listValue, def.decimals, QString::fromUtf8(def.unit));
        list->setValueRange(def.listLow, def.listHigh);
        return list;
    }
    case CfgCtrl::LayerList:
        return new SliceRawPointCfgWgt(host);
    case CfgCtrl::Spacer: {
        auto* spacer = new QWidget;
        spacer->setFixedHeight(kSpacerHeight);
        return spacer;
    }
    }
    return nullptr;
}

void SliceCfgPage::layoutRows() {
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(0);
    // The Printer grid uses label 0, gap 1, mark 2 and control 3. The other pages put an indent
    // column 0 in front and shift each of these by one, as labelColumn, markColumn and
    // controlColumn return.
    if (m_printer) {
        m_grid->setColumnMinimumWidth(1, kGapWidth);
    } else {
        m_grid->setColumnMinimumWidth(0, kIndentWidth);
        m_grid->setColumnMinimumWidth(2, kGapWidth);
    }
    m_grid->setColumnStretch(controlColumn(), 1);
    int r = 0;
    for (SliceCfgRow& row : m_rows) {
        const SliceCfgRowDef& def = *row.def;
        // Titles, including titles that carry a control, span columns 0 and 1: the indent and
        // label columns on most pages, the label and gap columns on the Printer page.
        if (def.ctrl == CfgCtrl::Title || def.place == CfgPlace::TitleWithControl) {
            m_grid->addWidget(row.label, r, 0, 1, 2);
        } else if (def.place == CfgPlace::LabelledList) {
            row.label->setMinimumHeight(kListLabelHeight);
            m_grid->addWidget(row.label, r, labelColumn(), Qt::AlignTop);
        } else if (row.label) {
            m_grid->addWidget(row.label, r, labelColumn());
        }
        if (row.mark) {
            m_grid->addWidget(row.mark, r, markColumn());
        }
        // A spacer sits in column 0 only and adds just its fixed height to the grid row.
        if (def.ctrl == CfgCtrl::Spacer) {
            m_grid->addWidget(row.control, r, 0);
        } else if (row.control) {
            m_grid->addWidget(row.control, r, controlColumn());
        }
        // Every definition takes one grid row, titles and spacers included, so grid row r holds
        // m_rows[r] until shiftRows moves everything.
        ++r;
    }
}

void SliceCfgPage::shiftRows(int count) {
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> placed;
    // Items are taken from the highest index down, so the index that getItemPosition reads is the
    // one takeAt removes. Re-adding them in reverse restores the original item order. Example:
    // with count 2, an item at row 0, column 3 comes back at row 2, column 3, with its spans and
    // alignment.
    while (m_grid->count() > 0) {
        Placed p{};
        m_grid->getItemPosition(m_grid->count() - 1, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = m_grid->takeAt(m_grid->count() - 1);
        placed.push_back(p);
    }
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        m_grid->addItem(it->item, it->row + count, it->column, it->rowSpan, it->columnSpan,
                        it->item->alignment());
    }
}

const SliceCfgRow* SliceCfgPage::rowOf(const char* key) const {
    for (const SliceCfgRow& row : m_rows) {
        // A linear search in table order in which the first match wins; rows without a key are
        // skipped.
        if (row.def->key && std::strcmp(row.def->key, key) == 0) {
            return &row;
        }
    }
    return nullptr;
}

void SliceCfgPage::setRange(const SliceCfgRow& row, const DatMachine* machine, float nozzle) {
    const SliceCfgRowDef& def = *row.def;
    if (auto* box = qobject_cast<QDoubleSpinBox*>(row.control)) {
        // Unkeyed rows, and keys without a range, take the table's fixed low and high.
        if (!row.key || !row.key->hasRange()) {
            box->setRange(double(def.low), double(def.high));
            return;
        }
        const float scale = row.key->kind == ProfileKind::Fraction ? 100.0f : 1.0f;
        const bool fixed = row.key->bound == ProfileBound::Fixed;
        // Before any machine, a key whose bound is not Fixed tops out at the table's
        // highBeforeMachine. It is divided by scale here and multiplied back below, so it is given
        // in the unit the box shows. Example: a Fraction key with low 0.1 and an upper end of 0.9
        // gives the box a range of 10 to 90.
        const float upper = !machine && !fixed
                                ? def.highBeforeMachine / scale
                                : boundUpper(row.key->bound, row.key->high, machine, nozzle);
        box->setRange(double(row.key->low * scale), double(upper * scale));
    } else if (def.ctrl == CfgCtrl::RangeList || def.ctrl == CfgCtrl::PointList) {
        auto* list = static_cast<SliceValueCfgWgt*>(row.control);
        // The list's lower end comes from listLow, which follows a per-cent base row when there is
        // one; its upper end comes from the list's own bound.
        list->setValueRange(listLow(row), boundUpper(def.listBound, def.listHigh, machine, nozzle));
    }
}

void SliceCfgPage::showMachineValue(const SliceCfgRow& row, const DatMachine& machine) {
    auto* box = qobject_cast<QDoubleSpinBox*>(row.control);
    float value = 0;
    switch (row.def->shows) {
    case CfgShows::Nothing:
        return;
    case CfgShows::MarginX0:
        value = machine.seqMarginX[0];
        break;
    case CfgShows::MarginY0:
        value = machine.seqMarginY[0];
        break;
    case CfgShows::MarginX1:
        value = machine.seqMarginX[1];
        break;
    case CfgShows::MarginY1:
        value = machine.seqMarginY[1];
        break;
    case CfgShows::Gantry:
        value = machine.gantryHeight;
        break;
    }
    // A row naming a machine field whose control is not a number box is left unchanged.
    if (box) {
        box->setValue(double(value));
    }
}

void SliceCfgPage::setRowValid(const SliceCfgRow& row, bool valid) {
    // Rows that need pause or sequential support, and display-only rows, are only shown or hidden.
    // Their enabled state is left alone, so display rows stay disabled as makeControl made them.
    const unsigned showOnly = NeedPause | NeedSequential;
    for (QWidget* w : {static_cast<QWidget*>(row.label), row.control}) {
        if (w) {
            w->setVisible(valid);
        }
    }
    if (row.control && !(row.def->need & showOnly) && !row.def->display) {
        row.control->setEnabled(valid);
    }
    if (row.mark) {
        row.mark->setValid(valid);
    }
    // `row` must be an element of this page's m_rows, because the cast writes its valid flag in
    // place.
    const_cast<SliceCfgRow&>(row).valid = valid; // rows are this page's own
}

void SliceCfgPage::applyMachine(const DatMachine& machine, float nozzle) {
    // m_flags has to be set before the translate call at the end, which words the labels by it,
    // and before machineAllows is asked.
    m_flags = cfgMachineFlags(machine);
    for (const SliceCfgRow& row : m_rows) {
        setRange(row, &machine, nozzle);
        setRowValid(row, cfgMachineMeets(machine, row.def->need));
        showMachineValue(row, machine);
    }
    // The per-layer temperature lists offer what the machine heats.
    for (const SliceCfgRow& row : m_rows) {
        auto* choice = qobject_cast<QComboBox*>(row.control);
        if (!choice || row.def->label != TextId::SetControlModule) {
            continue;
        }
        const bool offered[] = {true, machine.dualExtruder, machine.heatedPlatform,
                                machine.heatedChamber};
        // Rebuilt without blocking signals: the first item, the right
        // extruder's list, is current afterwards.
        choice->clear();
        // Value 0 is always offered; 1, 2 and 3 depend on the machine's second extruder, heated
        // platform and heated chamber. Example: a single-extruder machine with only a heated
        // platform gets items 0 and 2.
        for (int value = 0; value < 4; ++value) {
            if (offered[value]) {
                choice->addItem(QString(), value);
            }
        }
    }
    // The new items stay without text until translate matches them to the table's items; translate
    // also rewords the labels for the new flags.
    translate();
}

void SliceCfgPage::applyNozzle(const DatMachine& machine, float nozzle) {
    for (const SliceCfgRow& row : m_rows) {
        // Only rows whose key is bound to the nozzle have their range set again.
        if (row.key && row.key->bound == ProfileBound::Nozzle) {
            setRange(row, &machine, nozzle);
        }
    }
}

void SliceCfgPage::loadProfile(const SliceProfile& profile) {
    for (const SliceCfgRow& row : m_rows) {
        if (row.key) {
            const RowIo io{row};
            // row.key->member is a variant of pointers to SliceProfile members; the visit calls
            // the RowIo overload for the member's type.
            std::visit([&](auto member) { io.show(profile.*member); }, row.key->member);
        }
    }
}

void SliceCfgPage::setMarkReference(const SliceCfgRow& row, const SliceProfile& profile) {
    if (row.key && row.mark) {
        const RowIo io{row};
        // Rows without a key or without a mark get no reference.
        std::visit([&](auto member) { io.refer(profile.*member); }, row.key->member);
    }
}

void SliceCfgPage::getSliceProfile(SliceProfile& profile) const {
    for (const SliceCfgRow& row : m_rows) {
        if (row.key) {
            const RowIo io{row};
            // Every keyed row is read, visible or not. read leaves the member untouched when the
            // control has nothing to give, such as a choice without a current item or a control of
            // another kind.
            std::visit([&](auto member) { io.read(profile.*member); }, row.key->member);
        }
    }
}

void SliceCfgPage::translate() {
    for (const SliceCfgRow& row : m_rows) {
        const SliceCfgRowDef& def = *row.def;
        if (row.label) {
            // Before any machine the pages read as for a machine with
            // everything: the machine update words them at once.
            const bool oneWording = (m_flags & def.labelFlag) != def.labelFlag;
            // The one-extruder wording applies when the last machine lacks any bit of labelFlag,
            // so a zero labelFlag never selects it. plainOne is a fixed UTF-8 text that is not
            // looked up in TextMgr, and it takes precedence over labelOne.
            if (def.plainOne && oneWording) {
                row.label->setText(QString::fromUtf8(def.plainOne));
            } else {
                const bool one = def.hasLabelOne && oneWording;
                row.label->setText(TextMgr::get(one ? def.labelOne : def.label));
            }
        }
        if (auto* choice = qobject_cast<QComboBox*>(row.control)) {
            // Items are matched by their data, so the items that applyMachine adds later get their
            // texts here too; an item whose data matches no table item keeps its text.
            for (int i = 0; i < choice->count(); ++i) {
                const QVariant data = choice->itemData(i);
                for (const CfgItem& item : def.items) {
                    if ((def.boolItems ? QVariant(item.value != 0) : QVariant(item.value)) ==
                        data) {
                        choice->setItemText(i, TextMgr::get(item.text));
                        if (item.hasTip) {
                            choice->setItemData(i, TextMgr::getRichIf(item.tip), Qt::ToolTipRole);
                        }
                    }
                }
            }
        }
        if (def.ctrl == CfgCtrl::RangeList || def.ctrl == CfgCtrl::PointList) {
            static_cast<SliceValueCfgWgt*>(row.control)
                ->setValueHeaderText(TextMgr::get(def.listHeader));
        }
        if (def.hasTip) {
            QString tip = TextMgr::get(def.tip);
            // tipArg replaces the tip's lowest-numbered placeholder with a fixed text.
            if (def.tipArg) {
                tip = tip.arg(QString::fromUtf8(def.tipArg));
            }
            if (row.control) {
                row.control->setToolTip(tip);
            }
            if (row.label && !def.tipOnControlOnly) {
                row.label->setToolTip(tip);
            }
        }
    }
}

void SliceCfgPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The text is set first because the wrapping measures the new label texts, at the font
        // size of the last wrapping.
        translate();
        updateLblsWordWarp(m_fontSize);
    }
    QWidget::changeEvent(event);
}

bool SliceCfgPage::event(QEvent* event) {
    // The layout has handled its request by now: its heights are current.
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        fitHeight();
    }
    return done;
}

void SliceCfgPage::fitHeight() {
    // Without wrapping labels the layout has no height-for-width and nothing to fit, and a zero
    // width gives no usable height.
    if (!m_grid || !m_grid->hasHeightForWidth() || width() <= 0) {
        return;
    }
    const int need = m_grid->totalHeightForWidth(width());
    // The page only grows here and never shrinks.
    if (need > height()) {
        resize(width(), need);
    }
}

void SliceCfgPage::updateLblsWordWarp(int fontSize) {
    m_fontSize = fontSize;
    for (const SliceCfgRow& row : m_rows) {
        if (!row.label) {
            continue;
        }
        QLabel* label = row.label;
        // Unwrapped rows drop any width limit that an earlier wrapping set.
        if (row.def->wrap == CfgWrap::None) {
            label->setWordWrap(false);
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
            continue;
        }
        const int limit = cfgWrapLimit(row.def->wrap, fontSize);
        // Example: a narrow label at font index 0 whose text needs 230 px wraps and is held at
        // exactly 200 px; one needing 150 px stays on one line and may be up to 200 px wide.
        const bool wraps = cfgTextWidth(QFontMetrics(label->font()), label->text()) > limit;
        label->setWordWrap(wraps);
        label->setMinimumWidth(wraps ? limit : 0);
        label->setMaximumWidth(limit);
    }
}

void SliceCfgPage::setMarkSize(int size) {
    // The mark column keeps at least a mark's width on rows without a mark as well, so every
    // control starts in the same place.
    m_grid->setColumnMinimumWidth(markColumn(), size);
    for (const SliceCfgRow& row : m_rows) {
        if (row.mark) {
            row.mark->setFixedSize(size, size);
        }
    }
}
