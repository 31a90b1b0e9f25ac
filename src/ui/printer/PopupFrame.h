#pragma once

class QString;
class QWidget;

// What the multi-printer window's popups share: a frameless, stay-on-top
// child of its page with a soft shadow, and a style sheet background drawn
// by the widget itself.
namespace PopupFrame {

// Flags, the shadow (offset 0, black at alpha 90, blur 15), the object name
// and the style sheet.
void setup(QWidget* popup, const QString& objectName, const QString& styleSheet);
// Draws the style sheet's background; plain QWidget subclasses skip it.
void paintBackground(QWidget* widget);

} // namespace PopupFrame
