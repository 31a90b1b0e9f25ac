/*
 * Shows the running task as a line of text with an optional progress bar and cancel button, all
 * driven by TaskMgr's signals. A start shows the widget with the task's description and, for an
 * abortable task, the cancel button. Updates set the text, and a non-negative percent shows and
 * fills the bar. A stop hides everything, and an error opens a critical box over the main window.
 * m_task holds the running task between start and stop so that cancel can hand it to TaskAbortMgr.
 * An invisible spacer as wide as the cancel button keeps the bar centred.
 */
#include "src/ui/view/StatusBar.h"

#include "src/back/MainWndAid.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/TaskAbortMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The children are created without parents; the layouts built in setupLayout reparent them to this
// widget.
StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent), m_label(new QLabel), m_barHolder(new QWidget), m_bar(new QProgressBar),
      m_cancelBtn(new QPushButton), m_balance(new QWidget) {
    initialize();
    setupLayout();
    connectEvent();
    // The signal fires only on a change, so the current theme is applied once here.
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

void StatusBar::initialize() {
    // The holder has the bar's fixed size, so the row keeps its width while the bar itself is
    // hidden.
    m_barHolder->setFixedSize(500, 6);
    m_bar->setFixedSize(500, 6);
    m_bar->setStyleSheet(StyleSheetMgr::progressBar1("#393e4d"));
    m_label->setAlignment(Qt::AlignCenter);
    m_bar->setTextVisible(false);
    m_bar->hide();
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
    showCancel(false);
    // Shown by a task only: an empty bar over the view would take its clicks.
    hide();
}

void StatusBar::setupLayout() {
    auto* holder = new QVBoxLayout(m_barHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(m_bar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_balance);
    // The spacer on the left balances the cancel button on the right.
    row->addWidget(m_barHolder, 0, Qt::AlignVCenter);
    row->addWidget(m_cancelBtn, 0, Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(m_label);
    layout->addLayout(row);
}

void StatusBar::connectEvent() {
    TaskMgr* tasks = TaskMgr::instance();
    connect(tasks, &TaskMgr::taskErrored, this, &StatusBar::onTaskErrored);
    connect(tasks, &TaskMgr::taskStarted, this, &StatusBar::onTaskStarted);
    connect(tasks, &TaskMgr::taskStoped, this, &StatusBar::onTaskStoped);
    connect(tasks, &TaskMgr::taskUpdated, this, &StatusBar::onTaskUpdated);
    connect(m_cancelBtn, &QPushButton::clicked, this, &StatusBar::onCancel);
    connect(UiStateMgr::instance(), &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme) { onUiThemeTypeChanged(theme); });
}

void StatusBar::onTaskStarted(TaskBase* task) {
    m_task = task;
    show();
    // A null task leaves the label empty.
    m_label->setText(task ? task->description() : QString());
    // Hidden again at each start so a previous task's bar does not show; it reappears with the
    // first update that carries a percent.
    m_bar->hide();
    // Re-enabled because onCancel greys the button.
    m_cancelBtn->setEnabled(true);
    showCancel(task && task->canAbort());
    adjustSize();
}

void StatusBar::onTaskUpdated(TaskBase*, TaskStatus status) {
    m_label->setText(status.text);
    // A negative percent means text only; the bar keeps whatever state it had, e.g. hidden after a
    // start.
    if (status.percent >= 0) {
        m_bar->show();
        m_bar->setValue(status.percent);
    }
    adjustSize();
}

void StatusBar::onTaskStoped(TaskBase*) {
    // Cleared so the line never refers to a task that has ended.
    m_task = nullptr;
    showCancel(false);
    hide();
}

void StatusBar::showCancel(bool shown) {
    // Width comes from the button's current size hint, so a new translation of "Cancel" also
    // resizes the spacer.
    m_balance->setFixedSize(m_cancelBtn->sizeHint().width(), 1);
    m_balance->setVisible(shown);
    m_cancelBtn->setVisible(shown);
}

void StatusBar::onCancel() {
    // One press stops the task; a second one of a double click finds the
    // button greyed until the task has ended and the line is gone.
    m_cancelBtn->setEnabled(false);
    TaskAbortMgr::instance()->abortTask(m_task);
}

void StatusBar::onTaskErrored(TaskBase*, TaskError error) {
    MsgBox::critical(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleError), error.text);
}

void StatusBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
        // isVisibleTo(this) gives the button's own shown state even while the whole bar is hidden,
        // where isVisible would be false.
        showCancel(m_cancelBtn->isVisibleTo(this));
        adjustSize();
    }
    QWidget::changeEvent(event);
}

void StatusBar::onUiThemeTypeChanged(int theme) {
    // Non-zero theme is dark and gets white text.
    m_label->setStyleSheet(theme != 0 ? "QLabel{color: white;}" : "QLabel{color: #333333;}");
}
