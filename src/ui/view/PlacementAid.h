#pragma once

#include "src/back/Singleton.h"

#include <QObject>

class QWidget;

// Tells the user when an edit that places models found no room for some of
// them on the plate (copies, an arrangement of all models), whichever panel
// or menu made the edit: they stand beside the plate, where they would not
// be printed. GUI thread only; the main window makes it.
class PlacementAid : public QObject, public Singleton<PlacementAid> {
    Q_OBJECT
    friend class Singleton<PlacementAid>;

public slots:
    void onCopiesBeyondPlate(int beyond, int copies);
    void onModelsBeyondPlate(int beyond, int models);

private:
    PlacementAid();
    QWidget* boxParent() const;
};
