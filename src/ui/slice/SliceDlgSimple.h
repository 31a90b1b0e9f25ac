#pragma once

#include "src/ui/slice/SliceDlgBase.h"

class QLabel;
class QTabWidget;
struct SliceProfile;

// The short way to slice: machine, nozzle, materials and filament diameters,
// and one of at most three built-in quality profiles shown as tabs. The choice
// is remembered per machine and nozzle in the user configuration, applied on
// every change of either and stored only when a slice has started. GUI thread
// only.
class SliceDlgSimple : public SliceDlgBase {
    Q_OBJECT

public:
    static constexpr int kMaxTabs = 3;

    explicit SliceDlgSimple(QWidget* parent = nullptr);

    QTabWidget* qualityTab() const { return m_tabWgt; }
    QLabel* sliceProfileLbl() const { return m_sliceProfileLbl; }

    // The rich text of a quality tab's page: layer height, fill density,
    // print speed and shell count, one line each.
    static QString profileSummary(const SliceProfile& profile);
    // The tab style for a tab widget this wide; the width unchanged while
    // there is no tab.
    static QString tabStyle(int width, int tabCount);

    void updateQualityTab();
    // The selected tab's built-in profile, its per-extruder values in the
    // order of the dialog's extruders; false with no tab to take it from.
    bool getProfile(SliceProfile& profile) const;
    void loadConfig();
    void saveConfig();

signals:
    void setExpertMode();

public slots:
    void onMachineIdChanged();
    void onNozzleSizeChanged();
    void onMaterialChanged();
    void onFilamentChanged();
    void onSlice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();
    // A slot's body; after a failure it reported, no tab is left.
    void safely(const std::function<void()>& body);

    QLabel* m_sliceProfileLbl;
    QTabWidget* m_tabWgt;
    QLabel* m_pages[kMaxTabs];
};
