/*
 * Builds the one-value panel: 20 px margins, the caption and box held in the middle by stretches
 * 24 px apart, and the button row 32 px below them.
 */
#include "src/ui/view/PanelLayout.h"

#include "src/back/Utils.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void layOutValuePanel(QWidget* content, QWidget* caption, QWidget* box, QWidget* button) {
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(32);
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    row->addStretch();
    row->addWidget(caption);
    row->addWidget(box);
    row->addStretch();
    layout->addLayout(row);
    layout->addLayout(Utils::newCenterWgtsLayout(button, QBoxLayout::LeftToRight));
}
