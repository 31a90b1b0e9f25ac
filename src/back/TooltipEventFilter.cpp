#include "src/back/TooltipEventFilter.h"

#include "src/back/TextMgr.h"

#include <QEvent>
#include <QTextDocument>
#include <QWidget>

TooltipEventFilter::~TooltipEventFilter() = default;

bool TooltipEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTipChange && TextMgr::needsRichTips()) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const QString tip = widget->toolTip();
            // Setting the wrapped tip sends one more change event, which finds
            // rich text and leaves it alone.
            if (!tip.isEmpty() && !Qt::mightBeRichText(tip)) {
                widget->setToolTip(TextMgr::richTip(tip));
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
