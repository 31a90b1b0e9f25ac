/*
 * Asks for a custom profile's name and materials and writes them back into the caller's objects.
 * The constructor builds fields for both extruders; onMachineIdChanged then shows or hides the
 * second set and sets m_dual. exec uses m_dual to decide how many material pairs it fills and
 * writes back. onOk guards acceptance, so exec writes back only a name that passed its checks.
 */
#include "src/ui/slice/EditProfileInfoDlg.h"

#include "src/back/CustomProfileMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/SliceProfile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/PendingEdit.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog's least width for UI font sizes 0, 1 and 2.
constexpr int kMinWidths[] = {360, 400, 480};

} // namespace

EditProfileInfoDlg::EditProfileInfoDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    m_nameLbl = new QLabel(this);
    m_nameEdit = new QLineEdit(this);
    m_grid = new QGridLayout;
    // Grid columns: 0 indents field labels under a heading (24 wide only with two extruders), 1
    // holds the field labels, 2 is a 12-wide gap and 3 holds the edits. Headings and the name
    // label span columns 0 and 1.
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(12);
    m_grid->setColumnMinimumWidth(2, 12);
    m_grid->addWidget(m_nameLbl, 0, 0, 1, 2);
    m_grid->addWidget(m_nameEdit, 0, 3);
    for (int i = 0; i < 2; ++i) {
        // Each extruder takes three rows after the name row: extruder 0 takes rows 1 to 3 and
        // extruder 1 takes rows 4 to 6.
        const int row = 1 + 3 * i;
        m_headingLbls[i] = new QLabel(this);
        m_materialLbls[i] = new QLabel(this);
        m_materialEdits[i] = new QLineEdit(this);
        m_densityLbls[i] = new QLabel(this);
        QDoubleSpinBox* box = new DblNumberBox(this);
        box->setSuffix(QStringLiteral("g/cm^3"));
        box->setDecimals(3);
        box->setSingleStep(0.1);
        // The lowest density is 0.1, which is why exec shows a stored 0 as 1.
        box->setRange(0.1, 10);
        m_densityBoxes[i] = box;
        m_grid->addWidget(m_headingLbls[i], row, 0, 1, 2);
        m_grid->addWidget(m_materialLbls[i], row + 1, 1);
        m_grid->addWidget(m_materialEdits[i], row + 1, 3);
        m_grid->addWidget(m_densityLbls[i], row + 2, 1);
        m_grid->addWidget(box, row + 2, 3);
    }

    m_cancelBtn = new QPushButton(this);
    m_okBtn = new QPushButton(this);
    MainAction::set(m_okBtn);
    PendingEdit::setDropsEdit(m_cancelBtn);
    m_okBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_okBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(24);
    layout->addLayout(m_grid);
    layout->addLayout(buttons);

    connect(m_okBtn, &QPushButton::clicked, this, &EditProfileInfoDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::machineIdChanged, this, &EditProfileInfoDlg::onMachineIdChanged);
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    // These first calls set the texts, the layout for the current machine and the width; the
    // signals only update them later.
    translate();
    onMachineIdChanged();
    onFontSizeChanged(int(ui->fontSize()));
}

int EditProfileInfoDlg::exec(QString& name, CustomSliceProfile& profile) {
    QString* names[2] = {&profile.materialName0, &profile.materialName1};
    float* densities[2] = {&profile.materialDensity0, &profile.materialDensity1};
    // Only the extruders the current machine has are filled and written back. On a machine with
    // one extruder, the profile's second material is left as it is.
    const int n = m_dual ? 2 : 1;
    m_openingName = name;
    m_nameEdit->setText(name);
    for (int i = 0; i < n; ++i) {
        m_materialEdits[i]->setText(*names[i]);
        m_densityBoxes[i]->setValue(*densities[i] == 0 ? 1.0 : double(*densities[i]));
    }
    const int result = QDialog::exec();
    if (result != QDialog::Accepted) {
        return result;
    }
    name = m_nameEdit->text().trimmed();
    for (int i = 0; i < n; ++i) {
        *names[i] = m_materialEdits[i]->text().trimmed();
        *densities[i] = float(m_densityBoxes[i]->value());
    }
    return result;
}

void EditProfileInfoDlg::onOk() {
    const QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty()) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgInvalidProfileNameEntered));
        return;
    }
    // Editing a profile and keeping its name needs no lookup. A new profile's name is always
    // checked, even when it is unchanged.
    const bool own = !m_newProfile && name == m_openingName;
    UiStateMgr* ui = UiStateMgr::instance();
    // When editing, the opening name goes along as the fourth argument; a new profile passes a
    // null QString there.
    if (!own && !CustomProfileMgr::nameFree(ui->machineId(), ui->nozzleSize(), name,
                                            m_newProfile ? QString() : m_openingName)) {
        MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgProfileNameAlreadyExists));
        return;
    }
    accept();
}

void EditProfileInfoDlg::onMachineIdChanged() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    // No machine counts as one extruder.
    m_dual = machine && machine->dualExtruder;
    // The first pair's labels depend on the extruder count, so they are set here rather than in
    // translate.
    m_materialLbls[0]->setText(TextMgr::get(m_dual ? TextId::SetName : TextId::SetMaterialName));
    m_densityLbls[0]->setText(
        TextMgr::get(m_dual ? TextId::SetDensity : TextId::SetMaterialDensity));
    m_grid->setColumnMinimumWidth(0, m_dual ? 24 : 0);
    // The headings and the whole second pair show only with two extruders; with one, the first
    // pair stands alone without a heading.
    QWidget* twoOnly[] = {m_headingLbls[0],   m_headingLbls[1], m_materialLbls[1],
                          m_materialEdits[1], m_densityLbls[1], m_densityBoxes[1]};
    for (QWidget* w : twoOnly) {
        w->setVisible(m_dual);
    }
}

void EditProfileInfoDlg::onFontSizeChanged(int size) {
    // qBound keeps the index inside kMinWidths: a size of 5 gives 480, and a size of -1 gives 360.
    setMinimumWidth(kMinWidths[qBound(0, size, 2)]);
}

void EditProfileInfoDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleSaveNewProfile));
    m_nameLbl->setText(TextMgr::get(TextId::SetProfileName));
    m_headingLbls[0]->setText(TextMgr::get(TextId::ConnMaterialRight));
    m_headingLbls[1]->setText(TextMgr::get(TextId::ConnMaterialLeft));
    m_materialLbls[1]->setText(TextMgr::get(TextId::SetName));
    m_densityLbls[1]->setText(TextMgr::get(TextId::SetDensity));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
}

void EditProfileInfoDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // onMachineIdChanged sets the first pair's label texts, which translate leaves alone.
        onMachineIdChanged();
    }
    QDialog::changeEvent(event);
}
