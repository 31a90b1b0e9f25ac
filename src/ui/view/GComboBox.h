#pragma once

#include "src/ui/frame/ComboBox.h"

// The combo box of the G-code panels over the 3-D view: follows the panels'
// light or dark theme and the user's font size.
class GComboBox : public ComboBox {
    Q_OBJECT

public:
    GComboBox();

public slots:
    // Always from the theme the interface state holds now.
    void setupStyleSheet();
    void onUiThemeTypeChanged(int theme);
};
