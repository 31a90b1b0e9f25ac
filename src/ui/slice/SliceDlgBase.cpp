/*
 * Base of the slice dialog: the nozzle, material and filament combos for one or two extruders,
 * filled from the machine's built-in solutions and from custom profiles. A nozzle change reaches
 * UiStateMgr, then updateMaterialsFilamentSizes refills the material combos and, from each side's
 * material, its filament sizes. setMaterialFilamentSizeValid keeps the two sides a mixable pair,
 * getCurrentDatNameProfiles picks the profile list for the current choice, and
 * swapMixedRelatedValue turns per-extruder values round when the stored record lists the sides the
 * other way. Combos are refilled under QSignalBlocker so a refill fires no handler, and code that
 * can throw runs inside guarded.
 */
#include "src/ui/slice/SliceDlgBase.h"

#include "src/back/CustomProfileMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/PendingEdit.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/SliceRequest.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <stdexcept>
#include <variant>

namespace {

// Item data of the custom entry, and what materialOf returns for an empty combo.
constexpr int kCustomMaterial = -2;
constexpr int kNoMaterial = -1;

const char* const kModeBtnStyle = "QPushButton{color:#9ca1b1;border:1px solid #9ca1b1;"
                                  "background-color:#fafafa;}"
                                  "QPushButton:hover{color:#51e6ba;border:1px solid #51e6ba;}"
                                  "QPushButton:pressed{color:#0cd89c;border:1px solid #51e6ba;}"
                                  "QPushButton:disabled{color:#d9dbde;border:1px solid #51e6ba;}";

// The material's display name is the source text, looked up under the "material" context.
QString materialName(int materialId) {
    return QCoreApplication::translate("material",
                                       DataMgr::material(materialId).displayName.toUtf8());
}

QString customMaterialText() {
    return QStringLiteral("[%1]").arg(TextMgr::get(TextId::DlgCustomMaterial));
}

// The machine's built-in offer for one nozzle; null when the profile database
// gave the nozzle nothing.
const DatSolution* solutionOf(const DatMachine& machine, float nozzle) {
    // Solutions are keyed by nozzle size as a float, so the lookup needs the exact value the combo
    // holds.
    const auto it = machine.solutions.find(nozzle);
    return it == machine.solutions.end() ? nullptr : &it->second;
}

// Exchanges the values of two keys of one kind.
void swapKeys(SliceProfile& profile, const SliceProfileKey& a, const SliceProfileKey& b) {
    // The member pointer held by `a` picks the kind; `b` must hold the same alternative, or
    // std::get throws std::bad_variant_access.
    std::visit(
        [&](auto member) {
            using Member = decltype(member);
            auto other = std::get<Member>(b.member);
            std::swap(profile.*member, profile.*other);
        },
        a.member);
}

} // namespace

SliceDlgBase::SliceDlgBase(QWidget* parent, bool customFlag)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      m_machineLbl(new QLabel(this)), m_machineCmb(new ComboBox), m_nozzleSizeLbl(new QLabel(this)),
      m_nozzleSizeCmb(new ComboBox), m_materialLbl{new QLabel(this), new QLabel(this)},
      m_materialCmb{new ComboBox, new ComboBox}, m_filamentSizeCmb{new ComboBox, new ComboBox},
      m_modeBtn(new QPushButton(this)), m_cancelBtn(new QPushButton(this)),
      m_sliceBtn(new QPushButton(this)), m_customFlag(customFlag) {
    // The shared combo takes no parent; the dialog owns them like the rest.
    for (ComboBox* cmb : {m_machineCmb, m_nozzleSizeCmb, m_materialCmb[0], m_materialCmb[1],
                          m_filamentSizeCmb[0], m_filamentSizeCmb[1]}) {
        // From here every widget has the dialog as parent and is deleted with it.
        cmb->setParent(this);
    }
    initialize();
    connectEvent();
}

SliceDlgBase::~SliceDlgBase() = default;

// Each entry is a stem: swapMixedRelatedValue appends '0' and '1', so "fanSpeed" swaps "fanSpeed0"
// with "fanSpeed1". The list is built once, on the first call.
const std::vector<const char*>& SliceDlgBase::swappedKeys() {
    // The settings that belong to a material; the seam positions, the idle
    // cooling and the pressure advance belong to the extruder and stay.
    static const std::vector<const char*> keys = {
        "extruderTemp",         "layerExtruderTemps",     "retractLen",  "retractInSpeed",
        "retractOutSpeed",      "retractOverExtrudeLen",  "retractLenE", "retractInSpeedE",
        "retractOutSpeedE",     "retractOverExtrudeLenE", "fanMode",     "fanSpeed",
        "fanLayerSpeedsEnable", "fanLayerSpeeds",         "voltageE",
    };
    return keys;
}

void SliceDlgBase::initialize() {
    m_modeBtn->setStyleSheet(QString::fromLatin1(kModeBtnStyle));
    m_sliceBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    // The machine is only shown here, not chosen.
    m_machineCmb->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        // Material names differ in length: the combo widens to the longest.
        m_materialCmb[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_filamentSizeCmb[i]->setMinimumWidth(100);
    }
}

void SliceDlgBase::connectEvent() {
    connect(m_nozzleSizeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                if (index < 0) {
                    return; // no nozzle is not a nozzle size of 0 mm
                }
                // An exception from setNozzleSize becomes an error box instead of leaving the
                // slot.
                guarded([this] {
                    UiStateMgr* ui = UiStateMgr::instance();
                    ui->setNozzleSize(m_nozzleSizeCmb->currentData().toFloat(), this);
                    // Kept by a guard: the nozzle that stays shows again.
                    if (ui->nozzleSize() != m_nozzleSizeCmb->currentData().toFloat()) {
                        // Restoring the kept nozzle must not run this handler again.
                        const QSignalBlocker blocker(m_nozzleSizeCmb);
                        Utils::setCmbCurrentData(*m_nozzleSizeCmb, ui->nozzleSize());
                    }
                });
            });
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    PendingEdit::setDropsEdit(m_cancelBtn);
}

void SliceDlgBase::translate() {
    setWindowTitle(TextMgr::get(TextId::SetSlice));
    m_machineLbl->setText(TextMgr::get(TextId::MenuMachineType));
    m_nozzleSizeLbl->setText(TextMgr::get(TextId::MenuNozzleSize));
    // The first side is named the right material on a dual-extruder machine, the only material
    // otherwise.
    m_materialLbl[0]->setText(
        TextMgr::get(isDualExtruder() ? TextId::ConnMaterialRight : TextId::ConnMaterialType));
    m_materialLbl[1]->setText(TextMgr::get(TextId::ConnMaterialLeft));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
    m_sliceBtn->setText(TextMgr::get(TextId::SetSlice));

    // Item texts are rebuilt from item data, so a language change needs no refill; only the combos
    // in use are renamed.
    const int used = isDualExtruder() ? 2 : 1;
    for (int i = 0; i < used; ++i) {
        QComboBox* cmb = m_materialCmb[i];
        for (int item = 0; item < cmb->count(); ++item) {
            const int id = cmb->itemData(item).toInt();
            cmb->setItemText(item, id == kCustomMaterial ? customMaterialText() : materialName(id));
        }
    }
}

// After this the dialog no longer deletes these widgets when it is destroyed.
void SliceDlgBase::clearWidgetsParent() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_machineLbl, m_machineCmb, m_nozzleSizeLbl, m_nozzleSizeCmb, m_materialLbl[0],
             m_materialLbl[1], m_materialCmb[0], m_materialCmb[1], m_filamentSizeCmb[0],
             m_filamentSizeCmb[1], m_modeBtn, m_cancelBtn, m_sliceBtn}) {
        w->setParent(nullptr);
    }
}

bool SliceDlgBase::isDualExtruder() const {
    // No machine reads as single extruder rather than dereferencing null.
    const DatMachine* machine = UiStateMgr::instance()->machine();
    return machine && machine->dualExtruder;
}

float SliceDlgBase::nozzleSize() {
    return UiStateMgr::instance()->nozzleSize();
}

void SliceDlgBase::updateNozzleSizeCmb() {
    const QSignalBlocker blocker(m_nozzleSizeCmb);
    m_nozzleSizeCmb->clear();
    // Needs a current machine. Each item keeps the size as data; 0.4 shows as "0.4 mm".
    for (float size : UiStateMgr::instance()->machine()->nozzleDiameters) {
        m_nozzleSizeCmb->addItem(QStringLiteral("%1 mm").arg(double(size)), size);
    }
}

void SliceDlgBase::updateMaterialCmb(QComboBox* cmb) {
    const QSignalBlocker blocker(cmb);
    cmb->clear();
    // With no solution for the nozzle, the combo gets at most the custom entry.
    if (const DatSolution* s = solutionOf(*UiStateMgr::instance()->machine(), nozzleSize())) {
        for (const DatSolutionMaterial& m : s->materials) {
            cmb->addItem(materialName(m.materialId), m.materialId);
        }
    }
    // The custom entry only appears when the dialog was built with customFlag and the machine and
    // nozzle have custom profiles.
    if (m_customFlag &&
        !CustomProfileMgr::profileMap(UiStateMgr::instance()->machineId(), nozzleSize()).empty()) {
        cmb->addItem(customMaterialText(), kCustomMaterial);
    }
}

void SliceDlgBase::updateFilamentSizeCmb(QComboBox* cmb, int materialId) {
    const QSignalBlocker blocker(cmb);
    cmb->clear();
    const DatMachine& machine = *UiStateMgr::instance()->machine();
    if (materialId == kCustomMaterial) {
        // A custom profile may use any diameter the machine takes, 1.75 mm when the machine lists
        // none.
        std::vector<float> sizes = machine.filamentDiameters;
        if (sizes.empty()) {
            sizes.push_back(1.75f);
        }
        for (float size : sizes) {
            cmb->addItem(QStringLiteral("%1mm").arg(double(size)), size);
        }
        return;
    }
    // Otherwise the sizes are those the solution lists for that material; every matching entry
    // adds its sizes.
    if (const DatSolution* s = solutionOf(machine, nozzleSize())) {
        for (const DatSolutionMaterial& m : s->materials) {
            if (m.materialId != materialId) {
                continue;
            }
            for (float size : m.filamentSizes) {
                cmb->addItem(QStringLiteral("%1mm").arg(double(size)), size);
            }
        }
    }
}

void SliceDlgBase::updateMaterialsFilamentSizes() {
    const bool dual = isDualExtruder();
    m_materialLbl[0]->setText(
        TextMgr::get(dual ? TextId::ConnMaterialRight : TextId::ConnMaterialType));
    const int used = dual ? 2 : 1;
    for (int i = 0; i < used; ++i) {
        updateMaterialCmb(m_materialCmb[i]);
        // The material combo was just filled and its first item became current, so the sizes
        // follow that material.
        updateFilamentSizeCmb(m_filamentSizeCmb[i], materialOf(i));
    }
    // A single-extruder machine hides and disables the second side.
    m_materialLbl[1]->setVisible(dual);
    m_materialCmb[1]->setVisible(dual);
    m_filamentSizeCmb[1]->setVisible(dual);
    m_materialCmb[1]->setEnabled(dual);
    m_filamentSizeCmb[1]->setEnabled(dual);
}

// `index` is the side just changed; `other` is 1 - index, so a change on side 0 adjusts side 1.
void SliceDlgBase::setMaterialFilamentSizeValid(int index) {
    if (!isDualExtruder()) {
        return;
    }
    const int other = 1 - index;
    const int material = materialOf(index);
    // Custom on one side forces custom on the other.
    if (material == kCustomMaterial) {
        Utils::setCmbCurrentData(*m_materialCmb[other], kCustomMaterial);
        return;
    }
    const float size = filamentOf(index);
    // The (material, size) pairs that may print next to this side's choice.
    const auto allowed = DataMgr::getMixableMaterialFilamentSizes(
        UiStateMgr::instance()->machineId(), nozzleSize(), material, size);
    // A material with no profile at all allows nothing: the other side is
    // left as it is rather than emptied.
    if (allowed.empty()) {
        return;
    }
    // When the other side already forms an allowed pair it is kept unchanged.
    const std::pair<int, float> current(materialOf(other), filamentOf(other));
    for (const auto& pair : allowed) {
        if (pair == current) {
            return;
        }
    }
    // The material's change refills the other filament combo through the
    // dialog's handler before the diameter is looked for.
    Utils::setCmbCurrentData(*m_materialCmb[other], allowed.front().first);
    // Otherwise the first allowed pair is chosen.
    Utils::setCmbCurrentData(*m_filamentSizeCmb[other], allowed.front().second);
}

// Appends pointer pairs to `out` without clearing it. Custom choices list every custom profile of
// the machine and nozzle.
void SliceDlgBase::getCurrentDatNameProfiles(NameProfiles& out) const {
    const int m0 = materialOf(0);
    if (m0 == kCustomMaterial) {
        const auto& custom =
            CustomProfileMgr::profileMap(UiStateMgr::instance()->machineId(), nozzleSize());
        for (const auto& named : custom) {
            out.emplace_back(&named.first, &named.second);
        }
        return;
    }
    const DatSolution* s = solutionOf(*UiStateMgr::instance()->machine(), nozzleSize());
    if (!s) {
        return;
    }
    const int ids[2] = {m0, materialOf(1)};
    const float sizes[2] = {filamentOf(0), filamentOf(1)};
    const std::vector<DatNamedProfile>* profiles = nullptr;
    // Two different sides use the two-material record; a single extruder or two equal sides use
    // the one-material record of side 0, e.g. the same material at 1.75 mm on both.
    if (isDualExtruder() && (ids[0] != ids[1] || sizes[0] != sizes[1])) {
        if (const DatProfile2* p = s->findProfile2(ids, sizes)) {
            profiles = &p->profiles;
        }
    } else if (const DatProfile* p = s->findProfile(ids[0], sizes[0])) {
        profiles = &p->profiles;
    }
    if (profiles) {
        for (const DatNamedProfile& named : *profiles) {
            out.emplace_back(&named.first, &named.second);
        }
    }
}

// Only a mixed dual choice with a record is swapped, and only when the record's first side is not
// the dialog's first side: the record stores the pair the other way round, so the per-extruder
// values are exchanged to match the dialog's sides.
void SliceDlgBase::swapMixedRelatedValue(SliceProfile& profile) const {
    const int ids[2] = {materialOf(0), materialOf(1)};
    const float sizes[2] = {filamentOf(0), filamentOf(1)};
    if (!isDualExtruder() || ids[0] == kCustomMaterial ||
        (ids[0] == ids[1] && sizes[0] == sizes[1])) {
        return;
    }
    const DatSolution* s = solutionOf(*UiStateMgr::instance()->machine(), nozzleSize());
    const DatProfile2* record = s ? s->findProfile2(ids, sizes) : nullptr;
    if (!record || (record->materialIds[0] == ids[0] && record->filamentSizes[0] == sizes[0])) {
        return;
    }
    for (const char* stem : swappedKeys()) {
        // For "extruderTemp" these are "extruderTemp0" and "extruderTemp1".
        const SliceProfileKey* a = findSliceProfileKey(QLatin1String(stem) + QLatin1Char('0'));
        const SliceProfileKey* b = findSliceProfileKey(QLatin1String(stem) + QLatin1Char('1'));
        Q_ASSERT(a && b && a->member.index() == b->member.index());
        swapKeys(profile, *a, *b);
    }
}

SliceMaterialChoice SliceDlgBase::materialChoice() const {
    SliceMaterialChoice choice;
    // Side 0 is always used, side 1 only on a dual extruder; side 1's values are filled either
    // way.
    choice.enabled[0] = true;
    choice.enabled[1] = isDualExtruder();
    for (int i = 0; i < 2; ++i) {
        choice.materialId[i] = materialOf(i);
        choice.filamentSize[i] = filamentOf(i);
    }
    return choice;
}

void SliceDlgBase::warningUpdateKit(int materialId) {
    const double d = m_nozzleSizeCmb->currentData().toFloat();
    // A relative comparison: equal within one part in 100000 of the smaller value. The combo's
    // 0.4f reads as about 0.400000006, so the difference, about 6e-9, times 100000 is about 6e-4,
    // below 0.4: true.
    const bool nozzle04 = std::abs(d - 0.4) * 100000 <= std::min(std::abs(d), 0.4);
    // The warning is limited to one machine id and one material id, with a 0.4 mm nozzle.
    if (UiStateMgr::instance()->machineId() == 21 && materialId == 22 && nozzle04) {
        MsgBox::information(this, TextMgr::get(TextId::TitleWarning),
                            TextMgr::get(TextId::MsgUpgradeHighSpeedSuite));
    }
}

// An unknown custom name throws std::out_of_range to the caller.
bool SliceDlgBase::doSlice(SliceProfile& profile, const QString& customName) {
    SliceMaterialChoice choice = materialChoice();
    if (choice.materialId[0] == kCustomMaterial) {
        // The custom profile's material names and densities go to the slicer.
        const auto& custom =
            CustomProfileMgr::profileMap(UiStateMgr::instance()->machineId(), nozzleSize());
        const auto it = custom.find(customName);
        if (it == custom.end()) {
            throw std::out_of_range("invalid custom profile");
        }
        // A pointer into CustomProfileMgr's map, not a copy.
        choice.customProfile = &it->second;
    }
    return SliceRequest::run(this, profile, choice);
}

// Only std::exception is caught; anything else passes through. True when the body finished.
bool SliceDlgBase::guarded(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        MsgBox::critical(this, TextMgr::get(TextId::TitleError), QString::fromUtf8(e.what()));
        return false;
    }
}

// Nozzle first, materials before sizes: the filament combos are refilled for the material chosen,
// so a size set earlier could be lost.
void SliceDlgBase::selectMaterials(int material0, int material1, float size0, float size1) {
    Utils::setCmbCurrentData(*m_nozzleSizeCmb, UiStateMgr::instance()->nozzleSize());
    Utils::setCmbCurrentData(*m_materialCmb[0], material0);
    Utils::setCmbCurrentData(*m_materialCmb[1], material1);
    Utils::setCmbCurrentData(*m_filamentSizeCmb[0], size0);
    Utils::setCmbCurrentData(*m_filamentSizeCmb[1], size1);
}

void SliceDlgBase::storeMaterials(int& material0, int& material1, float& size0,
                                  float& size1) const {
    material0 = materialOf(0);
    size0 = filamentOf(0);
    // Side 1 is stored only when its combo has an entry; otherwise the caller's value stays.
    if (m_materialCmb[1]->currentIndex() >= 0) {
        material1 = materialOf(1);
    }
    if (m_filamentSizeCmb[1]->currentIndex() >= 0) {
        size1 = filamentOf(1);
    }
}

int SliceDlgBase::materialOf(int side) const {
    // An empty combo is no material, never the id 0 an empty item data reads as.
    const QComboBox* cmb = m_materialCmb[side];
    return cmb->currentIndex() < 0 ? kNoMaterial : cmb->currentData().toInt();
}

float SliceDlgBase::filamentOf(int side) const {
    const QComboBox* cmb = m_filamentSizeCmb[side];
    // An empty filament combo reads as 0, never a listed size.
    return cmb->currentIndex() < 0 ? 0.0f : cmb->currentData().toFloat();
}
