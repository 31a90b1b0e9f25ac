/*
 * Builds a small fixed-size modal dialog with a label, a line edit, a grey tip label and OK/Cancel
 * buttons. The constructor creates the widgets, fills their texts, lays them out and wires the
 * buttons, in that order. setDlgType switches between the edit and the tip, and onOk keeps the
 * trimmed entry and accepts, which is what getNewText returns afterwards.
 */
#include "src/ui/dialogs/InputEditDlg.h"

#include "src/back/TextMgr.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/PendingEdit.h"
#include "src/ui/frame/StyleRules.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const StyleRule kLineEdit[] = {
    {"QLineEdit", "background-color: white; border: 1px solid #dfe2e5; border-radius: 4px; "
                  "padding: 1px 2px; selection-background-color: #0cd89c; "
                  "selection-color: white"},
    {"QLineEdit:focus", "border: 1px solid #0cd89c"},
};

const StyleRule kTip[] = {
    {"QLabel#tipsLbl", "color: #b3b3b3"},
};

constexpr int kEditWidth = 240;
constexpr int kRowHeight = 32;

} // namespace

InputEditDlg::InputEditDlg(QWidget* parent, const QString& title, const QString& label,
                           const QString& tip)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_title(title), m_label(label), m_tip(tip) {
    // translate and setupLayout use the widget pointers, so initWidgets must come first; otherwise
    // they would dereference null members.
    initWidgets();
    translate();
    setupLayout();
    connectEvents();
}

void InputEditDlg::initWidgets() {
    m_lbl = new QLabel(this);
    m_edit = new QLineEdit(this);
    m_edit->setFixedSize(kEditWidth, kRowHeight);
    m_edit->setStyleSheet(joinStyleRules(kLineEdit));
    m_tipLbl = new QLabel(this);
    m_tipLbl->setObjectName(QStringLiteral("tipsLbl"));
    m_tipLbl->setStyleSheet(joinStyleRules(kTip));
    // The dialog starts in the input form, so the tip stays hidden until setDlgType(false) shows
    // it.
    m_tipLbl->hide();
    m_okBtn = new QPushButton(this);
    m_okBtn->setFixedHeight(kRowHeight);
    m_okBtn->setStyleSheet(StyleSheetMgr::buttonColor1());
    MainAction::set(m_okBtn);
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setFixedHeight(kRowHeight);
    PendingEdit::setDropsEdit(m_cancelBtn);
}

void InputEditDlg::translate() {
    setWindowTitle(m_title);
    m_lbl->setText(m_label);
    m_tipLbl->setText(m_tip);
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
}

void InputEditDlg::setupLayout() {
    auto* inputRow = new QHBoxLayout;
    inputRow->setSpacing(24);
    inputRow->addStretch(1);
    inputRow->addWidget(m_lbl);
    inputRow->addWidget(m_edit);
    inputRow->addStretch(1);

    auto* question = new QVBoxLayout;
    question->setSpacing(5);
    question->addLayout(inputRow);
    question->addWidget(m_tipLbl, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 36, 40, 20);
    layout->setSpacing(32);
    layout->addLayout(question);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // With a fixed-size constraint the dialog follows its size hint, so showing or hiding the edit
    // or the tip resizes the whole dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InputEditDlg::connectEvents() {
    connect(m_okBtn, &QPushButton::clicked, this, &InputEditDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void InputEditDlg::setOldText(const QString& text) {
    m_text = text;
    m_edit->setText(text);
}

void InputEditDlg::setDlgType(bool input) {
    m_input = input;
    m_edit->setVisible(input);
    m_tipLbl->setVisible(!input);
    // The size is recomputed right away, so the switched form opens at its own size.
    adjustSize();
}

void InputEditDlg::onOk() {
    const QString entered = m_edit->text().trimmed();
    // Only the input form refuses a blank entry. The confirmation form accepts and stores the
    // trimmed text its hidden edit still holds, which is the old text from setOldText.
    if (entered.isEmpty() && m_input) {
        // Nothing but blanks: the user is to try again.
        m_edit->clear();
        return;
    }
    // For example, "  name  " is kept as "name".
    m_text = entered;
    accept();
}

void InputEditDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The title, label and tip are the caller's strings and are set again unchanged; only the
        // button texts follow the new language.
        translate();
    }
    QDialog::changeEvent(event);
}
