#include "src/ui/dialogs/PrefDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/PendingEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The rows' labels and, after the language row, their items' texts in
// item order with the values they carry.
struct Item {
    TextId text;
    QVariant value;
};
const TextId kLabels[PrefDlg::kRowCount] = {
    TextId::PrefLanguage,          TextId::PrefFontSize,
    TextId::PrefColorTheme,        TextId::PrefAutoLayoutNewlyImportedModel,
    TextId::PrefPreferredExtruder, TextId::PrefCheckForUpdatesAfterStartUp};

const std::vector<Item>& items(int row) {
    static const std::vector<Item> kItems[PrefDlg::kRowCount] = {
        {},
        {{TextId::PrefSmall, 0}, {TextId::PrefMiddle, 1}, {TextId::PrefLarge, 2}},
        {{TextId::PrefLightTheme, 0}, {TextId::PrefDarkTheme, 1}},
        {{TextId::DlgYes, true}, {TextId::DlgNo, false}},
        {{TextId::SetRightExtruder, 0}, {TextId::SetLeftExtruder, 1}},
        {{TextId::DlgYes, true}, {TextId::DlgNo, false}},
    };
    return kItems[row];
}

// The stored value of each row, as its items carry it.
QVariant stored(int row) {
    const ConfigMgr* cfg = ConfigMgr::instance();
    switch (row) {
    case PrefDlg::Language:
        return cfg->language;
    case PrefDlg::FontSize:
        return cfg->fontSize;
    case PrefDlg::ColorTheme:
        return cfg->uiThemeType;
    case PrefDlg::AutoLayout:
        return cfg->autoLayout;
    case PrefDlg::PreferredExtruder:
        return cfg->defExtruder;
    default:
        return cfg->autoCheckUpdate;
    }
}

constexpr int kMinWidths[3] = {450, 500, 550};

} // namespace

bool prefExtruderRowShown(bool dualExtruder, int fixedExtruder) {
    return dualExtruder && fixedExtruder == 0;
}

PrefDlg::PrefDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_okBtn(new QPushButton), m_cancelBtn(new QPushButton) {
    for (int r = 0; r < kRowCount; ++r) {
        m_labels[r] = new QLabel;
        m_lists[r] = new ComboBox;
        // As wide as its longest item in the language and font now shown, not
        // in those of its first showing.
        m_lists[r]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    initialize();
    translate();
    setupLayout();
    MainAction::set(m_okBtn);
    PendingEdit::setDropsEdit(m_cancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &PrefDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PrefDlg::onCancel);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::machineIdChanged, this, &PrefDlg::onMachineIdChanged);
    onFontSizeChanged(ui->fontSize());
    onMachineIdChanged();
}

void PrefDlg::initialize() {
    // Each language under its own name, whatever the interface's language.
    for (const DatLanguage& lan : DataMgr::instance()->languages()) {
        m_lists[Language]->addItem(lan.displayName, lan.name);
    }
    for (int r = FontSize; r < kRowCount; ++r) {
        for (const Item& item : items(r)) {
            m_lists[r]->addItem(QString(), item.value);
        }
    }
}

void PrefDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitlePreferences));
    for (int r = 0; r < kRowCount; ++r) {
        m_labels[r]->setText(TextMgr::get(kLabels[r]));
        const std::vector<Item>& texts = items(r);
        for (int i = 0; i < int(texts.size()); ++i) {
            m_lists[r]->setItemText(i, TextMgr::get(texts[i].text));
        }
    }
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
}

void PrefDlg::setupLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    for (int r = 0; r < kRowCount; ++r) {
        grid->addWidget(m_labels[r], r, 0);
        grid->addWidget(m_lists[r], r, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addSpacing(10);
    buttons->addWidget(m_cancelBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 20, 40, 20);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addLayout(buttons);
}

int PrefDlg::exec() {
    loadConfig();
    return QDialog::exec();
}

// A stored value no item carries (a newer version's language, a number
// edited by hand) leaves its list without a selection.
void PrefDlg::loadConfig() {
    for (int r = 0; r < kRowCount; ++r) {
        m_lists[r]->setCurrentIndex(m_lists[r]->findData(
            stored(r), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

// A list without a selection keeps its stored value: storing its empty
// choice would lose a language or set a size no list offers.
void PrefDlg::onOk() {
    ConfigMgr* cfg = ConfigMgr::instance();
    UiStateMgr* ui = UiStateMgr::instance();
    auto chosen = [this](Row row) { return m_lists[row]->currentData(); };
    auto has = [this](Row row) { return m_lists[row]->currentIndex() >= 0; };

    if (has(Language) && chosen(Language).toString() != cfg->language) {
        cfg->language = chosen(Language).toString();
        // The translation follows the language last written.
        ConfigMgr::syncGeneral();
        TextMgr::retranslate();
        // The toolkit posts the change to the windows; deliver it now so
        // the interface shows the new language before the dialog closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    if (has(FontSize) && chosen(FontSize).toInt() != cfg->fontSize) {
        cfg->fontSize = chosen(FontSize).toInt();
        ui->setFontSize(::FontSize(std::clamp(cfg->fontSize, 0, 2)), this);
    }
    if (has(ColorTheme) && chosen(ColorTheme).toInt() != cfg->uiThemeType) {
        cfg->uiThemeType = chosen(ColorTheme).toInt();
        ui->setUiThemeType(cfg->uiThemeType ? ThemeDark : ThemeLight, this);
    }
    if (has(AutoLayout)) {
        cfg->autoLayout = chosen(AutoLayout).toBool();
    }
    if (has(PreferredExtruder)) {
        cfg->defExtruder = chosen(PreferredExtruder).toInt();
    }
    if (has(AutoCheckUpdate)) {
        cfg->autoCheckUpdate = chosen(AutoCheckUpdate).toBool();
    }
    ConfigMgr::syncGeneral();
    accept();
    Utils::postLeaveEvent(m_okBtn);
}

void PrefDlg::onCancel() {
    reject();
    Utils::postLeaveEvent(m_cancelBtn);
}

void PrefDlg::onFontSizeChanged(int size) {
    setMinimumWidth(kMinWidths[std::clamp(size, 0, 2)]);
}

void PrefDlg::onMachineIdChanged() {
    const DatMachine* m = UiStateMgr::instance()->machine();
    const bool shown = m && prefExtruderRowShown(m->dualExtruder, m->fixedExtruder);
    m_labels[PreferredExtruder]->setVisible(shown);
    m_lists[PreferredExtruder]->setVisible(shown);
}

void PrefDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(event);
}
