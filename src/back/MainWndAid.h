#pragma once

#include "src/back/Singleton.h"

#include <QObject>

class QWidget;

// Carries the main window, the parent of every dialog and message box, and
// the requests other widgets make of it.
class MainWndAid : public QObject, public Singleton<MainWndAid> {
    Q_OBJECT

public:
    // Null until the main window's constructor sets it, as its first step.
    QWidget* mainWnd = nullptr;

signals:
    void editPrimeTower();
    void execMultiCtrl();
    void execSlice();

private:
    friend class Singleton<MainWndAid>;
    MainWndAid() = default;
};
