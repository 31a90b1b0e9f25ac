#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class ComboBox;
class QComboBox;
class QLabel;
class QPushButton;
struct SliceMaterialChoice;
struct SliceProfile;

// The base of the slicing dialogs: the machine, nozzle, material and filament
// choices of their top rows with the three buttons, kept consistent with the
// current machine and the built-in material tables, and the slice request.
//
// Index 0 of each pair of widgets is the right extruder, index 1 the left
// one; a one-extruder machine uses index 0 only. Item data: nozzle and
// filament diameters as float (looked up as float, never as double, so 0.4
// finds 0.4f), material ids as int, -2 for the custom-material entry.
//
// The machine and nozzle are the interface state's. Every refill blocks the
// combo's signals, so that only the user's choices reach the dialogs'
// handlers. GUI thread only.
class SliceDlgBase : public QDialog {
    Q_OBJECT

public:
    using NameProfiles = std::vector<std::pair<const QString*, const SliceProfile*>>;

    // `customFlag`: whether the custom-material entry may be offered.
    SliceDlgBase(QWidget* parent, bool customFlag);
    ~SliceDlgBase() override;

    // The per-extruder settings a two-material profile stores in the order
    // of its own materials, without their trailing 0 or 1.
    static const std::vector<const char*>& swappedKeys();

    // The widgets, for the dialogs' layouts and for tests.
    QLabel* machineLbl() const { return m_machineLbl; }
    ComboBox* machineCmb() const { return m_machineCmb; }
    QLabel* nozzleSizeLbl() const { return m_nozzleSizeLbl; }
    ComboBox* nozzleSizeCmb() const { return m_nozzleSizeCmb; }
    QLabel* materialLbl(int index) const { return m_materialLbl[index]; }
    ComboBox* materialCmb(int index) const { return m_materialCmb[index]; }
    ComboBox* filamentSizeCmb(int index) const { return m_filamentSizeCmb[index]; }
    QPushButton* modeBtn() const { return m_modeBtn; }
    QPushButton* cancelBtn() const { return m_cancelBtn; }
    QPushButton* sliceBtn() const { return m_sliceBtn; }

    // The built-in profiles of the current choice as (quality name, profile),
    // pointing into the data layer's tables. A choice without a built-in
    // record gives none.
    void getCurrentDatNameProfiles(NameProfiles& out) const;
    // Exchanges the per-extruder settings when the two materials were chosen
    // in the other order than their two-material record holds them; applied
    // twice, the profile is as it was.
    void swapMixedRelatedValue(SliceProfile& profile) const;
    // The combos' materials as the slicer's job record takes them.
    SliceMaterialChoice materialChoice() const;

protected:
    void initialize();
    void connectEvent();
    void translate();
    // For a dialog that re-parents the member widgets to its own.
    void clearWidgetsParent();

    void updateNozzleSizeCmb();
    void updateMaterialCmb(QComboBox* cmb);
    static void updateFilamentSizeCmb(QComboBox* cmb, int materialId);
    void updateMaterialsFilamentSizes();
    void setMaterialFilamentSizeValid(int index);
    void warningUpdateKit(int materialId);

    // The slice request: pre-slice questions, the slicer's job record and
    // the slicing task. The profile may come back adjusted by the answers.
    // `customName` names the user's custom profile while the combos hold the
    // custom entry (a name the user has no profile of throws
    // std::out_of_range). True when slicing has started.
    bool doSlice(SliceProfile& profile, const QString& customName);

    // Runs `body` of a slot; a data-layer failure (an id or a record the
    // tables lack) is shown in an error box instead of ending the program,
    // and the dialog stays usable. False after such a failure.
    bool guarded(const std::function<void()>& body);

    // The current material id of a side, -1 while its combo is empty; the
    // current filament diameter, 0 while empty.
    int materialOf(int side) const;
    float filamentOf(int side) const;

    // A remembered choice's materials and diameters selected in the combos
    // (each selection runs the dialog's handlers), and the combos' current
    // ones written back; the hidden second pair of a one-extruder machine,
    // never filled, keeps what the choice holds.
    void selectMaterials(int material0, int material1, float size0, float size1);
    void storeMaterials(int& material0, int& material1, float& size0, float& size1) const;

    bool isDualExtruder() const;
    // The diameter the material lists are made for: the interface state's
    // nozzle, which the nozzle combo sets.
    static float nozzleSize();

private:
    QLabel* m_machineLbl;
    ComboBox* m_machineCmb;
    QLabel* m_nozzleSizeLbl;
    ComboBox* m_nozzleSizeCmb;
    QLabel* m_materialLbl[2];
    ComboBox* m_materialCmb[2];
    ComboBox* m_filamentSizeCmb[2];
    QPushButton* m_modeBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_sliceBtn;
    bool m_customFlag;
};
