#pragma once

#include <QWidget>

class DblValidator;
class QLabel;
class QLineEdit;
class QSlider;

// The clip height of support editing: a vertical slider in tenths of a
// millimetre between the lowest and the highest point of all models, with
// an edit field for the exact value. The chosen height goes to the scene,
// which hides the models on one side of it.
class HideHeightWgt : public QWidget {
    Q_OBJECT
public:
    explicit HideHeightWgt(QWidget* parent);

    // The models' height range: each z rounded to a hundredth of a
    // millimetre first, then the lowest down and the highest up to a tenth.
    struct Range {
        double lowest;
        double highest;
    };
    static Range rangeOf(float minZ, float maxZ);

    QLabel* heightLabel() const { return m_label; }
    QSlider* slider() const { return m_slider; }
    QLineEdit* edit() const { return m_edit; }

public slots:
    void updateHeightRange();
    void onUndoRedo();
    void onFontSizeChanged(int size);
    void onUiThemeTypeChanged(int theme);

private:
    void setupLayout();
    void connectEvent();
    Range modelRange() const;
    void applyRange(const Range& range);
    void onSliderChanged(int value);
    void onEditFinished();
    void clipAt(float height);

    QLabel* m_label;
    QSlider* m_slider;
    QLineEdit* m_edit;
    DblValidator* m_validator;
};
