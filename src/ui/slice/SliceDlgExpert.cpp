#include "src/ui/slice/SliceDlgExpert.h"

#include "src/back/DatMachine.h"
#include "src/back/MissingFeatures.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/SliceCfgListWgt.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceCfgResetBtn.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <typeinfo>

namespace {

// The Printer page's rows above its table: machine, nozzle, two material
// rows and the profile choice.
constexpr int kFrameRows = 5;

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

const char* const kScrollStyle = R"(
            QScrollArea {
                background-color: #fafafa;
            }
            .QWidget {
                background-color: #fafafa;
            })";

const char* const kStackStyle = R"(
        QStackedWidget {
            padding: 0px 40px 0px 40px;
            border: solid #e6e6e6;
            border-width: 0px 1px 0px 1px;
        }
        QCheckBox{
            height: 32px;
        })";

const TextId kPageTexts[SliceDlgExpert::kPageCount] = {
    TextId::SetPrinter,  TextId::SetGeneral, TextId::SetShells,    TextId::SetInfill,
    TextId::SetSupports, TextId::SetRaft,    TextId::SetAdditions, TextId::SetCooling,
    TextId::SetAdvanced, TextId::SetOthers,
};

const TextId kProfileBtnTexts[SliceDlgExpert::kProfileBtnCount] = {
    TextId::ToolSaveConfiguration,
    TextId::ToolRestoreDefaults,
    TextId::SetImport,
    TextId::SetExport,
    TextId::SetRemove,
    TextId::SetSaveAsNew,
};

bool isList(const SliceCfgRow& row) {
    const CfgCtrl c = row.def->ctrl;
    return c == CfgCtrl::RangeList || c == CfgCtrl::PointList || c == CfgCtrl::LayerList;
}

QHBoxLayout* pair(QWidget* a, QWidget* b, int spacing) {
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    box->addWidget(a);
    box->addWidget(b);
    return box;
}

} // namespace

SliceDlgExpert::SliceDlgExpert(QWidget* parent)
    : SliceDlgBase(parent, true), m_pages(std::make_unique<SliceCfgPages>(this)),
      m_pageGroup(new QButtonGroup(this)), m_stack(new QStackedWidget(this)),
      m_sliceProfileLbl(new QLabel(this)), m_sliceProfileCmb(new ComboBox),
      m_editProfileBtn(new QPushButton(this)), m_actionColumn(new QWidget(this)) {
    m_sliceProfileCmb->setParent(this);
    for (int p = 0; p < kPageCount; ++p) {
        m_pageBtns[p] = new QPushButton(this);
        m_scrolls[p] = new QScrollArea(this);
    }
    for (QPushButton*& btn : m_profileBtns) {
        btn = new QPushButton(this);
    }
    for (const SliceCfgRow& row : m_pages->page(CfgPage::Printer)->rows()) {
        if (row.def->label == TextId::SetControlModule) {
            m_controlModuleCmb = static_cast<ComboBox*>(row.control);
        }
    }
    // No layout of this dialog holds the base's cancel button: a child left
    // visible would stand over the top-left corner. The close button closes.
    cancelBtn()->hide();

    initialize();
    translate();
    setupLayout();
    connectEventBasic();
    connectEventChangeSettings();
    guarded([this] { onMachineIdChanged(); });
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    // Nothing is changed yet, so there is nothing to save.
    m_profileBtns[SaveConfig]->setEnabled(false);
}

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
    for (QWidget* w : m_wheelGuarded) {
        w->removeEventFilter(this);
    }
    m_wheelGuarded.clear();
}

void SliceDlgExpert::initialize() {
    initializeStyleSheet();
    initializeBasic();
    initializeWheelFocusProc();
}

void SliceDlgExpert::initializeStyleSheet() {
    for (int p = 0; p < kPageCount; ++p) {
        m_pageBtns[p]->setStyleSheet(QString::fromLatin1(kPageBtnStyle));
        m_scrolls[p]->setStyleSheet(QString::fromLatin1(kScrollStyle));
    }
    m_stack->setStyleSheet(QString::fromLatin1(kStackStyle));
    m_editProfileBtn->setStyleSheet(StyleSheetMgr::buttonImg(
        QStringLiteral(":/slice-edit"), QStringLiteral(":/slice-editHover"),
        QStringLiteral(":/slice-editPress"), QStringLiteral(":/slice-editDisable")));
    m_editProfileBtn->setFixedSize(32, 32);
    m_sliceProfileLbl->setMinimumHeight(32);
}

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
    m_pageGroup->setExclusive(true);
    m_pageBtns[0]->setChecked(true);
    for (int p = 0; p < kPageCount; ++p) {
        m_scrolls[p]->setWidget(m_pages->page(CfgPage(p)));
    }
    // Shown only while the custom-material entry is chosen.
    m_editProfileBtn->hide();
}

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
        if (w) {
            m_wheelGuarded.insert(w);
        }
    }
    for (QWidget* w : m_wheelGuarded) {
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::StrongFocus);
    }
}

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
}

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

    auto* pageList = new QVBoxLayout;
    pageList->setSpacing(0);
    for (QPushButton* btn : m_pageBtns) {
        pageList->addWidget(btn);
    }
    pageList->addStretch(1);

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

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 36, 0, 36);
    main->setSpacing(0);
    main->addLayout(pageList);
    main->addWidget(m_stack);
    main->addWidget(m_actionColumn);
}

void SliceDlgExpert::connectEventBasic() {
    for (int p = 0; p < kPageCount; ++p) {
        connect(m_pageBtns[p], &QPushButton::toggled, this, [this, p](bool checked) {
            if (checked) {
                m_stack->setCurrentIndex(p);
            }
        });
    }
    for (int i = 0; i < 2; ++i) {
        connect(materialCmb(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, i] { onMaterialChanged(i); });
        connect(filamentSizeCmb(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, i] { onFilamentChanged(i); });
    }
    // The profile choice, the custom profile's edit button and the rules
    // between settings come with the work that builds them.
    connect(m_editProfileBtn, &QPushButton::clicked, this, &SliceDlgExpert::tellMissing);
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
    connect(modeBtn(), &QPushButton::clicked, this, &SliceDlgExpert::setSimpleMode);
    connect(sliceBtn(), &QPushButton::clicked, this, &SliceDlgExpert::tellMissing);
    for (QPushButton* btn : m_profileBtns) {
        connect(btn, &QPushButton::clicked, this, &SliceDlgExpert::tellMissing);
    }
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this] { guarded([this] { onMachineIdChanged(); }); });
    connect(ui, &UiStateMgr::nozzleSizeChanged, this,
            [this] { guarded([this] { onNozzleSizeChanged(); }); });
}

void SliceDlgExpert::connectEventChangeSettings() {
    for (const SliceCfgPages::ResetBtnEntry& entry : m_pages->resetBtns()) {
        QWidget* w = entry.first;
        const std::type_info& type = typeid(*w);
        if (type == typeid(QCheckBox)) {
            connect(static_cast<QCheckBox*>(w), &QCheckBox::toggled, this,
                    &SliceDlgExpert::enableSave);
        } else if (type == typeid(ComboBox)) {
            connect(static_cast<ComboBox*>(w), QOverload<int>::of(&QComboBox::currentIndexChanged),
                    this, &SliceDlgExpert::enableSave);
        } else if (type == typeid(QDoubleSpinBox)) {
            connect(static_cast<QDoubleSpinBox*>(w),
                    QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                    &SliceDlgExpert::enableSave);
        } else if (type == typeid(SliceRangeCfgWgt)) {
            connect(static_cast<SliceRangeCfgWgt*>(w), &SliceCfgListWgt::itemCountChanged, this,
                    &SliceDlgExpert::enableSave);
        }
    }
    // The lists without marks count as settings too.
    for (int p = 0; p < kPageCount; ++p) {
        for (const SliceCfgRow& row : m_pages->page(CfgPage(p))->rows()) {
            if (isList(row) && !row.mark) {
                connect(static_cast<SliceCfgListWgt*>(row.control),
                        &SliceCfgListWgt::itemCountChanged, this, &SliceDlgExpert::enableSave);
            }
        }
    }
}

void SliceDlgExpert::enableSave() {
    m_profileBtns[SaveConfig]->setEnabled(true);
}

void SliceDlgExpert::tellMissing() {
    MsgBox::tellMissing(this, MissingFeature::ExpertSlicing);
}

void SliceDlgExpert::onFontSizeChanged(int size) {
    setFixedHeight(size == 0 ? 620 : size == 1 ? 680 : 800);
    m_pages->onFontSizeChanged(size);
}

void SliceDlgExpert::onMachineIdChanged() {
    machineCmb()->clear();
    machineCmb()->addItem(UiStateMgr::instance()->machine()->name);
    updateNozzleSizeCmb();
    {
        const QSignalBlocker blocker(nozzleSizeCmb());
        Utils::setCmbCurrentData(*nozzleSizeCmb(), UiStateMgr::instance()->nozzleSize());
    }
    updateMaterialsFilamentSizes();
    updateMachineDataRelated();
}

void SliceDlgExpert::onNozzleSizeChanged() {
    {
        const QSignalBlocker blocker(nozzleSizeCmb());
        Utils::setCmbCurrentData(*nozzleSizeCmb(), UiStateMgr::instance()->nozzleSize());
    }
    updateMaterialsFilamentSizes();
    updateMachineDataRelated();
}

void SliceDlgExpert::onMaterialChanged(int side) {
    guarded([this, side] {
        const int id = materialOf(side);
        warningUpdateKit(id);
        updateFilamentSizeCmb(filamentSizeCmb(side), id);
        setMaterialFilamentSizeValid(side);
    });
}

void SliceDlgExpert::onFilamentChanged(int side) {
    guarded([this, side] { setMaterialFilamentSizeValid(side); });
}

void SliceDlgExpert::updateMachineDataRelated() {
    UiStateMgr* ui = UiStateMgr::instance();
    // "Control Module" is refilled with its signal on, so that the list it
    // shows follows its new first item.
    m_pages->applyMachine(*ui->machine(), ui->nozzleSize());
    m_pages->onFontSizeChanged(ui->fontSize());
}

void SliceDlgExpert::adjustWgtsSize() {
    int width = 0;
    for (int p = 0; p < kPageCount; ++p) {
        SliceCfgPage* page = m_pages->page(CfgPage(p));
        page->adjustSize();
        width = std::max(width, page->sizeHint().width());
    }
    for (int p = 0; p < kPageCount; ++p) {
        m_pages->page(CfgPage(p))->setFixedWidth(width);
        m_scrolls[p]->setFixedWidth(width + 12);
    }
    m_stack->setFixedWidth(m_scrolls[0]->width() + 80);
    adjustSize();
}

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
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QWidget::changeEvent(event);
}

void SliceDlgExpert::showEvent(QShowEvent* event) {
    adjustWgtsSize();
    SliceDlgBase::showEvent(event);
}
