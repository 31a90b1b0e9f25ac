/*
 * Builds the 40 px button that opens and closes the model list, and keeps the list, the tooltip
 * balloon and the button's images in step with language, theme and UI mode. The list is created in
 * the same parent as this widget rather than in its layout, so it floats in the overlay; a click
 * flips its visibility and places it below the button. Leaving model mode hides the list. Enter
 * and leave events show and hide the balloon, but only while the button is enabled.
 */
#include "src/ui/view/ModelBtnWgt.h"

#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/ModelListWgt.h"
#include "src/ui/view/OverlayToolTipLbl.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

// The list gets `parent`, not this widget, so it is a sibling placed by onBtnClicked and never
// sized by this widget's layout.
ModelBtnWgt::ModelBtnWgt(QWidget* parent)
    : OverlayBaseWgt(parent, Qt::transparent, false), m_btn(new QPushButton),
      m_toolTip(new OverlayToolTipLbl(OverlayToolTipLbl::ArrowLeft)),
      m_list(new ModelListWgt(parent)) {
    m_btn->setFixedSize(40, 40);
    m_list->hide();
    translate();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_btn);
    connectEvent();
    // Applies the current theme once; the connection above only reports later changes.
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

ModelBtnWgt::~ModelBtnWgt() {
    // The list is the overlay's child: the overlay may have deleted it before
    // this panel (a raise reorders its children), else the panel takes it along.
    delete m_list.data();
    delete m_toolTip;
}

void ModelBtnWgt::translate() {
    m_toolTip->setText(TextMgr::get(TextId::TipModelFile));
    m_toolTip->adjustSize();
}

void ModelBtnWgt::connectEvent() {
    connect(m_btn, &QPushButton::clicked, this, &ModelBtnWgt::onBtnClicked);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::uiModeChanged, this,
            [this](int mode, int, QObject*) { onUiModeChanged(mode); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme, QObject*) { onUiThemeTypeChanged(theme); });
}

void ModelBtnWgt::setEnabled(bool enabled) {
    // Disabling the button also stops the balloon, since the Enter case checks m_btn->isEnabled().
    m_btn->setEnabled(enabled);
}

void ModelBtnWgt::onBtnClicked() {
    m_list->setVisible(!m_list->isVisible());
    // The list's shadow margin lies outside its visible box, so it is moved back by m. With the
    // button at (10,10), height 40 and m = 8, the widget goes to (2,62) and its visible box starts
    // at (10,70), level with the button's left edge and 20 px below it.
    const int m = m_list->shadowRadius();
    m_list->move(x() - m, y() + height() + 20 - m);
}

void ModelBtnWgt::onUiModeChanged(int mode) {
    if (mode != UiModeModel) {
        m_list->hide();
    }
}

void ModelBtnWgt::onUiThemeTypeChanged(int theme) {
    // Every theme other than the light one gets the dark image set.
    if (theme != ThemeLight) {
        m_btn->setStyleSheet(StyleSheetMgr::buttonImg(":/menu_modelDark", ":/menu_modelHoverDark",
                                                      ":/menu_modelPressDark",
                                                      ":/menu_modelDisableDark"));
    } else {
        m_btn->setStyleSheet(StyleSheetMgr::buttonImg(":/menu_modelLight", ":/menu_modelHoverLight",
                                                      ":/menu_modelPressLight",
                                                      ":/menu_modelDisableLight"));
    }
}

bool ModelBtnWgt::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::LanguageChange:
        translate();
        break;
    case QEvent::Leave:
        m_toolTip->hide();
        break;
    case QEvent::Enter:
        if (m_btn->isEnabled()) {
            // The arrow points at the middle of the button's right edge from
            // 5 px away; the balloon's shadow lies outside that point.
            m_toolTip->show();
            const int r = m_toolTip->shadowRadius();
            // The balloon's visible height is its height minus 2r, and it is centred on the
            // button. With a 40 px button, a 30 px balloon and r = 6, local is (45,11); moving
            // back by (6,6) puts the visible top at 11 and its 18 px body spans 11 to 29, around
            // the button's middle at 20.
            const QPoint local(width() + 5, (height() - m_toolTip->height() + 2 * r) / 2);
            m_toolTip->move(mapToGlobal(local) - QPoint(r, r));
        }
        break;
    default:
        break;
    }
    // Every event still reaches the base, so the cases above only add to its handling.
    return OverlayBaseWgt::event(e);
}
