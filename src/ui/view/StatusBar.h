#pragma once

#include "src/back/TaskError.h"
#include "src/back/TaskStatus.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class TaskBase;

// The task line at the bottom of the 3-D view: shown while any task runs,
// with the task's caption or progress text and, once the task reports a
// percent, a thin progress bar. A failed task is reported in an "Error" box.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent);

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_bar; }

public slots:
    void onTaskStarted(TaskBase* task);
    void onTaskUpdated(TaskBase* task, TaskStatus status);
    void onTaskStoped(TaskBase* task);
    void onTaskErrored(TaskBase* task, TaskError error);
    void onUiThemeTypeChanged(int theme);

private:
    void initialize();
    void setupLayout();
    void connectEvent();

    QLabel* m_label;
    QWidget* m_barHolder;
    QProgressBar* m_bar;
};
