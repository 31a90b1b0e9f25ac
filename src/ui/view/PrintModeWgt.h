#pragma once

#include "src/ui/view/OverlayBaseWgt.h"

class PrintModeMenu;
class QLabel;
class QPushButton;

// The bottom-left panel of the 3-D view in the model and preview modes: a
// nozzle button and the text "machine - nozzle - frame mode". The button
// opens the print-mode menu above it, the tip of the menu's arrow over the
// button's middle. GUI thread only.
class PrintModeWgt : public OverlayBaseWgt {
    Q_OBJECT
public:
    explicit PrintModeWgt(QWidget* parent);
    ~PrintModeWgt() override;

    QPushButton* modeButton() const { return m_button; }
    QLabel* infoLabel() const { return m_label; }
    PrintModeMenu* modeMenu() const { return m_menu; }

    void updateModeInfo();
    void onUiThemeTypeChanged(int themeType);
    void onShowModeMenu();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();
    void placeModeMenu();

    QPushButton* m_button;
    QLabel* m_label;
    PrintModeMenu* m_menu; // a top-level popup, deleted with the widget
};

// "machine - nozzle - mode": the nozzle in up to 6 significant digits, the
// frame mode 0 normal, 1 duplicate, any other mirror.
QString printModeText(const QString& machineName, float nozzle, int frameMode);
