#pragma once

#include "src/ui/slice/SliceDlgBase.h"

#include <QRect>
#include <QVariant>

#include <functional>
#include <memory>
#include <set>

class ComboBox;
class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class SliceCfgPage;
class SliceCfgPages;
struct CustomSliceProfile;

// The expert slicing dialog: every setting of a slicing profile as a row on
// one of ten pages (page buttons on the left, the pages' stack in the middle,
// the mode, profile and Slice buttons on the right). The rows are the pages'
// tables (SliceCfgPages); this is the frame around them: the Printer page's
// machine, nozzle, material and profile rows, the styles and sizes, the
// wheel guard and the machine, nozzle, font and language changes applied to
// every row.
//
// The "Slice Profile" choice lists the built-in qualities of the chosen
// materials (the user's saved edits of them) or, with the custom-material
// entry, the user's custom profiles; choosing one shows it in every row, and
// "Slice" slices what the rows show. The choice is remembered per machine
// and nozzle ("sliceExpert_<machine>_<nozzle>"). GUI thread only.
//
// Edits stay in the rows, unsaved, until "Save Configuration" stores them;
// no step drops them without asking first. Every step that would load other
// rows over them (another profile, material or filament, leaving custom
// mode, another nozzle or machine from anywhere in the program, an import
// chosen at once) asks whether to save them, and so do the dialog's own
// close, its mode switch and the program's end: "Yes" stores them as "Save
// Configuration" does, "No" leaves the stored profile to be shown, "Cancel"
// keeps the user where they were. A slice uses what the rows show and closes
// the dialog without asking; the edits stay unsaved for the next question.
class SliceDlgExpert : public SliceDlgBase {
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;
    enum ProfileBtn { SaveConfig, RestoreDefaults, Import, Export, Remove, SaveAsNew };
    static constexpr int kProfileBtnCount = 6;

    explicit SliceDlgExpert(QWidget* parent = nullptr);
    ~SliceDlgExpert() override;

    const SliceCfgPages& pages() const { return *m_pages; }
    QPushButton* pageBtn(int page) const { return m_pageBtns[page]; }
    QButtonGroup* pageGroup() const { return m_pageGroup; }
    QStackedWidget* pageStack() const { return m_stack; }
    QScrollArea* pageScroll(int page) const { return m_scrolls[page]; }
    QPushButton* profileBtn(ProfileBtn which) const { return m_profileBtns[which]; }
    QLabel* sliceProfileLbl() const { return m_sliceProfileLbl; }
    ComboBox* sliceProfileCmb() const { return m_sliceProfileCmb; }
    QPushButton* editProfileBtn() const { return m_editProfileBtn; }
    ComboBox* controlModuleCmb() const { return m_controlModuleCmb; }
    // The widgets whose wheel turns reach them only while they have focus.
    const std::set<QWidget*>& wheelGuarded() const { return m_wheelGuarded; }

    // Fits the ten pages to the widest and the stack to them, at every show.
    // Where the room is narrower than that, the pages scroll sideways.
    void adjustWgtsSize();
    // Where on the screen the dialog shows (global coordinates), asked at
    // each show: centred over its parent, moved into the room where that
    // runs out of it, and no larger. The main window keeps its side menu in
    // sight this way, whichever road opens the dialog. The screen's free
    // area unless set.
    void setRoom(std::function<QRect()> room) { m_room = std::move(room); }
    // Runs adjustWgtsSize before the dialog shows.
    void setVisible(bool visible) override;

    // Shows `profile` in every row and remembers its top solid layer count.
    void loadProfile(const SliceProfile& profile);
    // The profile chosen in "Slice Profile" (a default one while the choice
    // is empty) with every row's value written over it.
    void getSliceProfile(SliceProfile& profile) const;
    // Restores the choice remembered for the current machine and nozzle, or
    // stores the current one.
    void loadConfig();
    void saveConfig();
    // Switches a settings row (label, control and mark) on or off.
    void setCfgWgtValid(QWidget* control, bool valid);
    // The marks' references: the built-in profile of the current choice, or
    // none (every mark hidden) in custom mode or without a choice.
    void updateResetBtnsState(bool custom);
    // "Save Configuration": the rows stored as the chosen profile, in the
    // stored profile's extruder order, and the choice remembered. A failed
    // write says so and keeps the button enabled.
    void onSave();
    // Stores `profile` as the chosen built-in (the user's edit of it) or
    // custom profile; false when nothing could be written.
    bool saveProfile(const SliceProfile& profile);
    // "Import": a ".qcfg" or older ".qprofile" file becomes a custom profile
    // under the first free name (N, "N (1)", "N (2)", ...), chosen at once
    // when it is for the current machine. A file that cannot be read or is
    // for no machine and nozzle of this build stores nothing.
    void onImport();
    // "Export": the rows as shown, with the material names and densities, in
    // a ".qcfg" file named as the user chooses.
    void onExport();
    // The material names and densities of the current choice: the custom
    // profile's own, or each extruder's material ("<name>-1", its density).
    void getCustomProfileInfo(CustomSliceProfile& info) const;
    // "Remove": the chosen custom profile and its file, after a question.
    void onRemove();
    // "Save As New": the rows, with the name and material information the
    // user gives, become a new custom profile, chosen at once. A failed
    // write says so and keeps nothing.
    void onSaveAsNew();
    // The edit button: the chosen custom profile's name and material
    // information. A rename the file system refuses is told and changes
    // nothing.
    void onEditCustomProfileInfo();
    // The file "Import" reads: the open-file dialog, or what a test answers.
    void setImportFileChooser(std::function<QString()> chooser) {
        m_importChooser = std::move(chooser);
    }
    // "Restore Defaults": every mark's reset, then the unmarked lists
    // emptied; nothing is stored.
    void onSetDefault();
    // Whether the rows differ from the profile they show as it is stored:
    // edits that "Save Configuration" has not stored yet.
    bool hasUnsavedEdits() const;
    // Before unsaved edits would be lost (the dialog closed, the program
    // ended): asks over `parent` whether to save them. "Yes" stores them as
    // "Save Configuration" does, "No" shows the stored profile again; `then`
    // runs with true for both, with false for "Cancel" or a save that could
    // not be written. Without unsaved edits `then` runs at once; otherwise
    // the question shows and this returns first.
    void settleEdits(QWidget* parent, std::function<void(bool goOn)> then);
    // The close button and Escape ask first; "Cancel" keeps the dialog open.
    void reject() override;
    // The top solid layer count of the profile loaded last.
    double loadedTopSolidCnt() const { return m_loadedTopSolidCnt; }

signals:
    void setSimpleMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every page `page` px wide in a view `view` px wide.
    void setPageWidth(int page, int view);
    void setPageWidth(int page) { setPageWidth(page, page); }
    QRect room() const;
    // The rules between settings: each switches the rows whose condition
    // reads its choice (the pages' tables say which).
    void onLayerTempsTypeChanged();
    void onLayerHeightModeChanged();
    void onFillPatternChanged();
    void onShellStartModeChanged();
    void onShellPrintOrderChanged();
    void onSupportTypeChanged();
    void onSupportLinePatternChanged();
    void onBrimEnableChanged();
    // "Shell Thickness" shows the shell count times the path width.
    void onShellThicknessChanged();
    // Vase mode empties "Top Solid Layers"; leaving it brings back the
    // loaded count where that is not 0.
    void onVaseModeChanged();
    // The raft's and brim's extruder choice: only where two extruders print
    // independently (two extruders, no ditto print).
    void updateExtruderValid();
    void connectRules();
    void initialize();
    void initializeStyleSheet();
    void initializeBasic();
    void initializeWheelFocusProc();
    void translate();
    void setupLayout();
    void connectEventBasic();
    void connectEventChangeSettings();
    void onFontSizeChanged(int size);
    void onMachineIdChanged();
    void onNozzleSizeChanged();
    void onMaterialChanged(int side);
    void onFilamentChanged(int side);
    void updateQualityCmb();
    void onQualityChanged();
    void updateSolutionRelated();
    // "Restore Defaults", "Remove" and the edit button follow whether the
    // custom-material entry is chosen.
    void updateCustomMode(int materialId);
    // The machine-dependent rows, texts and ranges for the current machine,
    // and the ranges that follow the nozzle.
    void updateMachineDataRelated();
    void updateNozzleSizeRelated();
    void onSlice();
    // Runs a handler; after a data-layer failure (shown in an error box)
    // the profile choice is empty and "Slice" disabled.
    void safely(const std::function<void()>& body);
    // "Save Configuration" is enabled while the rows differ from the stored
    // profile they show.
    void updateSaveEnabled();
    // The "Save file failed" box.
    void tellSaveFailed();

    enum class EditsAnswer { Save, Discard, Cancel };
    // The question about the shown profile's unsaved edits, waiting for the
    // answer, over the dialog (or its parent while it is hidden).
    EditsAnswer askAboutEdits();
    QString editsQuestion() const;
    QWidget* questionParent(QWidget* preferred) const;
    // Before a step replaces the rows at once (a nozzle or machine change,
    // an import chosen): false when the user keeps the rows.
    bool mayReplaceRows();
    // The same before `changed`, a choice of this dialog that the user has
    // just set, replaces the rows: its shown item (`shown`) stands again
    // while the edits are saved, and after "Cancel".
    bool mayLeaveShown(QComboBox* changed, const QVariant& shown);
    // "Save Configuration": the rows stored as the shown profile and the
    // choice remembered; false, told, when nothing could be written.
    bool storeRows();
    // The rows as stored, "Save Configuration" off.
    void discardEdits();

    // The choices the rows were loaded for, as item data.
    struct ShownChoice {
        QVariant material[2];
        QVariant filament[2];
        QVariant name;
    };

    std::unique_ptr<SliceCfgPages> m_pages;
    QPushButton* m_pageBtns[kPageCount];
    QButtonGroup* m_pageGroup;
    QStackedWidget* m_stack;
    QScrollArea* m_scrolls[kPageCount];
    std::function<QRect()> m_room;
    QPushButton* m_profileBtns[kProfileBtnCount];
    QLabel* m_sliceProfileLbl;
    ComboBox* m_sliceProfileCmb;
    QPushButton* m_editProfileBtn;
    ComboBox* m_controlModuleCmb = nullptr;
    QWidget* m_actionColumn;
    std::set<QWidget*> m_wheelGuarded;
    double m_loadedTopSolidCnt = 0;
    std::function<QString()> m_importChooser;
    // The rows as they stood when their profile was loaded or stored, read
    // back through the rows (so that a value a row rounds compares equal);
    // none while no profile is shown.
    std::unique_ptr<SliceProfile> m_savedRows;
    ShownChoice m_shown;
    // A switch the user has let go runs its handler: the choices it sets in
    // turn ask nothing.
    bool m_switching = false;
    // A question about the edits is open.
    bool m_asking = false;
};
