/*
 * A value panel with one count box, kept between 1 and 100; apply passes the count to GraphMgr's
 * duplicatePickedModel.
 */
#include "src/ui/view/DuplicateDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextId.h"
#include "src/ui/frame/NumberBox.h"

#include <QSpinBox>

DuplicateDlg::DuplicateDlg(QWidget* parent)
    : ValuePanelDlg(parent, true, TextId::MenuDuplicate, TextId::DlgDuplicateCount),
      m_count(new IntNumberBox) {
    m_count->setRange(1, 100);
    m_count->setMinimumWidth(80);
    m_count->setValue(1);
    setBox(m_count);
}

void DuplicateDlg::apply() {
    GraphMgr::instance()->duplicatePickedModel(m_count->value());
}
