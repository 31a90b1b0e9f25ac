#pragma once

#include "src/ui/view/DropShadowWgt.h"

class QActionGroup;

// The nozzle sizes of the current machine, one checkable entry "%1 mm" each,
// the configured size checked. Rebuilt on every machine change. GUI thread
// only.
class NozzleSizeMenu : public DropShadowWgt<QMenu> {
    Q_OBJECT
public:
    explicit NozzleSizeMenu(QWidget* parent);

    QActionGroup* actionGroup() const { return m_group; }

    void onMachineIdChanged(int id);
    void onNozzleSizeChanged(float size, QObject* source);
    void onActionToggled(bool checked);

private:
    void connectEvent();

    QActionGroup* m_group;
};
