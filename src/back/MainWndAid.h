#pragma once

#include "src/back/Singleton.h"

#include <QObject>

#include <functional>

class QWidget;
struct SliceProfile;

// Carries the main window, the parent of every dialog and message box, and
// the requests other widgets make of it.
class MainWndAid : public QObject, public Singleton<MainWndAid> {
    Q_OBJECT

public:
    // Null until the main window's constructor sets it, as its first step.
    QWidget* mainWnd = nullptr;
    // The profile the Slice button's dialog would slice with now (the
    // expert or the simple dialog's current choice); false when it has none.
    // Unset until the main window has built its slicing dialogs.
    std::function<bool(SliceProfile&)> sliceProfileNow;

signals:
    void editPrimeTower();
    void execMultiCtrl();
    void execSlice();

private:
    friend class Singleton<MainWndAid>;
    MainWndAid() = default;
};
