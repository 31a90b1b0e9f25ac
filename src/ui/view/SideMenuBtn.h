#pragma once

#include <QPushButton>
#include <QString>

class OverlayToolTipLbl;

// A square icon button of the side menu, with a tooltip balloon of its own
// that points at the button from its left.
class SideMenuBtn : public QPushButton {
    Q_OBJECT
public:
    SideMenuBtn(const QString& normal, const QString& pressed, const QString& disabled);
    ~SideMenuBtn() override;

    void initialize(const QString& normal, const QString& pressed, const QString& disabled);
    // Whether a checked button shows its pressed picture (the default). A
    // tool that stays checked while another button's panel is open shows its
    // normal one: only the open panel's button looks chosen.
    void setCheckedShown(bool shown);
    bool checkedShown() const { return m_checkedShown; }
    // The balloon's text (the toolkit's own tooltip stays unused).
    void setToolTip(const QString& text);
    OverlayToolTipLbl* toolTipLabel() const { return m_toolTip; }

signals:
    void enabledChanged(bool enabled);

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyStyle();

    OverlayToolTipLbl* m_toolTip; // top level, owned here
    QString m_normal, m_pressed, m_disabled;
    bool m_checkedShown = true;
};
