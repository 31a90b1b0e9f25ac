/*
 * Builds a small text prompt and an e-mail validator for it. The constructor lays out the label,
 * the line edit and the two buttons. It ties textChanged to the OK button's enabled state and
 * routes OK through onOk, which revalidates and fixes the text before accepting. Cancel rejects
 * and, through PendingEdit, drops a pending field edit instead of ending it. setTextValue and
 * setValidator both end in fixup, so whichever is called second sees both the text and the
 * validator.
 */
#include "src/ui/frame/TextInputDlg.h"

#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/PendingEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TextInputDlg::TextInputDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_label(new QLabel), m_edit(new QLineEdit),
      m_okBtn(new QPushButton(QStringLiteral("OK"))),
      m_cancelBtn(new QPushButton(QStringLiteral("Cancel"))) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 0, Qt::AlignLeft);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);

    connect(m_edit, &QLineEdit::textChanged, this, &TextInputDlg::onTextValueChanged);
    MainAction::set(m_okBtn);
    // The buttons sit in a plain layout, not a QDialogButtonBox, so the reject-role check would
    // not recognise Cancel. Marking it makes a press on it drop the pending edit.
    PendingEdit::setDropsEdit(m_cancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &TextInputDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TextInputDlg::setLabelText(const QString& text) {
    m_label->setText(text);
}

void TextInputDlg::setOkButtonText(const QString& text) {
    m_okBtn->setText(text);
}

void TextInputDlg::setCancelButtonText(const QString& text) {
    m_cancelBtn->setText(text);
}

void TextInputDlg::setTextValue(const QString& text) {
    m_edit->setText(text);
    fixup();
}

void TextInputDlg::setValidator(QValidator* validator) {
    m_edit->setValidator(validator);
    fixup();
}

void TextInputDlg::fixup() {
    const QValidator* validator = m_edit->validator();
    if (!validator) {
        return;
    }
    QString text = m_edit->text();
    // validate may rewrite the text and the position it is given, so copies are passed. Only an
    // Invalid result replaces the shown text; an Intermediate one stands.
    int pos = text.size();
    if (validator->validate(text, pos) == QValidator::Invalid) {
        // Fixup starts again from the edit's own text, not from the copy validate worked on.
        QString fixed = m_edit->text();
        validator->fixup(fixed);
        m_edit->setText(fixed);
    }
}

QString TextInputDlg::textValue() const {
    return m_edit->text();
}

void TextInputDlg::onTextValueChanged(const QString& text) {
    m_okBtn->setEnabled(!text.trimmed().isEmpty());
}

void TextInputDlg::onOk() {
    // The line edit lets a text the validator calls intermediate stand (a
    // name that begins with a blank): it is fixed or refused here.
    if (const QValidator* validator = m_edit->validator()) {
        QString text = m_edit->text();
        int pos = text.size();
        QValidator::State state = validator->validate(text, pos);
        if (state != QValidator::Acceptable) {
            // After fixup, the state is checked again on the fixed text.
            validator->fixup(text);
            pos = text.size();
            state = validator->validate(text, pos);
        }
        if (text != m_edit->text()) {
            m_edit->setText(text);
        }
        // A text that is still not acceptable, or holds only blanks, keeps the dialog open with
        // the fixed text shown.
        if (state != QValidator::Acceptable || text.trimmed().isEmpty()) {
            return;
        }
    }
    accept();
}

// Both patterns are anchored, so the whole text must match. They use lowercase classes only, which
// is enough because validate lowers the text first. Every part of the partial pattern may be
// empty, so an empty text is Intermediate.
EmailValidator::EmailValidator(QObject* parent)
    : QValidator(parent), m_full(QRegularExpression::anchoredPattern(
                              QStringLiteral("[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,4}"))),
      m_partial(QRegularExpression::anchoredPattern(
          QStringLiteral("[a-z0-9._%+-]*@?[a-z0-9.-]*\\.?[a-z]*"))) {}

void EmailValidator::fixup(QString& input) const {
    input = input.trimmed().toLower();
}

QValidator::State EmailValidator::validate(QString& input, int& pos) const {
    // The input is trimmed and lowered in place, so a typed capital is replaced at once. pos is
    // clamped because the text may have become shorter.
    fixup(input);
    pos = qMin(pos, input.size());
    if (m_full.match(input).hasMatch()) {
        return Acceptable;
    }
    if (m_partial.match(input).hasMatch()) {
        return Intermediate;
    }
    return Invalid;
}
