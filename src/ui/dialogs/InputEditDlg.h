#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// A small modal dialog that asks for one line of text (input form) or asks a
// yes-or-no question with a grey tip under it (confirmation form). The
// caller sets the form and the old text, runs exec() and reads getNewText().
class InputEditDlg : public QDialog {
    Q_OBJECT
public:
    // The texts are shown as given, already in the user's language.
    InputEditDlg(QWidget* parent, const QString& title, const QString& label, const QString& tip);

    void setOldText(const QString& text);
    // After OK the trimmed entry; otherwise the old text.
    QString getNewText() const { return m_text; }
    // True: the input form (the initial one); false: the confirmation form.
    void setDlgType(bool input);

    QLineEdit* lineEdit() const { return m_edit; }
    QLabel* tipLabel() const { return m_tipLbl; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

public slots:
    void onOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initWidgets();
    void translate();
    void setupLayout();
    void connectEvents();

    QString m_title;
    QString m_label;
    QString m_tip;
    QString m_text;
    bool m_input = true;

    QLabel* m_lbl = nullptr;
    QLineEdit* m_edit = nullptr;
    QLabel* m_tipLbl = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};
