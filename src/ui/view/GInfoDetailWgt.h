#pragma once

#include "src/back/TextId.h"

#include <QWidget>

#include <array>

class QGridLayout;
class QLabel;
class TaskBase;

// The slicing settings a G-code file declares in its comments, one row each,
// shown only where the file carries a usable value.
class GInfoDetailWgt : public QWidget {
    Q_OBJECT
public:
    enum Row {
        MachineType,
        MaterialRight,
        MaterialLeft,
        LayerHeight,
        ShellCount,
        FillDensity,
        FillPattern,
        PrintSpeed,
        TravelSpeed,
        RightTemperature,
        LeftTemperature,
        PlatformTemperature,
        RowCount
    };

    explicit GInfoDetailWgt(QWidget* parent);

    void translate();
    void updateInfos();
    // Sets the rows' visibility; whether there is anything to show.
    bool updateLblVisible();
    void setLeftVisible(bool visible);
    void setRightVisible(bool visible);
    void updateWidgets();

    QLabel* keyLabel(Row row) const { return m_keys[row]; }
    QLabel* valueLabel(Row row) const { return m_values[row]; }

    static QString appendColon(TextId id);

public slots:
    void onTaskFinished(TaskBase* task);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();

    std::array<QLabel*, RowCount> m_keys;
    std::array<QLabel*, RowCount> m_values;
    QGridLayout* m_grid;
    bool m_leftVisible = true;
    bool m_rightVisible = true;
};
