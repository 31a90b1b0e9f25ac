/*
 * Builds a popup menu of three checkable actions that a QActionGroup keeps exclusive, each
 * carrying its mode index as data. Choosing an action sets the graph's frame mode. The graph's
 * frameModeChanged checks the matching action, so changes made elsewhere show here. translate
 * relies on the group returning its actions in the order of kEntries.
 */
#include "src/ui/view/FrameModeMenu.h"

#include "graph/src/FrameMode.h"
#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"

#include "qxmesh/src/Log.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

namespace {

// The entries in order; an entry's data is its graph::FrameMode.
const TextId kEntries[] = {TextId::ToolNormalMode, TextId::ToolDuplicateMode,
                           TextId::ToolMirrorMode};

} // namespace

FrameModeMenu::FrameModeMenu(QWidget* parent) : DropShadowWgt<QMenu>(parent) {
    m_group = new QActionGroup(this);
    initialize();
    connect(GraphMgr::instance(), &GraphMgr::frameModeChanged, this,
            &FrameModeMenu::onFrameModeChanged);
}

void FrameModeMenu::initialize() {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The rounded panel and its shadow are painted by the base; the style's
    // own menu panel would cover them, and the entries keep inside the
    // shadow margin.
    setStyleSheet("QMenu{background-color:transparent;border:none;padding:14px 10px;}");
    const int current = GraphMgr::instance()->getFrameMode();
    // The loop index is stored as the data and later cast to graph::FrameMode, so the order of
    // kEntries must follow that enum.
    for (int mode = 0; mode < 3; ++mode) {
        QAction* action = addAction(TextMgr::get(kEntries[mode]));
        action->setData(mode);
        action->setCheckable(true);
        // Checked before toggled is connected, so building the menu does not call setFrameMode.
        action->setChecked(mode == current);
        connect(action, &QAction::toggled, this, &FrameModeMenu::onActionToggled);
        m_group->addAction(action);
    }
}

void FrameModeMenu::translate() {
    const QList<QAction*> entries = m_group->actions();
    for (int i = 0; i < entries.size(); ++i) {
        entries[i]->setText(TextMgr::get(kEntries[i]));
    }
}

void FrameModeMenu::onActionToggled(bool checked) {
    // Switching entries also toggles the old one off; only the newly checked one acts.
    if (!checked) {
        return; // the entry the group unchecks
    }
    auto* action = qobject_cast<QAction*>(sender());
    QX_ASSERT(action, return);
    GraphMgr::instance()->setFrameMode(static_cast<graph::FrameMode>(action->data().toInt()));
}

void FrameModeMenu::onFrameModeChanged() {
    const int current = GraphMgr::instance()->getFrameMode();
    for (QAction* action : m_group->actions()) {
        if (action->data().toInt() == current) {
            // Checking a different entry here also runs onActionToggled, which sets the same mode
            // back on the graph.
            action->setChecked(true);
            return;
        }
    }
}

void FrameModeMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    // Goes straight to QMenu, because DropShadowWgt adds no change handling.
    QMenu::changeEvent(event);
}
