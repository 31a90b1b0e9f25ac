/*
 * The dialog's short way to slice: it builds its widgets, then fills the machine, nozzle, material
 * and quality lists and restores the choice saved for the current machine and nozzle. Machine and
 * nozzle changes from UiStateMgr and changes in the material and filament combos rebuild the
 * quality tabs from the current built-in profiles. Each tab reuses one of kMaxTabs label pages.
 * Slicing takes the selected tab's profile and stores the choice only once doSlice succeeds. Each
 * refresh runs through safely, which leaves no tab and a disabled slice button after a failure.
 */
#include "src/ui/slice/SliceDlgSimple.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/SliceProfile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MainAction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Looked up in the "quality" context with the profile's name as source text; without a translation
// Qt returns the name itself.
QString qualityTitle(const QString& name) {
    return QCoreApplication::translate("quality", name.toUtf8());
}

// Six significant digits, trailing zeros dropped: 0.2 gives "0.2", 100 gives "100".
QString number(double value) {
    return QString::number(value, 'g', 6);
}

} // namespace

SliceDlgSimple::SliceDlgSimple(QWidget* parent)
    : SliceDlgBase(parent, false), m_sliceProfileLbl(new QLabel(this)),
      m_tabWgt(new QTabWidget(this)), m_pages{new QLabel(this), new QLabel(this),
                                              new QLabel(this)} {
    initialize();
    translate();
    setupLayout();
    connectEvent();
    // Inside safely, a failure while filling the lists leaves the dialog open with slicing
    // disabled rather than escaping the constructor.
    safely([this] {
        onMachineIdChanged();
        updateMaterialsFilamentSizes();
        updateQualityTab();
        loadConfig();
    });
}

// Fill density is held as a fraction and shown as a percentage, so 0.15 prints "15%"; the shell
// count has no unit.
QString SliceDlgSimple::profileSummary(const SliceProfile& profile) {
    struct Line {
        TextId text;
        double value;
        const char* unit;
    };
    const Line lines[] = {
        {TextId::SetLayerHeight, double(profile.layerHeight), "mm"},
        {TextId::SetFillDensity, double(profile.fillDensity) * 100, "%"},
        {TextId::SetPrintSpeed, double(profile.baseSpeed), "mm/s"},
        {TextId::SetShellCount, double(profile.shellCnt), ""},
    };
    QString text;
    for (const Line& line : lines) {
        text += QStringLiteral("<p style='line-height:24px'>%1 : %2%3</p>")
                    .arg(TextMgr::get(line.text), number(line.value), QLatin1String(line.unit));
    }
    return text;
}

// With a 408 px wide widget and 3 tabs each tab is (408 - 8) / 3 = 133 px; integer division drops
// the remainder.
QString SliceDlgSimple::tabStyle(int width, int tabCount) {
    if (tabCount <= 0) {
        return {};
    }
    // The tabs share the widget's width less its frame.
    return QStringLiteral("QTabBar::tab{padding:0px; width:%1px;}").arg((width - 8) / tabCount);
}

void SliceDlgSimple::initialize() {
    m_sliceProfileLbl->setMinimumHeight(32);
    m_tabWgt->setUsesScrollButtons(true);
    for (QLabel* page : m_pages) {
        page->setStyleSheet(QStringLiteral("padding:12px 14px 12px 14px;"));
        page->setTextFormat(Qt::RichText);
        page->hide(); // shown by the tab widget once it holds the page
    }
    machineCmb()->setMinimumWidth(320);
    nozzleSizeCmb()->setMinimumWidth(320);
    // The filter recomputes the tab widths whenever the tab widget is resized.
    m_tabWgt->installEventFilter(this);
}

void SliceDlgSimple::translate() {
    SliceDlgBase::translate();
    m_sliceProfileLbl->setText(TextMgr::get(TextId::SetSliceProfile));
    modeBtn()->setText(TextMgr::get(TextId::PrefExpertMode) + QStringLiteral(" >"));
    // Rebuilding the tabs retranslates their titles but selects tab 0, so the user's tab is saved
    // and restored around it.
    if (m_tabWgt->count() > 0) {
        const int current = m_tabWgt->currentIndex();
        safely([this] { updateQualityTab(); });
        m_tabWgt->setCurrentIndex(current);
    }
}

void SliceDlgSimple::setupLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    // Column 1 stays empty as a gap between the labels and the controls.
    grid->setColumnMinimumWidth(1, 14);
    grid->addWidget(machineLbl(), 0, 0);
    // Machine and nozzle combos span both control columns, matching the width of a material and
    // filament pair.
    grid->addWidget(machineCmb(), 0, 2, 1, 2);
    grid->addWidget(nozzleSizeLbl(), 1, 0);
    grid->addWidget(nozzleSizeCmb(), 1, 2, 1, 2);
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(materialLbl(i), 2 + i, 0);
        grid->addWidget(materialCmb(i), 2 + i, 2);
        grid->addWidget(filamentSizeCmb(i), 2 + i, 3);
    }
    grid->addWidget(m_sliceProfileLbl, 4, 0, Qt::AlignTop);
    grid->addWidget(m_tabWgt, 4, 2, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(modeBtn());
    buttons->addStretch();
    buttons->addWidget(cancelBtn());
    buttons->addWidget(sliceBtn());

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(40, 32, 40, 32);
    main->setSpacing(32);
    main->addLayout(grid);
    main->addLayout(buttons);
    // The size follows the contents and the user cannot change it.
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void SliceDlgSimple::connectEvent() {
    UiStateMgr* ui = UiStateMgr::instance();
    // Shared-state signals go through safely here; the combo slots below call safely themselves.
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this] { safely([this] { onMachineIdChanged(); }); });
    connect(ui, &UiStateMgr::nozzleSizeChanged, this,
            [this] { safely([this] { onNozzleSizeChanged(); }); });
    for (int i = 0; i < 2; ++i) {
        connect(materialCmb(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SliceDlgSimple::onMaterialChanged);
        connect(filamentSizeCmb(i), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SliceDlgSimple::onFilamentChanged);
    }
    connect(modeBtn(), &QPushButton::clicked, this, &SliceDlgSimple::setExpertMode);
    connect(sliceBtn(), &QPushButton::clicked, this, &SliceDlgSimple::onSlice);
    // Enter slices; the mode changes only by its own button.
    MainAction::set(sliceBtn());
}

void SliceDlgSimple::onMachineIdChanged() {
    // The combo only shows the current machine; it holds that one name.
    machineCmb()->clear();
    machineCmb()->addItem(UiStateMgr::instance()->machine()->name);
    updateNozzleSizeCmb();
    updateMaterialsFilamentSizes();
    updateQualityTab();
    loadConfig();
}

void SliceDlgSimple::onNozzleSizeChanged() {
    // A nozzle chosen elsewhere (or a machine change) reaches the combo
    // before the lists are made for it.
    {
        // Blocked so that setting the combo to the shared value does not run the combo's own
        // change handlers.
        const QSignalBlocker blocker(nozzleSizeCmb());
        Utils::setCmbCurrentData(*nozzleSizeCmb(), UiStateMgr::instance()->nozzleSize());
    }
    updateMaterialsFilamentSizes();
    updateQualityTab();
    loadConfig();
}

void SliceDlgSimple::onMaterialChanged() {
    // Any sender other than the first extruder's combo is taken as the second.
    const int k = sender() == materialCmb(0) ? 0 : 1;
    safely([this, k] {
        const int id = materialOf(k);
        warningUpdateKit(id);
        updateFilamentSizeCmb(filamentSizeCmb(k), id);
        setMaterialFilamentSizeValid(k);
        updateQualityTab();
    });
}

void SliceDlgSimple::onFilamentChanged() {
    const int k = sender() == filamentSizeCmb(0) ? 0 : 1;
    safely([this, k] {
        setMaterialFilamentSizeValid(k);
        updateQualityTab();
    });
}

void SliceDlgSimple::updateQualityTab() {
    NameProfiles profiles;
    getCurrentDatNameProfiles(profiles);
    // Read before clearing and resizing, so the tab widths follow the width the widget had.
    const int width = m_tabWgt->width();
    m_tabWgt->clear();
    // Profiles beyond kMaxTabs get no tab; tab i always shows profiles[i], which getProfile relies
    // on.
    for (int i = 0; i < kMaxTabs && i < int(profiles.size()); ++i) {
        const QString& name = *profiles[i].first;
        m_tabWgt->addTab(m_pages[i], qualityTitle(name));
        // The untranslated name is kept as tab data because loadConfig and saveConfig match on it,
        // not on the translated title.
        m_tabWgt->tabBar()->setTabData(i, name);
        m_pages[i]->setText(profileSummary(*profiles[i].second));
    }
    const int count = m_tabWgt->count();
    if (count > 0) {
        m_tabWgt->setStyleSheet(tabStyle(width, count));
        // Tab 0 is the default; loadConfig may select the saved one afterwards.
        m_tabWgt->setCurrentIndex(0);
    }
    m_tabWgt->adjustSize();
    // Without a tab there is no profile to slice with.
    sliceBtn()->setEnabled(count > 0);
}

bool SliceDlgSimple::getProfile(SliceProfile& profile) const {
    NameProfiles profiles;
    getCurrentDatNameProfiles(profiles);
    // The profiles are read again here and indexed by the current tab, so they must come out in
    // the same order as when the tabs were made.
    const int index = m_tabWgt->currentIndex();
    if (index < 0 || index >= int(profiles.size())) {
        return false;
    }
    profile = *profiles[index].second;
    swapMixedRelatedValue(profile);
    return true;
}

void SliceDlgSimple::loadConfig() {
    UiStateMgr* ui = UiStateMgr::instance();
    const CfgSliceSimple& cfg = ConfigMgr::cfgSliceSimple(ui->machineId(), ui->nozzleSize());
    // Copied first: the changes below run the handlers, which may store.
    const CfgSliceSimple choice = cfg;
    // Selecting materials runs onMaterialChanged, which rebuilds the tabs, so the quality is
    // matched only afterwards.
    selectMaterials(choice.material0, choice.material1, choice.filamentSize0, choice.filamentSize1);
    // If no tab carries the saved name, the selection left by the rebuild stays.
    for (int i = 0; i < m_tabWgt->count(); ++i) {
        if (m_tabWgt->tabBar()->tabData(i).toString() == choice.qualityName) {
            m_tabWgt->setCurrentIndex(i);
            break;
        }
    }
}

void SliceDlgSimple::saveConfig() {
    UiStateMgr* ui = UiStateMgr::instance();
    CfgSliceSimple& cfg = ConfigMgr::cfgSliceSimple(ui->machineId(), ui->nozzleSize());
    storeMaterials(cfg.material0, cfg.material1, cfg.filamentSize0, cfg.filamentSize1);
    // With no tab the current index is -1, whose tab data is empty, so an empty name would be
    // stored.
    cfg.qualityName = m_tabWgt->tabBar()->tabData(m_tabWgt->currentIndex()).toString();
    // Stored only here, after a slice has started; loadConfig never writes.
    ConfigMgr::syncSliceSimple(ui->machineId(), ui->nozzleSize());
}

void SliceDlgSimple::onSlice() {
    guarded([this] {
        SliceProfile profile;
        if (!getProfile(profile)) {
            return; // the button is disabled while there is no tab
        }
        // The choice is remembered and the dialog closed only when the slice starts; on failure
        // the dialog stays open unchanged.
        if (doSlice(profile, QString())) {
            saveConfig();
            accept();
        }
    });
}

void SliceDlgSimple::safely(const std::function<void()>& body) {
    if (!guarded(body)) {
        // The lists may be half made: nothing to slice with until the next
        // change succeeds.
        m_tabWgt->clear();
        sliceBtn()->setEnabled(false);
    }
}

bool SliceDlgSimple::eventFilter(QObject* watched, QEvent* event) {
    // Without a tab the style is left alone, since tabStyle would return an empty sheet.
    if (watched == m_tabWgt && event->type() == QEvent::Resize && m_tabWgt->count() > 0) {
        m_tabWgt->setStyleSheet(tabStyle(m_tabWgt->width(), m_tabWgt->count()));
    }
    return SliceDlgBase::eventFilter(watched, event);
}

void SliceDlgSimple::changeEvent(QEvent* event) {
    // A language change relabels the widgets and rebuilds the tab titles through translate.
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SliceDlgBase::changeEvent(event);
}
