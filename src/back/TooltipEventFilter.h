#pragma once

#include <QObject>

// Installed once on the application: turns every plain-text tooltip into rich
// text, which the toolkit word-wraps, unless the interface is in English or
// Chinese (their tooltips carry their own line breaks). Never consumes an
// event.
class TooltipEventFilter : public QObject {
public:
    using QObject::QObject;
    ~TooltipEventFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
