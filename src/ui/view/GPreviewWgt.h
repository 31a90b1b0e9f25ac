#pragma once

#include "src/ui/frame/NumberBox.h"
#include "src/ui/view/OverlayGBaseWgt.h"

class GComboBox;
class QCheckBox;
class QLabel;
class QSlider;
class TaskBase;

// Steers the preview of a loaded G-code: the colouring, what is shown, the
// layer and the step within it. Every change goes to the graph facade at
// once; the controls are the only copy of the user's choices.
class GPreviewWgt : public OverlayGBaseWgt {
    Q_OBJECT
public:
    explicit GPreviewWgt(QWidget* parent);

    void updateGcodeInfo(const QString& name);
    // Shows layers 1 to `layer` and the whole top one.
    void updateLayerValue(int layer);
    void updateStep();

public slots:
    void onFontSizeChanged(int size);
    void onShowModeChanged();
    void onCurLayerOnlyChanged();
    void onRetractionChanged();
    void onTravelChanged();
    void onLayerChanged();
    void onStepChanged();
    void onTaskFinished(TaskBase* task);
    void onUiModeChanged(int mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();
    void adjustLater();

    GComboBox* m_modeCmb;
    QCheckBox* m_curLayerOnlyChk;
    QCheckBox* m_retractionChk;
    QCheckBox* m_travelChk;
    QLabel* m_fileNameLbl;
    QLabel* m_layerLbl;
    IntNumberBox* m_layerSpb;
    QSlider* m_layerSld;
    QLabel* m_stepLbl;
    IntNumberBox* m_stepSpb;
    QSlider* m_stepSld;
};
