#pragma once

#include "src/back/Singleton.h"
#include "src/back/TaskCut.h"

#include <QObject>

class QWidget;

// The cut tool's state and its start: whether the user has drawn a cut plane
// in the view, and the cut itself on the task thread, with what the user is
// told of its result. The cut panel and the 3-D view's scene share it. GUI
// thread only; the main window makes it.
class CutDlgAid : public QObject, public Singleton<CutDlgAid> {
    Q_OBJECT
    friend class Singleton<CutDlgAid>;

public:
    // The scene has added the plane of a line the user drew.
    void setReadyDrawPlane(bool ready);
    // The picked models, the tool or the direction changed: the drawn plane
    // goes, and a new line is needed before a cut along a drawn line.
    void resetCutPlane();

    // Reused for every cut; made before the program's entry.
    static TaskCut s_taskCut;

public slots:
    void processStartCut();
    // The last edit is the cut.
    void processUndoCut();
    // A cut's parts stayed where the model stood for want of free space:
    // the user asked for them apart and is told why they are not.
    void onCutPartsKeptInPlace();
    // The plane crosses none of the picked models: nothing is cut.
    void onCutMissedModels();

private:
    CutDlgAid();
    QWidget* boxParent() const;
    // A cut as it was chosen: the models picked, the panel's keep-parts
    // choice and the plane shown (when one was).
    struct Choice {
        TaskCut::Models picked;
        bool keepPos = false;
        bool hasPlane = false;
        float plane[4] = {0, 0, 0, 0};
    };
    // Cuts the chosen models along the chosen plane once the task thread is
    // idle.
    void startCut(const Choice& choice);

    bool m_readyDrawPlane = false;
};
