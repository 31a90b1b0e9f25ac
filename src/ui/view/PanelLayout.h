#pragma once

class QBoxLayout;
class QWidget;

// The one-value panels' shape on `content`: the caption and its box side by
// side in the middle, the action button centred below.
void layOutValuePanel(QWidget* content, QWidget* caption, QWidget* box, QWidget* button);
