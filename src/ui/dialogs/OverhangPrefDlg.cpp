/*
 * Edits the overhang threshold angle. The constructor sets up a whole-degree box from 20 to 75 in
 * steps of 5, hides the base dialog's save button and passes the stored angle to the scene. exec
 * loads the stored angle into the box. OK passes the box's value to the scene, stores it in the
 * general settings, writes them out and closes.
 */
#include "src/ui/dialogs/OverhangPrefDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/NumberBox.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Minimum dialog widths, indexed by font size 0 to 2. onFontSizeChanged clamps any other size, so
// 5 gives 480 and -1 gives 360.
constexpr int kMinWidths[3] = {360, 400, 480};

} // namespace

OverhangPrefDlg::OverhangPrefDlg(QWidget* parent)
    : ConfigDlg(parent), m_label(new QLabel), m_angle(new DblNumberBox) {
    m_angle->setDecimals(0);
    m_angle->setRange(20, 75);
    m_angle->setSingleStep(5);
    m_angle->setSuffix(QString::fromUtf8("\xC2\xB0"));
    translate();
    // Only OK and Cancel are used, so the base dialog's save button stays hidden.
    m_saveBtn->hide();
    m_contentFrame->setLayout(Utils::newWgtsLayout(m_label, m_angle, QBoxLayout::LeftToRight));
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
    connect(m_okBtn, &QPushButton::clicked, this, &OverhangPrefDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    onFontSizeChanged(ui->fontSize());
    // The scene receives the stored angle as soon as the dialog exists, before it is ever opened.
    GraphMgr::instance()->setSteepAngle(ConfigMgr::instance()->overhangThresh);
}

int OverhangPrefDlg::exec() {
    // The spin box clamps a stored value outside its range to the nearest limit.
    m_angle->setValue(ConfigMgr::instance()->overhangThresh);
    return ConfigDlg::exec();
}

void OverhangPrefDlg::onOk() {
    const float angle = float(m_angle->value());
    GraphMgr::instance()->setSteepAngle(angle);
    // The angle is stored only on OK. Cancel rejects and leaves both the scene and the settings
    // unchanged.
    ConfigMgr::instance()->overhangThresh = angle;
    ConfigMgr::syncGeneral();
    accept();
}

void OverhangPrefDlg::onFontSizeChanged(int size) {
    setMinimumWidth(kMinWidths[std::clamp(size, 0, 2)]);
}

void OverhangPrefDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::MenuSetOverhangThreshold));
    m_label->setText(TextMgr::getAppendColon(TextId::SupOverhangThreshold));
}

void OverhangPrefDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    ConfigDlg::changeEvent(event);
}
