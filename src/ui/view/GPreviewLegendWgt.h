#pragma once

#include "src/ui/view/OverlayGBaseWgt.h"

#include <array>

class GColorItem;
class QLabel;
class TaskBase;

// The colour key of the G-code preview for the current colouring. In
// layer-height colouring it also hands the renderer the range its key shows,
// so key and picture agree.
class GPreviewLegendWgt : public OverlayGBaseWgt {
    Q_OBJECT
public:
    static constexpr int kItems = 13;

    explicit GPreviewLegendWgt(QWidget* parent);

    void translate();
    void updateLayerHeight();

public slots:
    void onGcodeRenderModeChanged(int mode);
    void onTaskFinished(TaskBase* task);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();

    QLabel* m_titleLbl;
    std::array<GColorItem*, kItems> m_items;
    int m_mode = 0; // a graph::GcodeRenderMode
};
