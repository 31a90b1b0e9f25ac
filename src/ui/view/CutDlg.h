#pragma once

#include "src/ui/view/SideMenuDlg.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The cut tool's panel: the cut direction (a plane normal to X, Y or Z
// through the picked models, or a line drawn in the view), the preset
// plane's position, whether the parts stay in place, and the start.
class CutDlg : public SideMenuDlg {
    Q_OBJECT
public:
    // What the panel asks of the document and of the cut's owner. current()
    // wires the graph facade; a test records the calls instead.
    struct Ops {
        std::function<int()> pickedModelCnt;
        std::function<void(int type)> addCutPlane;
        std::function<void(float distance)> setCutPlaneDist;
        std::function<float()> getCutPlaneDist;
        // Removes the plane and forgets a drawn line.
        std::function<void()> resetCutPlane;
        std::function<void()> processStartCut;
        static Ops current();
    };

    explicit CutDlg(QWidget* parent, Ops ops = Ops::current());

    QPushButton* dirButton(int id) const;
    QDoubleSpinBox* positionBox() const { return m_pos; }
    QCheckBox* keepPartsBox() const { return m_keepParts; }
    QPushButton* startButton() const { return m_start; }

    // Places the preset plane of a direction (1 to 3); the manual direction
    // (0) removes it and shows 0.
    void resetCutDir(int type);

public slots:
    void translate();
    void onCutDirChanged();
    void onCutPosChanged();
    void updateCutPos();
    void onKeepPartsPosChanged();
    void onModelEditModeChanged(int mode);
    void onPickedModelChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    // In the cut tool: the checked direction's plane for the picked models.
    void fitPlaneToPick();

    Ops m_ops;
    QPushButton* m_dirBtns[4]; // by ModelCutDir
    QButtonGroup* m_group;
    QLabel* m_posCaption;
    QDoubleSpinBox* m_pos;
    QCheckBox* m_keepParts;
    QPushButton* m_start;
    // Set while the panel moves the plane itself, so the plane's echo does
    // not overwrite what the user is typing.
    bool m_settingPos = false;
};
