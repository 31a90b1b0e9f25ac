#pragma once

#include "src/back/TaskError.h"
#include "src/back/TaskStatus.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class TaskBase;

// The task line at the bottom of the 3-D view: shown while any task runs,
// with the task's caption or progress text and, once the task reports a
// percent, a thin progress bar. A task that can be aborted (a slice, a
// support generation) shows "Cancel" beside the bar: a press stops that task
// through TaskAbortMgr, asking nothing, and the line stays until the task
// has ended. A failed task is reported in an "Error" box.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent);

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

public slots:
    void onTaskStarted(TaskBase* task);
    void onTaskUpdated(TaskBase* task, TaskStatus status);
    void onTaskStoped(TaskBase* task);
    void onTaskErrored(TaskBase* task, TaskError error);
    void onUiThemeTypeChanged(int theme);
    void onCancel();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    // Shows or hides the cancel button, with a blank as wide on the bar's
    // other side so that the bar stays centred under the task's text.
    void showCancel(bool shown);

    QLabel* m_label;
    QWidget* m_barHolder;
    QProgressBar* m_bar;
    QPushButton* m_cancelBtn;
    QWidget* m_balance;
    // The task the line shows, from its start to its stop.
    TaskBase* m_task = nullptr;
};
