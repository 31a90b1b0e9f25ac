#pragma once

#include "src/ui/view/OverlayBaseWgt.h"

#include <QListWidgetItem>

#include <memory>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class TaskBase;

namespace graph {
class Model;
}

// A row of the model list: the model it stands for and its name.
class ModelListItem : public QListWidgetItem {
public:
    ModelListItem(std::shared_ptr<graph::Model> model, const QString& name);

    const std::shared_ptr<graph::Model>& model() const { return m_model; }

private:
    std::shared_ptr<graph::Model> m_model;
};

// The floating list of the scene's models by name. Its selection and the
// scene's picked models follow each other; it adds model files, deletes the
// selected models and renames one.
class ModelListWgt : public OverlayBaseWgt {
    Q_OBJECT
public:
    explicit ModelListWgt(QWidget* parent);

    void addListItem(std::shared_ptr<graph::Model> model, const QString& name);
    void updateListWidget();
    void translate();

    // The name a rename gives: the entered base name with the old suffix, if
    // the old name had one.
    static QString renamedName(const QString& oldName, const QString& enteredBase);
    // Asks for a new base name over `parent`, the old one preset; the name
    // the model would get, or empty when the user cancelled.
    static QString askNewName(QWidget* parent, const QString& oldName);

    QLabel* titleLabel() const { return m_title; }
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* deleteButton() const { return m_deleteBtn; }
    QListWidget* list() const { return m_list; }
    QAction* renameAction() const { return m_renameAct; }

public slots:
    void selectionChanged();
    void customContextMenuRequested(const QPoint& pos);
    void updateStatus();
    void modelCountChanged();
    void onDeleteBtnClicked();
    void onRename();
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initWidget();
    void connectEvent();
    void setupLayout();

    QLabel* m_title;
    QPushButton* m_addBtn;
    QPushButton* m_deleteBtn;
    QListWidget* m_list;
    QMenu* m_menu;
    QAction* m_renameAct;
};
