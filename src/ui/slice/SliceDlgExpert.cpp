/*
 * The expert slicing dialog: the base's machine, nozzle, material and filament choices sit on top
 * of a Printer page, the settings pages sit in a stacked widget chosen by a column of page
 * buttons, and profile actions fill a right-hand column. A machine or nozzle change from the
 * interface state flows through updateMachineDataRelated or updateNozzleSizeRelated, then
 * updateSolutionRelated refills materials and qualities, then loadConfig selects the remembered
 * choice. onQualityChanged loads the chosen profile into the rows and takes a snapshot in
 * m_savedRows, from which unsaved edits are judged. Every path that would replace the rows asks
 * first through mayLeaveShown, mayReplaceRows or settleEdits. m_switching keeps nested choices
 * from asking again, and m_asking keeps a second question from opening.
 */
#include "src/ui/slice/SliceDlgExpert.h"

#include "src/back/ConfigMgr.h"
#include "src/back/ConfigRules.h"
#include "src/back/CustomProfileMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/SliceProfileLoaderOld.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/FileSaveDlg.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/frame/WindowFit.h"
#include "src/ui/slice/EditProfileInfoDlg.h"
#include "src/ui/slice/SliceCfgListWgt.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceCfgResetBtn.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/slice/SliceStateDlgAid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace {

// The Printer page's rows above its table: machine, nozzle, two material
// rows and the profile choice.
constexpr int kFrameRows = 5;
// The material choices' custom-material entry.
constexpr int kCustomMaterial = -2;

// The dialog's height by font size index, where the screen has room for it.
int dialogHeight(int fontSize) {
    // Font size index 0 gives 620, 1 gives 680, and any other index, negative ones included, gives
    // 800; adjustWgtsSize caps this by the screen room.
    return fontSize == 0 ? 620 : fontSize == 1 ? 680 : 800;
}

// Every page button carries a 4px left border, transparent until checked or pressed, so the text
// does not shift when the accent colour appears.
const char* const kPageBtnStyle = R"(
            QPushButton {
                color: #333333;
                background-color: #fafafa;
                padding-left: 40px;
                padding-right: 32px;
                border-left: 4px solid transparent;
                border-radius: 0px;
                height: 44px;
            }
            QPushButton:hover {
                background-color: #f4f4f4;
            }
            QPushButton:pressed, QPushButton:checked {
                background-color: #f0f1f2;
                border-left-color: #0cd89c;
            })";

// The ".QWidget" selector matches plain QWidget instances only, not subclasses, so the page
// backgrounds take the colour without it reaching every control inside them.
const char* const kScrollStyle = R"(
            QScrollArea {
                background-color: #fafafa;
            }
            .QWidget {
                background-color: #fafafa;
            })";

// The 40px left and right padding is why setPageWidth makes the stack 80px wider than a scroll
// view.
const char* const kStackStyle = R"(
        QStackedWidget {
            padding: 0px 40px 0px 40px;
            border: solid #e6e6e6;
            border-width: 0px 1px 0px 1px;
        }
        QCheckBox{
            height: 32px;
        })";

// Entry p names page p: the same index is the button's id in m_pageGroup, the stack index of its
// scroll area and the CfgPage passed to m_pages->page.
const TextId kPageTexts[SliceDlgExpert::kPageCount] = {
    TextId::SetPrinter,  TextId::SetGeneral, TextId::SetShells,    TextId::SetInfill,
    TextId::SetSupports, TextId::SetRaft,    TextId::SetAdditions, TextId::SetCooling,
    TextId::SetAdvanced, TextId::SetOthers,
};

// translate gives text b to m_profileBtns[b], so this order must follow the button indices that
// connectEventBasic wires (SaveConfig, RestoreDefaults, Import, Export, Remove, SaveAsNew).
const TextId kProfileBtnTexts[SliceDlgExpert::kProfileBtnCount] = {
    TextId::ToolSaveConfiguration,
    TextId::ToolRestoreDefaults,
    TextId::SetImport,
    TextId::SetExport,
    TextId::SetRemove,
    TextId::SetSaveAsNew,
};

// Whether a profile file holds settings beside its "Custom" group: one cut
// short after the group would otherwise be stored with default settings in
// place of the lost ones.
bool holdsSettings(const QString& path) {
    // QSettings reports keys inside groups as "group/key", so a file whose only keys are
    // "Custom/..." has nothing else. An empty or unreadable file has no keys at all and gives
    // false, which makes the import fail.
    const QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    return std::any_of(keys.begin(), keys.end(), [](const QString& key) {
        return !key.startsWith(QLatin1String("Custom/"));
    });
}

// Only rows whose control is one of the list widgets pass here; connectEventBasic and
// connectEventChangeSettings cast row.control to SliceCfgListWgt only after this test.
bool isList(const SliceCfgRow& row) {
    const CfgCtrl c = row.def->ctrl;
    return c == CfgCtrl::RangeList || c == CfgCtrl::PointList || c == CfgCtrl::LayerList;
}

// The returned layout has no parent; the caller's grid takes it over and reparents both widgets to
// the grid's owner.
QHBoxLayout* pair(QWidget* a, QWidget* b, int spacing) {
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    box->addWidget(a);
    box->addWidget(b);
    return box;
}

} // namespace

// Everything a layout will hold is created here and parented to the dialog. The order of the steps
// below matters: widgets exist before initialize styles them, texts exist before setupLayout
// measures nothing, and signals are connected before the rule handlers and loadConfig change
// values.
SliceDlgExpert::SliceDlgExpert(QWidget* parent)
    : SliceDlgBase(parent, true), m_pages(std::make_unique<SliceCfgPages>(this)),
      m_pageGroup(new QButtonGroup(this)), m_stack(new QStackedWidget(this)),
      m_sliceProfileLbl(new QLabel(this)), m_sliceProfileCmb(new ComboBox),
      m_editProfileBtn(new QPushButton(this)), m_actionColumn(new QWidget(this)) {
    m_sliceProfileCmb->setParent(this);
    // One page button and one scroll area for each page, by page index.
    for (int p = 0; p < kPageCount; ++p) {
        m_pageBtns[p] = new QPushButton(this);
        m_scrolls[p] = new QScrollArea(this);
    }
    for (QPushButton*& btn : m_profileBtns) {
        btn = new QPushButton(this);
    }
    // The control-module combo is found by its row's label; if no Printer row carries that label,
    // it is never assigned here, and initializeWheelFocusProc skips it only when it is null.
    for (const SliceCfgRow& row : m_pages->page(CfgPage::Printer)->rows()) {
        if (row.def->label == TextId::SetControlModule) {
            m_controlModuleCmb = static_cast<ComboBox*>(row.control);
        }
    }
    // No layout of this dialog holds the base's cancel button: a child left
    // visible would stand over the top-left corner. The close button closes.
    cancelBtn()->hide();

    // initialize must come first, because initializeWheelFocusProc reads the reset entries of
    // m_pages and the auto-default loop needs every button to exist.
    initialize();
    translate();
    setupLayout();
    connectEventBasic();
    connectEventChangeSettings();
    connectRules();
    // Once each, before any machine, in this order.
    onLayerTempsTypeChanged();
    onLayerHeightModeChanged();
    onFillPatternChanged();
    onShellStartModeChanged();
    onShellThicknessChanged();
    onSupportTypeChanged();
    onSupportLinePatternChanged();
    onBrimEnableChanged();
    // A data-layer failure in any of the three steps leaves the dialog constructed, with an empty
    // quality list and slicing disabled, through safely.
    safely([this] {
        updateMachineDataRelated();
        updateNozzleSizeRelated();
        updateSolutionRelated();
    });
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    // Kept in its own safely call so that loadConfig still runs after a failure of the block
    // above, and a failure here does not stop the construction.
    safely([this] { loadConfig(); });
    // Nothing is changed yet, so there is nothing to save.
    m_profileBtns[SaveConfig]->setEnabled(false);
    // Another nozzle or machine loads other rows: unsaved edits are asked
    // about before, wherever the change comes from.
    UiStateMgr::instance()->addChoiceGuard(this, [this] { return mayReplaceRows(); });
}

// Widgets placed in the Printer page's grid or in the action column were reparented to them;
// setting the dialog back as their parent ties their lifetime to the dialog again.
SliceDlgExpert::~SliceDlgExpert() {
    // The base's widgets sit in the Printer page and the action column; taken
    // back to the dialog they go with it, whichever container goes first.
    clearWidgetsParent();
    for (QWidget* w : std::initializer_list<QWidget*>{
             machineLbl(), machineCmb(), nozzleSizeLbl(), nozzleSizeCmb(), materialLbl(0),
             materialLbl(1), materialCmb(0), materialCmb(1), filamentSizeCmb(0), filamentSizeCmb(1),
             modeBtn(), cancelBtn(), sliceBtn()}) {
        w->setParent(this);
    }
    // The filter is taken off each guarded widget and the set emptied before the child widgets are
    // destroyed with the dialog.
    for (QWidget* w : m_wheelGuarded) {
        w->removeEventFilter(this);
    }
    m_wheelGuarded.clear();
}

// Styles first, then the page structure, then the wheel guard, which needs the widgets the first
// two set up.
void SliceDlgExpert::initialize() {
    initializeStyleSheet();
    initializeBasic();
    initializeWheelFocusProc();
    // Enter in a settings field ends that field's edit and nothing more: no
    // button of the dialog takes it over (the first would leave for the
    // basic dialog before the user saw the value). The add dialogs of the
    // lists are windows of their own and keep their OK.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // findChildren reaches buttons nested at any depth, including those inside the pages; the
        // window test leaves out buttons that live in a separate top-level window.
        if (button->window() == this) {
            button->setAutoDefault(false);
        }
    }
}

// Every page button and scroll area takes the same sheet; the stack's sheet also sets the height
// of every QCheckBox inside the pages.
void SliceDlgExpert::initializeStyleSheet() {
    for (int p = 0; p < kPageCount; ++p) {
        m_pageBtns[p]->setStyleSheet(QString::fromLatin1(kPageBtnStyle));
        m_scrolls[p]->setStyleSheet(QString::fromLatin1(kScrollStyle));
    }
    m_stack->setStyleSheet(QString::fromLatin1(kStackStyle));
    m_editProfileBtn->setStyleSheet(StyleSheetMgr::buttonImg(
        QStringLiteral(":/slice-edit"), QStringLiteral(":/slice-editHover"),
        QStringLiteral(":/slice-editPress"), QStringLiteral(":/slice-editDisable")));
    // The edit button and the profile label share a 32px height, so row 4 of the Printer grid
    // keeps one line height whether the button shows or not.
    m_editProfileBtn->setFixedSize(32, 32);
    m_sliceProfileLbl->setMinimumHeight(32);
}

// Button id p, stack index p and CfgPage(p) are kept equal by adding the scroll areas to the stack
// in page order; the toggled handler relies on this.
void SliceDlgExpert::initializeBasic() {
    for (int p = 0; p < kPageCount; ++p) {
        m_pageBtns[p]->setCheckable(true);
        m_pageGroup->addButton(m_pageBtns[p], p);
        QScrollArea* scroll = m_scrolls[p];
        m_stack->addWidget(scroll);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setFrameShape(QFrame::NoFrame);
    }
    // With exclusive set, checking one page button unchecks the previous one, which emits
    // toggled(false); the handler ignores that call.
    m_pageGroup->setExclusive(true);
    // The toggled handler is not yet connected, but the stack's current index is already 0, since
    // the first widget added to a QStackedWidget becomes current.
    m_pageBtns[0]->setChecked(true);
    for (int p = 0; p < kPageCount; ++p) {
        m_scrolls[p]->setWidget(m_pages->page(CfgPage(p)));
    }
    // Shown only while the custom-material entry is chosen.
    m_editProfileBtn->hide();
}

// The reset entries' first widgets are the settings controls, so every control with a reset mark
// is guarded against wheel changes.
void SliceDlgExpert::initializeWheelFocusProc() {
    for (const SliceCfgPages::ResetBtnEntry& entry : m_pages->resetBtns()) {
        m_wheelGuarded.insert(entry.first);
    }
    // The nozzle choice too: a wheel turned over it while scrolling the
    // Printer page would switch the nozzle and reload every row, losing the
    // user's unsaved edits.
    for (QWidget* w : std::initializer_list<QWidget*>{
             materialCmb(0), materialCmb(1), filamentSizeCmb(0), filamentSizeCmb(1),
             m_sliceProfileCmb, m_controlModuleCmb, nozzleSizeCmb()}) {
        // m_controlModuleCmb is null when no Printer row carried the control-module label.
        if (w) {
            m_wheelGuarded.insert(w);
        }
    }
    // With Qt::StrongFocus a widget takes focus by click or tab but not by the wheel, so
    // eventFilter's hasFocus test passes only after the user picked the widget.
    for (QWidget* w : m_wheelGuarded) {
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::StrongFocus);
    }
}

// The base's texts first, then the page buttons, profile buttons and every page's labels, with
// word wrap redone for the current font size.
void SliceDlgExpert::translate() {
    SliceDlgBase::translate();
    for (int p = 0; p < kPageCount; ++p) {
        m_pageBtns[p]->setText(TextMgr::get(kPageTexts[p]));
    }
    for (int b = 0; b < kProfileBtnCount; ++b) {
        m_profileBtns[b]->setText(TextMgr::get(kProfileBtnTexts[b]));
    }
    modeBtn()->setText(TextMgr::get(TextId::PrefBasicMode) + QStringLiteral(" >"));
    m_sliceProfileLbl->setText(TextMgr::get(TextId::SetSliceProfile));
    const int fontSize = UiStateMgr::instance()->fontSize();
    for (int p = 0; p < kPageCount; ++p) {
        SliceCfgPage* page = m_pages->page(CfgPage(p));
        page->translate();
        page->updateLblsWordWarp(fontSize);
    }
    // Built-in qualities read in the current language; custom profiles keep
    // the names their users gave them.
    if (materialOf(0) != kCustomMaterial) {
        for (int i = 0; i < m_sliceProfileCmb->count(); ++i) {
            m_sliceProfileCmb->setItemText(
                i, dynTs("quality", m_sliceProfileCmb->itemData(i).toString()));
        }
    }
}

// shiftRows(kFrameRows) moves the page's own rows down by five, freeing grid rows 0 to 4: machine,
// nozzle, material 0, material 1 and profile choice. The base widgets added here become children
// of the Printer page, which is why the destructor reparents them.
void SliceDlgExpert::setupLayout() {
    // The Printer page's own rows above its table, in its label and control
    // columns, without marks.
    SliceCfgPage* printer = m_pages->page(CfgPage::Printer);
    printer->shiftRows(kFrameRows);
    QGridLayout* grid = printer->grid();
    const int label = printer->labelColumn();
    const int control = printer->controlColumn();
    grid->addWidget(machineLbl(), 0, label);
    grid->addWidget(machineCmb(), 0, control);
    grid->addWidget(nozzleSizeLbl(), 1, label);
    grid->addWidget(nozzleSizeCmb(), 1, control);
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(materialLbl(i), 2 + i, label);
        grid->addLayout(pair(materialCmb(i), filamentSizeCmb(i), 10), 2 + i, control);
    }
    grid->addWidget(m_sliceProfileLbl, 4, label);
    grid->addLayout(pair(m_sliceProfileCmb, m_editProfileBtn, 0), 4, control);

    // Page buttons top-down in page order; the stretch keeps them together at the top.
    auto* pageList = new QVBoxLayout;
    pageList->setSpacing(0);
    for (QPushButton* btn : m_pageBtns) {
        pageList->addWidget(btn);
    }
    pageList->addStretch(1);

    // The mode button heads the column, the profile buttons follow, and the stretch pushes the
    // slice button to the bottom.
    auto* actions = new QVBoxLayout(m_actionColumn);
    actions->setContentsMargins(32, 0, 32, 0);
    actions->setSpacing(8);
    actions->addWidget(modeBtn());
    actions->addSpacing(12);
    for (QPushButton* btn : m_profileBtns) {
        actions->addWidget(btn);
    }
    actions->addStretch(1);
    actions->addWidget(sliceBtn());

    // Page list, stack and action column side by side; only the 36px top and bottom margins frame
    // them.
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 36, 0, 36);
    main->setSpacing(0);
    main->addLayout(pageList);
    main->addWidget(m_stack);
    main->addWidget(m_actionColumn);
}

void SliceDlgExpert::connectEventBasic() {
    for (int p = 0; p < kPageCount; ++p) {
        // The exclusive group also sends toggled(false) to the page being left; only the checked
        // page switches the stack.
        connect(m_pageBtns[p], &QPushButton::toggled, this, [this, p](bool checked) {
            if (checked) {
                m_stack->setCurrentIndex(p);
            }
        });
    }
    // Each choice that loads other rows asks first about unsaved edits; the
    // choices its handler sets in turn do not ask again.
    for (int i = 0; i < 2; ++i) {
        // Handlers run only after the combo has already changed; mayLeaveShown may set it back.
        // QScopedValueRollback restores m_switching's previous value on leaving the scope, even if
        // it was already true.
        connect(materialCmb(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, i] {
                    // A one-extruder machine has no second material to follow.
                    if (i == 1 && !isDualExtruder()) {
                        return;
                    }
                    // While m_switching is true, the refills that onMaterialChanged triggers reach
                    // mayLeaveShown and mayReplaceRows and pass without asking.
                    if (mayLeaveShown(materialCmb(i), m_shown.material[i])) {
                        const QScopedValueRollback<bool> switching(m_switching, true);
                        onMaterialChanged(i);
                    }
                });
        connect(filamentSizeCmb(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, i] {
                    if (mayLeaveShown(filamentSizeCmb(i), m_shown.filament[i])) {
                        const QScopedValueRollback<bool> switching(m_switching, true);
                        onFilamentChanged(i);
                    }
                });
    }
    // A quality change replaces every row, so it asks about edits as the material and filament
    // choices do.
    connect(m_sliceProfileCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (mayLeaveShown(m_sliceProfileCmb, m_shown.name)) {
            const QScopedValueRollback<bool> switching(m_switching, true);
            onQualityChanged();
        }
    });
    connect(m_editProfileBtn, &QPushButton::clicked, this,
            &SliceDlgExpert::onEditCustomProfileInfo);
    // A list that grows or shrinks changes its page's height.
    for (int p = 0; p < kPageCount; ++p) {
        SliceCfgPage* page = m_pages->page(CfgPage(p));
        for (const SliceCfgRow& row : page->rows()) {
            if (isList(row)) {
                connect(static_cast<SliceCfgListWgt*>(row.control),
                        &SliceCfgListWgt::itemCountChanged, page, [page] { page->adjustSize(); });
            }
        }
    }
    // The simple dialog shows none of these rows: leaving for it settles
    // the edits first, as a close does.
    connect(modeBtn(), &QPushButton::clicked, this, [this] {
        settleEdits(this, [this](bool goOn) {
            if (goOn) {
                emit setSimpleMode();
            }
        });
    });
    connect(sliceBtn(), &QPushButton::clicked, this, &SliceDlgExpert::onSlice);
    connect(m_profileBtns[RestoreDefaults], &QPushButton::clicked, this,
            &SliceDlgExpert::onSetDefault);
    connect(m_profileBtns[SaveConfig], &QPushButton::clicked, this, &SliceDlgExpert::onSave);
    connect(m_profileBtns[Import], &QPushButton::clicked, this, &SliceDlgExpert::onImport);
    connect(m_profileBtns[Remove], &QPushButton::clicked, this, &SliceDlgExpert::onRemove);
    connect(m_profileBtns[Export], &QPushButton::clicked, this, &SliceDlgExpert::onExport);
    connect(m_profileBtns[SaveAsNew], &QPushButton::clicked, this, &SliceDlgExpert::onSaveAsNew);
    // Machine and nozzle changes go through safely, so a failed table lookup leaves the dialog
    // with slicing disabled instead of half-loaded rows that could be sliced.
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this] { safely([this] { onMachineIdChanged(); }); });
    connect(ui, &UiStateMgr::nozzleSizeChanged, this,
            [this] { safely([this] { onNozzleSizeChanged(); }); });
}

// typeid compares the exact dynamic type, so a control whose class derives from one of these types
// connects to nothing here. The DblNumberBox branch casts to QDoubleSpinBox, relying on
// DblNumberBox being one. Each connected signal recomputes whether Save is enabled.
void SliceDlgExpert::connectEventChangeSettings() {
    for (const SliceCfgPages::ResetBtnEntry& entry : m_pages->resetBtns()) {
        QWidget* w = entry.first;
        const std::type_info& type = typeid(*w);
        if (type == typeid(QCheckBox)) {
            connect(static_cast<QCheckBox*>(w), &QCheckBox::toggled, this,
                    &SliceDlgExpert::updateSaveEnabled);
        } else if (type == typeid(ComboBox)) {
            connect(static_cast<ComboBox*>(w), QOverload<int>::of(&QComboBox::currentIndexChanged),
                    this, &SliceDlgExpert::updateSaveEnabled);
        } else if (type == typeid(DblNumberBox)) {
            connect(static_cast<QDoubleSpinBox*>(w),
                    QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                    &SliceDlgExpert::updateSaveEnabled);
        } else if (type == typeid(SliceRangeCfgWgt)) {
            // The member pointer of the base SliceCfgListWgt is used with the derived
            // SliceRangeCfgWgt object.
            connect(static_cast<SliceRangeCfgWgt*>(w), &SliceCfgListWgt::itemCountChanged, this,
                    &SliceDlgExpert::updateSaveEnabled);
        }
    }
    // The lists without marks count as settings too.
    for (int p = 0; p < kPageCount; ++p) {
        for (const SliceCfgRow& row : m_pages->page(CfgPage(p))->rows()) {
            if (isList(row) && !row.mark) {
                connect(static_cast<SliceCfgListWgt*>(row.control),
                        &SliceCfgListWgt::itemCountChanged, this,
                        &SliceDlgExpert::updateSaveEnabled);
            }
        }
    }
}

// Each listed choice's index change reapplies the rules keyed by that setting; the key strings
// must name the same settings the rules in m_pages are keyed by.
void SliceDlgExpert::connectRules() {
    using Slot = void (SliceDlgExpert::*)();
    const std::pair<const char*, Slot> choices[] = {
        {kCfgControlModule, &SliceDlgExpert::onLayerTempsTypeChanged},
        {"layerLHeightsEnable", &SliceDlgExpert::onLayerHeightModeChanged},
        {"shellPrintOrder", &SliceDlgExpert::onShellPrintOrderChanged},
        {"shellStartPosMode", &SliceDlgExpert::onShellStartModeChanged},
        {"fillPattern", &SliceDlgExpert::onFillPatternChanged},
        {"vaseMode", &SliceDlgExpert::onVaseModeChanged},
        {kCfgSupportsType, &SliceDlgExpert::onSupportTypeChanged},
        {"supportLinePattern", &SliceDlgExpert::onSupportLinePatternChanged},
        {"brimMode", &SliceDlgExpert::onBrimEnableChanged},
    };
    for (const auto& choice : choices) {
        connect(m_pages->choiceNamed(choice.first),
                QOverload<int>::of(&QComboBox::currentIndexChanged), this, choice.second);
    }
    // Both the shell count and the path width feed the shell thickness, so either change
    // recomputes it.
    for (const char* key : {"shellCnt", "pathWidth"}) {
        connect(static_cast<QDoubleSpinBox*>(m_pages->rowOf(key)->control),
                QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &SliceDlgExpert::onShellThicknessChanged);
    }
    // A ditto print changes whether the raft and brim extruder choices apply.
    connect(GraphMgr::instance(), &GraphMgr::frameModeChanged, this,
            &SliceDlgExpert::updateExtruderValid);
}

// Each of these wrappers reapplies the rules that m_pages keeps for one setting key; they exist as
// slots so connectRules can wire them and the constructor can run them once.
void SliceDlgExpert::onLayerTempsTypeChanged() {
    m_pages->applyRules(kCfgControlModule);
}

void SliceDlgExpert::onLayerHeightModeChanged() {
    m_pages->applyRules("layerLHeightsEnable");
}

void SliceDlgExpert::onFillPatternChanged() {
    m_pages->applyRules("fillPattern");
}

void SliceDlgExpert::onShellStartModeChanged() {
    m_pages->applyRules("shellStartPosMode");
}

void SliceDlgExpert::onShellPrintOrderChanged() {
    m_pages->applyRules("shellPrintOrder");
}

void SliceDlgExpert::onSupportTypeChanged() {
    m_pages->applyRules(kCfgSupportsType);
}

void SliceDlgExpert::onSupportLinePatternChanged() {
    m_pages->applyRules("supportLinePattern");
}

void SliceDlgExpert::onBrimEnableChanged() {
    m_pages->applyRules("brimMode");
}

void SliceDlgExpert::onShellThicknessChanged() {
    const auto* count = static_cast<QDoubleSpinBox*>(m_pages->rowOf("shellCnt")->control);
    const auto* width = static_cast<QDoubleSpinBox*>(m_pages->rowOf("pathWidth")->control);
    for (const SliceCfgRow& row : m_pages->page(CfgPage::Shells)->rows()) {
        if (row.def->display && row.def->label == TextId::SupShellThickness) {
            static_cast<QDoubleSpinBox*>(row.control)->setValue(count->value() * width->value());
        }
    }
}

// Vase mode forces the top solid layer count to 0. Turning vase mode off restores the count of the
// last loaded profile, e.g. 4, unless that count was 0, in which case the current value stays.
void SliceDlgExpert::onVaseModeChanged() {
    const bool vase = m_pages->choiceNamed("vaseMode")->currentData().toBool();
    auto* top = static_cast<QDoubleSpinBox*>(m_pages->rowOf("fillTopSolidCnt")->control);
    if (vase) {
        top->setValue(0);
    } else if (m_loadedTopSolidCnt != 0) {
        top->setValue(m_loadedTopSolidCnt);
    }
}

// The raft and brim extruder choices apply only on a two-extruder machine outside ditto printing;
// otherwise their rows are marked not valid.
void SliceDlgExpert::updateExtruderValid() {
    const bool valid = UiStateMgr::instance()->machine()->dualExtruder &&
                       !SliceStateDlgAid::instance()->isDittoPrint();
    for (const char* key : {"raftExtruderType", "brimExtruderType"}) {
        setCfgWgtValid(m_pages->rowOf(key)->control, valid);
    }
}

// A linear search over every page's rows; the first row holding the control is changed, and a
// control no row holds changes nothing.
void SliceDlgExpert::setCfgWgtValid(QWidget* control, bool valid) {
    for (int p = 0; p < kPageCount; ++p) {
        SliceCfgPage* page = m_pages->page(CfgPage(p));
        for (const SliceCfgRow& row : page->rows()) {
            if (row.control == control) {
                page->setRowValid(row, valid);
                return;
            }
        }
    }
}

// For a custom profile no built-in reference exists, so the marks are set to custom mode.
// Otherwise the reference is the built-in profile at the quality combo's index: updateQualityCmb
// fills the combo from the same getCurrentDatNameProfiles list, so the indices line up. The
// reference is swapped into the combos' material order, as the loaded rows are.
void SliceDlgExpert::updateResetBtnsState(bool custom) {
    m_pages->setMarksCustom(custom);
    if (custom) {
        return;
    }
    NameProfiles profiles;
    getCurrentDatNameProfiles(profiles);
    const int index = m_sliceProfileCmb->currentIndex();
    if (index < 0 || index >= int(profiles.size())) {
        // No built-in profile to compare with: no mark shows.
        m_pages->setMarksCustom(true);
        return;
    }
    SliceProfile reference = *profiles[size_t(index)].second;
    swapMixedRelatedValue(reference);
    m_pages->setMarkReferences(reference);
}

// Writes the profile where onQualityChanged reads it from, chosen by the same tests. The caller
// passes it already swapped back into the record's material order.
bool SliceDlgExpert::saveProfile(const SliceProfile& profile) {
    UiStateMgr* ui = UiStateMgr::instance();
    const int machine = ui->machineId();
    const float nozzle = ui->nozzleSize();
    const int ids[2] = {materialOf(0), materialOf(1)};
    const float sizes[2] = {filamentOf(0), filamentOf(1)};
    const QString name = m_sliceProfileCmb->currentData().toString();
    // Only the SliceProfile part of the map entry is assigned, so the custom profile's names and
    // densities stay; a name the map lacks gives false without writing anything.
    if (ids[0] == kCustomMaterial) {
        CustomProfileMgr::ProfileMap& map = CustomProfileMgr::profileMap(machine, nozzle);
        const auto found = map.find(name);
        if (found == map.end()) {
            return false;
        }
        static_cast<SliceProfile&>(found->second) = profile;
        return CustomProfileMgr::saveProfile(machine, nozzle, name) ==
               CustomProfileMgr::Result::Done;
    }
    // A two-material record is used only on a two-extruder machine when the materials or diameters
    // differ; e.g. ids {3, 3} with diameters {1.75, 1.75} are stored as the single-material record
    // of id 3.
    if (isDualExtruder() && (ids[0] != ids[1] || !(sizes[0] == sizes[1]))) {
        ConfigMgr::cfgSliceExpertProfile2(machine, nozzle, ids, sizes, name) = profile;
        return ConfigMgr::syncSliceExpertProfile2(machine, nozzle, ids, sizes, name);
    }
    ConfigMgr::cfgSliceExpertProfile(machine, nozzle, ids[0], sizes[0], name) = profile;
    return ConfigMgr::syncSliceExpertProfile(machine, nozzle, ids[0], sizes[0], name);
}

void SliceDlgExpert::onSave() {
    storeRows();
}

// Returns true only when the profile was written and the choice remembered; an empty quality
// combo, a failed write or a data-layer error all give false.
bool SliceDlgExpert::storeRows() {
    bool stored = false;
    guarded([this, &stored] {
        if (m_sliceProfileCmb->currentIndex() < 0) {
            return; // no profile to store the rows as
        }
        SliceProfile profile;
        // The rows' profile is in the combos' material order; swapMixedRelatedValue turns it back
        // into the record's order, since applying it twice restores the original.
        getSliceProfile(profile);
        swapMixedRelatedValue(profile);
        if (!saveProfile(profile)) {
            tellSaveFailed();
            return;
        }
        saveConfig();
        m_profileBtns[SaveConfig]->setEnabled(false);
        // What is stored now is what the rows show.
        if (m_savedRows) {
            m_pages->getSliceProfile(*m_savedRows);
        }
        stored = true;
    });
    return stored;
}

// Copies the snapshot, lets the rows overwrite the settings they show, and compares settings.
// Without a snapshot, i.e. before a profile has loaded or after a failure, nothing counts as
// edited.
bool SliceDlgExpert::hasUnsavedEdits() const {
    if (!m_savedRows) {
        return false;
    }
    SliceProfile rows = *m_savedRows;
    m_pages->getSliceProfile(rows);
    return !SliceProfile::isEqualSettings(rows, *m_savedRows);
}

// Names the choice the edits belong to, m_shown.name: the item's shown (perhaps translated) text
// while the combo still holds it, otherwise the stored name itself.
QString SliceDlgExpert::editsQuestion() const {
    const int shown = m_sliceProfileCmb->findData(m_shown.name);
    const QString name = shown >= 0 ? m_sliceProfileCmb->itemText(shown) : m_shown.name.toString();
    return TextMgr::get(TextId::MsgSaveSliceProfileChanges).arg(name);
}

// A question raised while the dialog is hidden, e.g. by the interface state's choice guard, goes
// to the given widget or else the dialog's parent.
QWidget* SliceDlgExpert::questionParent(QWidget* preferred) const {
    if (isVisible()) {
        return const_cast<SliceDlgExpert*>(this);
    }
    return preferred ? preferred : parentWidget();
}

// m_asking stays true for the whole modal question, so a request arriving during it is refused
// instead of opening a second box. Button 0 means save, 1 discard, and any other result, such as
// closing the box, cancel.
SliceDlgExpert::EditsAnswer SliceDlgExpert::askAboutEdits() {
    const QScopedValueRollback<bool> asking(m_asking, true);
    const int answer =
        MsgBox::question(questionParent(nullptr), TextMgr::get(TextId::TitleInformation),
                         editsQuestion(), TextMgr::get(TextId::DlgYes), TextMgr::get(TextId::DlgNo),
                         TextMgr::get(TextId::ToolCancel));
    return answer == 0   ? EditsAnswer::Save
           : answer == 1 ? EditsAnswer::Discard
                         : EditsAnswer::Cancel;
}

// Used by the interface state's choice guard and by onImport. Inside a handler already allowed
// (m_switching) or with no edits it passes; "save" passes only if the rows were stored.
bool SliceDlgExpert::mayReplaceRows() {
    if (m_switching || !hasUnsavedEdits()) {
        return true;
    }
    if (m_asking) {
        return false; // the open question decides first
    }
    switch (askAboutEdits()) {
    case EditsAnswer::Save:
        return storeRows();
    case EditsAnswer::Discard:
        return true;
    case EditsAnswer::Cancel:
        break;
    }
    return false;
}

// Called after the combo has already taken the user's new index. For a save, the combo is set back
// to `shown` so storeRows writes the edits under the choice they belong to, then set to the wanted
// index again. The blocker lasts to the end, so neither change emits; the caller runs the handler.
// E.g. "Fine" edited, "Normal" picked, Save: stored as Fine, then Normal loads.
bool SliceDlgExpert::mayLeaveShown(QComboBox* changed, const QVariant& shown) {
    if (m_switching || !hasUnsavedEdits()) {
        return true;
    }
    const int wanted = changed->currentIndex();
    // While another question is open, this change is refused and the combo set back.
    const EditsAnswer answer = m_asking ? EditsAnswer::Cancel : askAboutEdits();
    if (answer == EditsAnswer::Discard) {
        return true;
    }
    // The edits belong to the shown choice: it stands while they are stored,
    // and stays after "Cancel" or a save that failed.
    const QSignalBlocker blocker(changed);
    Utils::setCmbCurrentData(*changed, shown);
    if (answer == EditsAnswer::Cancel || !storeRows()) {
        return false;
    }
    changed->setCurrentIndex(wanted);
    return true;
}

// Reloading the current quality's profile replaces the rows and takes a new snapshot, so the edits
// are gone and nothing is left to save.
void SliceDlgExpert::discardEdits() {
    onQualityChanged();
    m_profileBtns[SaveConfig]->setEnabled(false);
}

// Unlike askAboutEdits, MsgBox::ask returns before the answer arrives; m_asking covers the time
// until the callback runs. With no edits, `then(true)` runs at once, before this returns.
void SliceDlgExpert::settleEdits(QWidget* parent, std::function<void(bool goOn)> then) {
    if (!hasUnsavedEdits()) {
        then(true);
        return;
    }
    if (m_asking) {
        then(false); // the question open already decides
        return;
    }
    m_asking = true;
    MsgBox::ask(questionParent(parent), TextMgr::get(TextId::TitleInformation), editsQuestion(),
                TextMgr::get(TextId::DlgYes), TextMgr::get(TextId::DlgNo),
                TextMgr::get(TextId::ToolCancel), [this, then = std::move(then)](int answer) {
                    m_asking = false;
                    if (answer == 0) {
                        then(storeRows());
                    } else if (answer == 1) {
                        discardEdits();
                        then(true);
                    } else {
                        then(false);
                    }
                });
}

// Escape and the close button come here; the dialog closes only after the edits were stored or
// discarded, and stays open after cancel or a failed save.
void SliceDlgExpert::reject() {
    settleEdits(this, [this](bool goOn) {
        if (goOn) {
            SliceDlgBase::reject();
        }
    });
}

// m_importChooser, when set, replaces the file dialog; an empty path means the user cancelled. The
// chosen folder is remembered for the next import or export.
void SliceDlgExpert::onImport() {
    safely([this] {
        ConfigMgr* config = ConfigMgr::instance();
        const QString path = m_importChooser
                                 ? m_importChooser()
                                 : QFileDialog::getOpenFileName(
                                       this, TextMgr::get(TextId::TitleSelectFileForLoading),
                                       Utils::existingFolder(config->loadFileDir),
                                       QStringLiteral("*.qcfg *.qprofile"));
        if (path.isEmpty()) {
            return;
        }
        config->loadFileDir = QFileInfo(path).absolutePath();
        ConfigMgr::syncHistory();
        CustomSliceProfile profile;
        int machine = -1;
        float nozzle = 0;
        QString name;
        // ".qprofile" files go to the old-format loader and skip the holdsSettings test; any other
        // extension is read as the current format.
        const bool old = path.endsWith(QLatin1String(".qprofile"));
        const bool read =
            old ? SliceProfileLoaderOld::loadProfile(path, profile, machine, nozzle, name)
                : SliceProfileLoader::loadCustomProfile(path, profile, machine, nozzle, name);
        auto failed = [this] {
            MsgBox::warning(this, TextMgr::get(TextId::TitleError),
                            TextMgr::get(TextId::MsgProfileImportFailed));
        };
        if (!read || !CustomProfileMgr::checkValid(machine, nozzle, name) ||
            (!old && !holdsSettings(path))) {
            failed();
            return;
        }
        // The first name that neither another profile nor another profile's
        // file holds.
        QString candidate = name;
        for (int k = 1;; ++k) {
            if (!CustomProfileMgr::profileMap(machine, nozzle).count(candidate)) {
                const CustomProfileMgr::Result result =
                    CustomProfileMgr::saveNewProfile(machine, nozzle, candidate, profile);
                if (result == CustomProfileMgr::Result::Done) {
                    break;
                }
                if (result == CustomProfileMgr::Result::NotWritten) {
                    // Nothing is kept that has no file.
                    CustomProfileMgr::removeProfile(machine, nozzle, candidate);
                    failed();
                    return;
                }
            }
            candidate = QStringLiteral("%1 (%2)").arg(name).arg(k);
        }
        // Stored either way; chosen at once only when the edits shown may go.
        if (machine == UiStateMgr::instance()->machineId() && mayReplaceRows()) {
            const QScopedValueRollback<bool> switching(m_switching, true);
            updateSolutionRelated();
            Utils::setCmbCurrentData(*materialCmb(0), kCustomMaterial);
            Utils::setCmbCurrentData(*m_sliceProfileCmb, candidate);
            // The imported profile is shown: it is the choice the dialog comes
            // back to, as one chosen from the list or saved as new is.
            if (materialOf(0) == kCustomMaterial &&
                m_sliceProfileCmb->currentData().toString() == candidate) {
                saveConfig();
            }
        }
        const QString lines =
            QStringLiteral("%1<br/>%2<br/>%3<br/>%4")
                .arg(TextMgr::get(TextId::MsgProfileImportCompleted),
                     QStringLiteral("%1: %2").arg(TextMgr::get(TextId::MenuMachineType),
                                                  DataMgr::machine(machine).name),
                     QStringLiteral("%1: %2mm")
                         .arg(TextMgr::get(TextId::MenuNozzleSize))
                         .arg(double(nozzle)),
                     QStringLiteral("%1: %2").arg(TextMgr::get(TextId::SetProfileName), candidate));
        // One and a half times the font's pixel size in integer arithmetic, e.g. 14 px gives 21 px
        // between lines.
        const int lineHeight = UiStateMgr::instance()->fontPixelSize() * 3 / 2;
        MsgBox::information(
            this, TextMgr::get(TextId::TitleInformation),
            QStringLiteral("<p style='line-height:%1px'>%2</p>").arg(lineHeight).arg(lines));
    });
}

// Fills only the names and densities of the used extruders, one or two. For a custom profile they
// come from its stored entry, and a name the map lacks leaves `info` unchanged. For built-in
// materials the name is the material's display name with "-1" added and the density comes from the
// material table.
void SliceDlgExpert::getCustomProfileInfo(CustomSliceProfile& info) const {
    const int n = isDualExtruder() ? 2 : 1;
    QString* names[2] = {&info.materialName0, &info.materialName1};
    float* densities[2] = {&info.materialDensity0, &info.materialDensity1};
    if (materialOf(0) == kCustomMaterial) {
        UiStateMgr* ui = UiStateMgr::instance();
        const CustomProfileMgr::ProfileMap& map =
            CustomProfileMgr::profileMap(ui->machineId(), ui->nozzleSize());
        const auto found = map.find(m_sliceProfileCmb->currentData().toString());
        if (found == map.end()) {
            return;
        }
        const QString* from[2] = {&found->second.materialName0, &found->second.materialName1};
        const float fromDensity[2] = {found->second.materialDensity0,
                                      found->second.materialDensity1};
        for (int i = 0; i < n; ++i) {
            *names[i] = *from[i];
            *densities[i] = fromDensity[i];
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const DatMaterial& material = DataMgr::material(materialOf(i));
        *names[i] = material.displayName + QStringLiteral("-1");
        *densities[i] = material.density;
    }
}

// Runs in guarded rather than safely: an export failure leaves the rows, the quality list and the
// Slice button as they were.
void SliceDlgExpert::onExport() {
    guarded([this] {
        UiStateMgr* ui = UiStateMgr::instance();
        ConfigMgr* config = ConfigMgr::instance();
        const QString name = m_sliceProfileCmb->currentData().toString();
        const bool custom =
            CustomProfileMgr::profileMap(ui->machineId(), ui->nozzleSize()).count(name) > 0;
        // The file dialog starts in the folder of the last import or export.
        FileSaveDlg dlg(this, TextMgr::get(TextId::TitleSelectPathForSaving), config->loadFileDir,
                        QStringLiteral("*.qcfg"));
        // Proposed as the stored profile files are named: a "/" or ":" in
        // the profile's name is no folder the dialog would look for.
        dlg.selectFile(ConfigRules::safeFileName(custom ? name : m_sliceProfileCmb->currentText()) +
                       QStringLiteral(".qcfg"));
        if (dlg.exec() != QDialog::Accepted) {
            return;
        }
        const QString file = dlg.getSelectedFile();
        config->loadFileDir = QFileInfo(file).absolutePath();
        ConfigMgr::syncHistory();
        CustomSliceProfile profile;
        // Info first, then rows: getSliceProfile assigns through a SliceProfile reference, so it
        // replaces only the slicing part and the names and densities just filled stay. The profile
        // is saved under the chosen file's base name.
        getCustomProfileInfo(profile);
        getSliceProfile(profile);
        if (!SliceProfileLoader::saveCustomProfile(file, profile, ui->machineId(), ui->nozzleSize(),
                                                   QFileInfo(file).completeBaseName())) {
            tellSaveFailed();
        }
    });
}

// Removes the custom profile shown after a confirmation. On success the lists are refilled and the
// custom entry chosen again, which loads whichever custom profile the refilled list offers first.
void SliceDlgExpert::onRemove() {
    safely([this] {
        const QString name = m_sliceProfileCmb->currentData().toString();
        if (materialOf(0) != kCustomMaterial || name.isEmpty()) {
            return; // the button is disabled outside custom mode
        }
        if (MsgBox::question(this, TextMgr::get(TextId::TitleInformation),
                             TextMgr::get(TextId::MsgSureRemoveProfile).arg(name)) !=
            QMessageBox::Yes) {
            return;
        }
        UiStateMgr* ui = UiStateMgr::instance();
        if (!CustomProfileMgr::removeProfile(ui->machineId(), ui->nozzleSize(), name)) {
            // Its file stays, so the profile does too.
            MsgBox::warning(this, TextMgr::get(TextId::TitleError),
                            QStringLiteral("QFile::remove failed."));
            return;
        }
        updateSolutionRelated();
        Utils::setCmbCurrentData(*materialCmb(0), kCustomMaterial);
    });
}

// The name starts as "my_profile" and the info from the current materials; the dialog may change
// both. The rows are read only after it is accepted, so cancelling reads nothing.
void SliceDlgExpert::onSaveAsNew() {
    safely([this] {
        QString name = QStringLiteral("my_profile");
        CustomSliceProfile profile;
        getCustomProfileInfo(profile);
        EditProfileInfoDlg dlg(this);
        dlg.setNewProfile(true);
        if (dlg.exec(name, profile) != QDialog::Accepted) {
            return;
        }
        getSliceProfile(profile);
        UiStateMgr* ui = UiStateMgr::instance();
        const int machine = ui->machineId();
        const float nozzle = ui->nozzleSize();
        // Done keeps the profile. NotWritten takes out the entry that has no file. Any other
        // result is reported as a name that already exists, and nothing is selected.
        switch (CustomProfileMgr::saveNewProfile(machine, nozzle, name, profile)) {
        case CustomProfileMgr::Result::Done:
            break;
        case CustomProfileMgr::Result::NotWritten:
            // Nothing is kept that has no file.
            CustomProfileMgr::removeProfile(machine, nozzle, name);
            tellSaveFailed();
            return;
        default:
            MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                            TextMgr::get(TextId::MsgProfileNameAlreadyExists));
            return;
        }
        // Refilling and then choosing the custom entry and the new name loads the new profile
        // through the combos' handlers.
        updateSolutionRelated();
        Utils::setCmbCurrentData(*materialCmb(0), kCustomMaterial);
        Utils::setCmbCurrentData(*m_sliceProfileCmb, name);
        // The new profile is stored and shown: it is the choice the dialog
        // comes back to, as one stored with "Save Configuration" is.
        if (m_sliceProfileCmb->currentData().toString() == name) {
            saveConfig();
        }
    });
}

// Renames the shown custom profile and stores its edited info. The combo item is changed in place
// without reloading the rows; setItemText and setItemData do not emit currentIndexChanged.
void SliceDlgExpert::onEditCustomProfileInfo() {
    UiStateMgr* ui = UiStateMgr::instance();
    const int machine = ui->machineId();
    const float nozzle = ui->nozzleSize();
    const QString oldName = m_sliceProfileCmb->currentData().toString();
    const CustomProfileMgr::ProfileMap& map = CustomProfileMgr::profileMap(machine, nozzle);
    const auto found = map.find(oldName);
    if (materialOf(0) != kCustomMaterial || found == map.end()) {
        return; // the button shows only in custom mode
    }
    CustomSliceProfile copy = found->second;
    QString name = oldName;
    EditProfileInfoDlg dlg(this);
    if (dlg.exec(name, copy) != QDialog::Accepted) {
        return;
    }
    // The name first: a move the file system refuses leaves the profile, its
    // information and its file as they were.
    CustomProfileMgr::Result renamed = CustomProfileMgr::Result::Done;
    try {
        renamed = CustomProfileMgr::renameProfile(machine, nozzle, oldName, name);
    } catch (const std::runtime_error& e) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleError), QString::fromUtf8(e.what()));
        return;
    }
    if (renamed == CustomProfileMgr::Result::NameTaken ||
        renamed == CustomProfileMgr::Result::FileTaken) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgProfileNameAlreadyExists));
        return;
    }
    // Counts as written only if the info was saved and the rename itself gave Done; any other
    // rename result that is not a taken name still updates the combo but reports a failed save.
    const bool written = CustomProfileMgr::saveProfileInfo(machine, nozzle, name, copy) ==
                             CustomProfileMgr::Result::Done &&
                         renamed == CustomProfileMgr::Result::Done;
    const int index = m_sliceProfileCmb->currentIndex();
    m_sliceProfileCmb->setItemText(index, name);
    m_sliceProfileCmb->setItemData(index, name);
    // The rows show the same profile under its new name.
    m_shown.name = m_sliceProfileCmb->currentData();
    if (!written) {
        tellSaveFailed();
    }
}

void SliceDlgExpert::onSetDefault() {
    // Restores every row through the pages; the resulting value changes update the Save button
    // through connectEventChangeSettings.
    m_pages->resetAll();
}

void SliceDlgExpert::updateSaveEnabled() {
    // A change back to what is stored leaves nothing to save.
    m_profileBtns[SaveConfig]->setEnabled(hasUnsavedEdits());
}

// Like guarded, but a failure also clears the quality list with its signal blocked, so
// onQualityChanged does not run on the empty list. Without the snapshot hasUnsavedEdits is false,
// so no edits question comes until a profile loads again.
void SliceDlgExpert::safely(const std::function<void()>& body) {
    if (!guarded(body)) {
        // The choices may be half made: nothing to slice with until the
        // next change succeeds.
        const QSignalBlocker blocker(m_sliceProfileCmb);
        m_sliceProfileCmb->clear();
        sliceBtn()->setEnabled(false);
        // Nor any reference for the marks, nor a profile the rows could be
        // saved as.
        m_pages->setMarksCustom(true);
        m_savedRows.reset();
    }
}

void SliceDlgExpert::tellSaveFailed() {
    MsgBox::warning(this, TextMgr::get(TextId::TitleError),
                    TextMgr::get(TextId::MsgSaveFileFailed));
}

// Sets the fixed height from dialogHeight; adjustWgtsSize narrows it to the screen at the next
// show.
void SliceDlgExpert::onFontSizeChanged(int size) {
    setFixedHeight(dialogHeight(size));
    m_pages->onFontSizeChanged(size);
}

// Machine rows first, then the material and quality lists for them, then the remembered choice of
// that machine and nozzle.
void SliceDlgExpert::onMachineIdChanged() {
    updateMachineDataRelated();
    updateSolutionRelated();
    loadConfig();
}

void SliceDlgExpert::onNozzleSizeChanged() {
    updateNozzleSizeRelated();
    updateSolutionRelated();
    loadConfig();
}

// Reached only through the combo handler, with m_switching set. Custom mode follows this side's
// id; the filament list is refilled for the new material, then the quality list, which reloads the
// rows.
void SliceDlgExpert::onMaterialChanged(int side) {
    // A one-extruder machine has no second material to follow.
    if (side == 1 && !isDualExtruder()) {
        return;
    }
    safely([this, side] {
        const int id = materialOf(side);
        updateCustomMode(id);
        warningUpdateKit(id);
        updateFilamentSizeCmb(filamentSizeCmb(side), id);
        setMaterialFilamentSizeValid(side);
        updateQualityCmb();
    });
}

void SliceDlgExpert::onFilamentChanged(int side) {
    safely([this, side] {
        setMaterialFilamentSizeValid(side);
        updateQualityCmb();
    });
}

// The item data holds the stored name; built-in names show translated, custom ones as they are.
// The signals stay blocked while refilling, so onQualityChanged runs exactly once afterwards, even
// when the index ends at the same number or at -1 on an empty list.
void SliceDlgExpert::updateQualityCmb() {
    NameProfiles profiles;
    getCurrentDatNameProfiles(profiles);
    const bool custom = materialOf(0) == kCustomMaterial;
    {
        const QSignalBlocker blocker(m_sliceProfileCmb);
        m_sliceProfileCmb->clear();
        for (const auto& named : profiles) {
            const QString& name = *named.first;
            m_sliceProfileCmb->addItem(custom ? name : dynTs("quality", name), name);
        }
        m_sliceProfileCmb->setCurrentIndex(profiles.empty() ? -1 : 0);
    }
    onQualityChanged();
}

// The Slice button and the snapshot are dropped before anything can fail, so a failure inside
// guarded leaves neither behind.
void SliceDlgExpert::onQualityChanged() {
    // Enabled again once a profile stands in the rows.
    sliceBtn()->setEnabled(false);
    m_savedRows.reset();
    guarded([this] {
        if (m_sliceProfileCmb->currentIndex() < 0) {
            // No profile fits the choice: the rows stay as they are, without
            // marks, and there is nothing to slice with.
            m_pages->setMarksCustom(true);
            return;
        }
        UiStateMgr* ui = UiStateMgr::instance();
        const int machine = ui->machineId();
        const float nozzle = ui->nozzleSize();
        const QString name = m_sliceProfileCmb->currentData().toString();
        const int ids[2] = {materialOf(0), materialOf(1)};
        const float sizes[2] = {filamentOf(0), filamentOf(1)};
        const bool custom = ids[0] == kCustomMaterial;
        SliceProfile profile;
        // Read from the same place saveProfile writes to: the custom map by name, the two-material
        // record for differing materials or diameters on a two-extruder machine, otherwise the
        // single-material record of side 0.
        if (custom) {
            profile = CustomProfileMgr::profileMap(machine, nozzle).at(name);
        } else if (isDualExtruder() && (ids[0] != ids[1] || !(sizes[0] == sizes[1]))) {
            profile = ConfigMgr::cfgSliceExpertProfile2(machine, nozzle, ids, sizes, name);
        } else {
            profile = ConfigMgr::cfgSliceExpertProfile(machine, nozzle, ids[0], sizes[0], name);
        }
        // Records hold a two-material profile in their own material order; the swap puts it into
        // the order of the combos, which is what the rows show.
        swapMixedRelatedValue(profile);
        loadProfile(profile);
        updateResetBtnsState(custom);
        // Edits are counted from here on.
        m_savedRows = std::make_unique<SliceProfile>(profile);
        m_pages->getSliceProfile(*m_savedRows);
        // m_shown is the choice the snapshot belongs to; mayLeaveShown sets a combo back to it
        // before storing.
        for (int i = 0; i < 2; ++i) {
            m_shown.material[i] = materialCmb(i)->currentData();
            m_shown.filament[i] = filamentSizeCmb(i)->currentData();
        }
        m_shown.name = m_sliceProfileCmb->currentData();
        sliceBtn()->setEnabled(true);
    });
}

// Material and filament lists, then the quality list (which loads the rows), then the buttons of
// custom mode for side 0.
void SliceDlgExpert::updateSolutionRelated() {
    updateMaterialsFilamentSizes();
    updateQualityCmb();
    updateCustomMode(materialOf(0));
}

// Restore Defaults applies to built-in profiles and Remove and the edit button to custom ones.
void SliceDlgExpert::updateCustomMode(int materialId) {
    const bool custom = materialId == kCustomMaterial;
    m_profileBtns[RestoreDefaults]->setEnabled(!custom);
    m_profileBtns[Remove]->setEnabled(custom);
    m_editProfileBtn->setVisible(custom);
}

// The machine combo holds the current machine only; a machine is chosen through the interface
// state, not here.
void SliceDlgExpert::updateMachineDataRelated() {
    UiStateMgr* ui = UiStateMgr::instance();
    machineCmb()->clear();
    machineCmb()->addItem(ui->machine()->name);
    // "Control Module" is refilled with its signal on, so that the list it
    // shows follows its new first item.
    m_pages->applyMachine(*ui->machine(), ui->nozzleSize());
    updateNozzleSizeCmb();
    {
        const QSignalBlocker blocker(nozzleSizeCmb());
        Utils::setCmbCurrentData(*nozzleSizeCmb(), ui->nozzleSize());
    }
    updateExtruderValid();
    m_pages->onFontSizeChanged(ui->fontSize());
}

// Reselects the current nozzle without signals, then lets the pages apply the rows that depend on
// it.
void SliceDlgExpert::updateNozzleSizeRelated() {
    UiStateMgr* ui = UiStateMgr::instance();
    {
        const QSignalBlocker blocker(nozzleSizeCmb());
        Utils::setCmbCurrentData(*nozzleSizeCmb(), ui->nozzleSize());
    }
    m_pages->applyNozzle(*ui->machine(), ui->nozzleSize());
}

void SliceDlgExpert::loadProfile(const SliceProfile& profile) {
    // Remembered for onVaseModeChanged, which restores it when vase mode is turned off.
    m_loadedTopSolidCnt = profile.fillTopSolidCnt;
    m_pages->loadProfile(profile);
}

// Starts from the built-in profile at the quality combo's index, swapped into the combos' order,
// so settings without a row keep that profile's values; with no such profile it starts from a
// default SliceProfile. The rows then overwrite what they show.
void SliceDlgExpert::getSliceProfile(SliceProfile& profile) const {
    NameProfiles profiles;
    getCurrentDatNameProfiles(profiles);
    const int index = m_sliceProfileCmb->currentIndex();
    profile = SliceProfile();
    if (index >= 0 && index < int(profiles.size())) {
        profile = *profiles[size_t(index)].second;
        swapMixedRelatedValue(profile);
    }
    m_pages->getSliceProfile(profile);
}

void SliceDlgExpert::loadConfig() {
    UiStateMgr* ui = UiStateMgr::instance();
    // A copy: the selections below run the handlers.
    const CfgSliceExpert choice = ConfigMgr::cfgSliceExpert(ui->machineId(), ui->nozzleSize());
    // Selecting the materials runs their handlers, which refill the quality list; the remembered
    // quality is selected after that.
    selectMaterials(choice.material0, choice.material1, choice.filamentSize0, choice.filamentSize1);
    Utils::setCmbCurrentData(*m_sliceProfileCmb, choice.qualityName);
    // The selections above may have enabled Save through the settings signals; the freshly loaded
    // rows have nothing to save.
    m_profileBtns[SaveConfig]->setEnabled(false);
}

// Remembers the combos' materials, diameters and quality for the current machine and nozzle, for
// loadConfig to select next time; storeMaterials leaves the hidden second pair of a one-extruder
// machine as stored.
void SliceDlgExpert::saveConfig() {
    UiStateMgr* ui = UiStateMgr::instance();
    CfgSliceExpert& cfg = ConfigMgr::cfgSliceExpert(ui->machineId(), ui->nozzleSize());
    storeMaterials(cfg.material0, cfg.material1, cfg.filamentSize0, cfg.filamentSize1);
    cfg.qualityName = m_sliceProfileCmb->currentData().toString();
    ConfigMgr::syncSliceExpert(ui->machineId(), ui->nozzleSize());
}

// doSlice may adjust `profile` through its pre-slice questions; the dialog closes only once
// slicing has started. Its out_of_range for an unknown custom name ends inside guarded.
void SliceDlgExpert::onSlice() {
    guarded([this] {
        if (m_sliceProfileCmb->currentIndex() < 0) {
            return; // the button is disabled while no profile is chosen
        }
        SliceProfile profile;
        getSliceProfile(profile);
        if (doSlice(profile, m_sliceProfileCmb->currentData().toString())) {
            accept();
        }
    });
}

// Pages take the widest page's hint as their width, the height is capped by the room, and if the
// dialog is still wider than the room the scroll views shrink by the excess while the pages keep
// their width. E.g. widest page 700, room 1200, dialog 1300: excess 100, views 600, pages 700, so
// a horizontal scroll bar appears.
void SliceDlgExpert::adjustWgtsSize() {
    int width = 0;
    for (int p = 0; p < kPageCount; ++p) {
        SliceCfgPage* page = m_pages->page(CfgPage(p));
        page->adjustSize();
        width = std::max(width, page->sizeHint().width());
    }
    setPageWidth(width);
    // The room less what the window frame adds, so the frame too fits the screen.
    const QSize room = this->room().size() - windowfit::frameExtra(this);
    setFixedHeight(std::min(dialogHeight(UiStateMgr::instance()->fontSize()), room.height()));
    adjustSize();
    // The excess is measured after adjustSize, so it reflects the page list and action column as
    // well.
    const int excess = this->width() - room.width();
    if (excess > 0) {
        // The view never goes below 0 however large the excess.
        setPageWidth(width, std::max(width - excess, 0));
        adjustSize();
    }
}

// m_room, when set, replaces the screen's available area.
QRect SliceDlgExpert::room() const {
    return m_room ? m_room() : screen()->availableGeometry();
}

// adjustWgtsSize passes one argument for a view as wide as the page, and two when the view must be
// narrower.
void SliceDlgExpert::setPageWidth(int page, int view) {
    for (int p = 0; p < kPageCount; ++p) {
        m_pages->page(CfgPage(p))->setFixedWidth(page);
        // Every view is 12px wider than the width it is given.
        m_scrolls[p]->setFixedWidth(view + 12);
        // A page wider than its view scrolls sideways rather than squeeze
        // its lists and choices.
        m_scrolls[p]->setHorizontalScrollBarPolicy(page > view ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    }
    // 80 more than the scroll view, matching the stack's 40px left and right padding.
    m_stack->setFixedWidth(m_scrolls[0]->width() + 80);
}

// A wheel over a guarded widget without focus leaves its value alone and goes to the nearest
// enclosing scroll area's vertical scroll bar; with no such ancestor it is dropped. A widget the
// user has focused takes wheel events as usual.
bool SliceDlgExpert::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && m_wheelGuarded.count(w) && !w->hasFocus()) {
            // The value stays; the page scrolls on, as the user meant while
            // the box passed under the pointer.
            for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                    QCoreApplication::sendEvent(scroll->verticalScrollBar(), event);
                    break;
                }
            }
            return true;
        }
    }
    return SliceDlgBase::eventFilter(watched, event);
}

void SliceDlgExpert::changeEvent(QEvent* event) {
    // Texts follow a language change while the dialog exists, whether shown or not.
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QWidget::changeEvent(event);
}

// Sizing runs only on the change from hidden to shown, not on a repeated show of a visible dialog.
void SliceDlgExpert::setVisible(bool visible) {
    // Sized before it shows: a shown window grows only once the window
    // system has answered, and showing it again would bring back the size
    // it had.
    if (visible && !isVisible()) {
        adjustWgtsSize();
    }
    SliceDlgBase::setVisible(visible);
}

void SliceDlgExpert::showEvent(QShowEvent* event) {
    // And again as it shows: only then have all its widgets the measures of
    // the language and font size chosen since it last showed.
    adjustWgtsSize();
    // The base's show event places the dialog first; the room test must come after it.
    SliceDlgBase::showEvent(event);
    // Centred over the parent by now; into the room where that leaves it.
    const QRect frame = frameGeometry();
    // keptInside moves the frame into the room; a dialog already inside stays where it is.
    const QRect kept = windowfit::keptInside(frame, room());
    if (kept.topLeft() != frame.topLeft()) {
        move(kept.topLeft());
        // Centred again at the next show, before this runs.
        setAttribute(Qt::WA_Moved, false);
    }
}
