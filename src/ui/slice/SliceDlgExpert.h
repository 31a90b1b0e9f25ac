#pragma once

#include "src/ui/slice/SliceDlgBase.h"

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

// The expert slicing dialog: every setting of a slicing profile as a row on
// one of ten pages (page buttons on the left, the pages' stack in the middle,
// the mode, profile and Slice buttons on the right). The rows are the pages'
// tables (SliceCfgPages); this is the frame around them: the Printer page's
// machine, nozzle, material and profile rows, the styles and sizes, the
// wheel guard and the machine, nozzle, font and language changes applied to
// every row. GUI thread only.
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

    // Fits the ten pages to the widest and the stack to them; at every show.
    void adjustWgtsSize();

signals:
    void setSimpleMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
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
    // The machine-dependent rows, texts and ranges for the current machine
    // and nozzle.
    void updateMachineDataRelated();
    void enableSave();
    // What the profile and Slice buttons will do is not in this build yet.
    void tellMissing();

    std::unique_ptr<SliceCfgPages> m_pages;
    QPushButton* m_pageBtns[kPageCount];
    QButtonGroup* m_pageGroup;
    QStackedWidget* m_stack;
    QScrollArea* m_scrolls[kPageCount];
    QPushButton* m_profileBtns[kProfileBtnCount];
    QLabel* m_sliceProfileLbl;
    ComboBox* m_sliceProfileCmb;
    QPushButton* m_editProfileBtn;
    ComboBox* m_controlModuleCmb = nullptr;
    QWidget* m_actionColumn;
    std::set<QWidget*> m_wheelGuarded;
};
