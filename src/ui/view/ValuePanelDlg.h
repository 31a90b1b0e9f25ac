#pragma once

#include "src/ui/view/SideMenuDlg.h"

enum class TextId : int;
class QHBoxLayout;
class QLabel;
class QPushButton;

// A tool panel of one value: the caption and its box side by side, the OK
// button centred below. OK hands the value on through apply(), unless a task
// reads the document at that moment.
class ValuePanelDlg : public SideMenuDlg {
    Q_OBJECT
public:
    QPushButton* okButton() const { return m_ok; }

public slots:
    void translate();

protected:
    ValuePanelDlg(QWidget* parent, bool pickDependent, TextId title, TextId caption);

    // Puts the value's box beside the caption; the panel owns it from then on.
    void setBox(QWidget* box);
    QLabel* captionLabel() const { return m_caption; }
    void changeEvent(QEvent* event) override;

private:
    virtual void apply() = 0;

    TextId m_titleId;
    TextId m_captionId;
    QLabel* m_caption;
    QHBoxLayout* m_row;
    QPushButton* m_ok;
};
