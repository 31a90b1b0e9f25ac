#include "src/ui/view/SupportContextMenu.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/view/ContextMenuRules.h"

#include <QAction>
#include <QEvent>

SupportContextMenu::SupportContextMenu(QWidget* parent)
    : QMenu(parent), m_right(addAction(QString())), m_left(addAction(QString())) {
    translate();
    connect(m_right, &QAction::triggered, this, [this] { choose(graph::ET_RIGHT); });
    connect(m_left, &QAction::triggered, this, [this] { choose(graph::ET_LEFT); });
}

void SupportContextMenu::translate() {
    m_right->setText(TextMgr::get(TextId::MenuChooseRightExtruderToPrint));
    m_left->setText(TextMgr::get(TextId::MenuChooseLeftExtruderToPrint));
}

void SupportContextMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QMenu::changeEvent(event);
}

void SupportContextMenu::showEvent(QShowEvent* event) {
    const bool enabled = ctxmenu::supportEnabled(GraphMgr::instance()->hasSupportPicked(),
                                                 TaskMgr::instance()->isBusy());
    m_right->setEnabled(enabled);
    m_left->setEnabled(enabled);
    QMenu::showEvent(event);
}

void SupportContextMenu::choose(int extruder) {
    QWidget* parent = parentWidget() ? parentWidget() : MainWndAid::instance()->mainWnd;
    // A task started since the menu opened: the choice is carried out once it
    // has ended, for the supports picked now. What ran meanwhile may have
    // made or cleared supports (a generation, a load, a cut): the supports
    // picked then are not the ones chosen for, and the choice is given up
    // aloud.
    const TextId name = extruder == graph::ET_LEFT ? TextId::MenuChooseLeftExtruderToPrint
                                                   : TextId::MenuChooseRightExtruderToPrint;
    CommandRefusal::runWhenIdle(
        parent, extruder == graph::ET_LEFT ? "support left" : "support right",
        CommandRefusal::plate(name), [extruder] {
            GraphMgr::instance()->setPickedSupportExtruder(graph::ExtruderType(extruder));
        });
}
