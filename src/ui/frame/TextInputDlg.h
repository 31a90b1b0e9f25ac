#pragma once

#include <QDialog>
#include <QRegularExpression>
#include <QValidator>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one line of text, optionally through a validator. OK is enabled
// only while the text holds more than blanks, and accepts only a text the
// validator takes: one it does not is fixed by the validator first, and when
// even the fixed text is not taken the dialog stays open with it.
class TextInputDlg : public QDialog {
public:
    TextInputDlg(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setLabelText(const QString& text);
    void setOkButtonText(const QString& text);
    void setCancelButtonText(const QString& text);
    // Followed by fixup().
    void setTextValue(const QString& text);
    // Not owned; followed by fixup().
    void setValidator(QValidator* validator);
    // Replaces a text the validator refuses by the validator's fixup of it.
    void fixup();
    QString textValue() const;
    void onTextValueChanged(const QString& text);
    void onOk();

    QLineEdit* lineEdit() const { return m_edit; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

private:
    QLabel* m_label;
    QLineEdit* m_edit;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
};

// E-mail addresses: fixes blanks at the ends and capitals at once; a text
// that may still grow into an address is intermediate.
class EmailValidator : public QValidator {
public:
    explicit EmailValidator(QObject* parent = nullptr);

    void fixup(QString& input) const override;
    State validate(QString& input, int& pos) const override;

private:
    QRegularExpression m_full;
    QRegularExpression m_partial;
};
