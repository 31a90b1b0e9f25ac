/*
 * The arrange panel: a spin box for the gap between models, applied by laying out all models with
 * that gap.
 */
#include "src/ui/view/AutoLayoutDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextId.h"
#include "src/ui/frame/NumberBox.h"

#include <QDoubleSpinBox>
#include <QLabel>

AutoLayoutDlg::AutoLayoutDlg(QWidget* parent)
    : ValuePanelDlg(parent, false, TextId::MenuAutoLayoutAll, TextId::DlgSpaceBetweenModels),
      m_space(new DblNumberBox) {
    captionLabel()->setAlignment(Qt::AlignCenter);
    m_space->setRange(0, 100);
    m_space->setSingleStep(1);
    m_space->setDecimals(1);
    m_space->setSuffix("mm");
    // The gap starts at 2 mm and may range from 0 to 100 mm in steps of 1, with one decimal.
    m_space->setValue(2);
    setBox(m_space);
}

void AutoLayoutDlg::apply() {
    // The box holds a double, and layoutModel takes a float.
    GraphMgr::instance()->layoutModel(static_cast<float>(m_space->value()));
}
