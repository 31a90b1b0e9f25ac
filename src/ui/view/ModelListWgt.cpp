/*
 * Implements the model list panel and the row type that carries a shared model pointer. Rows are
 * rebuilt from GraphMgr's model list when the panel is shown or the model count changes, with the
 * list's signals blocked so a rebuild does not push a selection back to the scene. Picked-model
 * changes copy the scene's selection onto the rows, and user selection copies it back through
 * selectionChanged. The status, selection and count handlers return early while the panel is
 * hidden, so showing it refreshes everything. Task start and stop re-run updateStatus to lock or
 * unlock add and delete.
 */
#include "src/ui/view/ModelListWgt.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/dialogs/InputEditDlg.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

ModelListItem::ModelListItem(std::shared_ptr<graph::Model> model, const QString& name)
    : QListWidgetItem(name), m_model(std::move(model)) {}

ModelListWgt::ModelListWgt(QWidget* parent)
    : OverlayBaseWgt(parent, Qt::white, true), m_title(new QLabel), m_addBtn(new QPushButton),
      m_deleteBtn(new QPushButton), m_list(new QListWidget), m_menu(new QMenu(this)),
      m_renameAct(new QAction(this)) {
    // translate runs last because it calls adjustSize, which needs the layout built by
    // setupLayout.
    initWidget();
    connectEvent();
    setupLayout();
    translate();
}

void ModelListWgt::initWidget() {
    const int m = m_shadowRadius;
    // The content is 300 px wide, plus the shadow margin on both sides; with m = 10 the widget is
    // 320 px.
    setFixedWidth(2 * m + 300);
    m_title->setFixedHeight(39);
    m_addBtn->setFixedSize(24, 24);
    m_deleteBtn->setFixedSize(24, 24);
    m_addBtn->setStyleSheet(StyleSheetMgr::buttonImg(":/list_add", ":/list_add_hover",
                                                     ":/list_add_press", ":/list_add_disable"));
    m_deleteBtn->setStyleSheet(StyleSheetMgr::buttonImg(
        ":/list_delete", ":/list_delete_hover", ":/list_delete_press", ":/list_delete_disable"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFixedHeight(256);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    // A frameless, translucent popup lets the rounded white item styles below show without a
    // window frame around them.
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral(
        "QMenu{background:transparent;padding:0px;}"
        "QMenu::item{color:black;border:1px solid white;border-radius:4px;background:white;"
        "padding:5px 10px 5px 10px;}"
        "QMenu::item:selected{color:white;border:1px solid #51e6ba;background:#51e6ba;}"));
    m_menu->addAction(m_renameAct);
}

void ModelListWgt::connectEvent() {
    connect(m_addBtn, &QPushButton::clicked, LoadDlgMgr::instance(),
            [] { LoadDlgMgr::instance()->loadModelFile(); });
    connect(m_deleteBtn, &QPushButton::clicked, this, &ModelListWgt::onDeleteBtnClicked);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &ModelListWgt::selectionChanged);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            &ModelListWgt::customContextMenuRequested);
    connect(m_renameAct, &QAction::triggered, this, &ModelListWgt::onRename);

    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::pickedModelChanged, this, &ModelListWgt::updateStatus);
    // Undo, redo and a count change can add or remove models, so they rebuild the rows; a pick
    // change only updates the selection.
    connect(graph, &GraphMgr::undoRedoEdit, this, &ModelListWgt::modelCountChanged);
    connect(graph, &GraphMgr::modelCntChanged, this, &ModelListWgt::modelCountChanged);
    // Queued, so updateStatus runs from the event loop after the emitting call has returned.
    connect(TaskMgr::instance(), &TaskMgr::taskStarted, this, &ModelListWgt::onTaskStarted,
            Qt::QueuedConnection);
    connect(TaskMgr::instance(), &TaskMgr::taskStoped, this, &ModelListWgt::onTaskStoped,
            Qt::QueuedConnection);
}

void ModelListWgt::setupLayout() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_title);
    row->addStretch();
    row->addWidget(m_addBtn);
    row->addWidget(m_deleteBtn);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("QFrame{border:0px; background:#e1e2e6;}"));

    auto* header = new QWidget;
    header->setFixedHeight(40);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(10, 0, 10, 0);
    headerLayout->addLayout(row);
    headerLayout->addWidget(line);

    const int m = m_shadowRadius;
    auto* layout = new QVBoxLayout(this);
    // The margins leave room for the shadow the base paints around the white box.
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_list);
}

void ModelListWgt::translate() {
    QString title = TextMgr::get(TextId::DlgModel);
    // With 3 rows, " ( 3 )" is appended to the title text; with none, no count is shown.
    if (m_list->count() > 0) {
        title += QStringLiteral(" ( %1 )").arg(m_list->count());
    }
    m_title->setText(title);
    m_renameAct->setText(TextMgr::get(TextId::DlgRename));
    // Refits the panel to the new title and action text.
    adjustSize();
}

void ModelListWgt::addListItem(std::shared_ptr<graph::Model> model, const QString& name) {
    auto* item = new ModelListItem(std::move(model), name);
    // Rows are selectable but not editable; renaming goes through the dialog in onRename.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setSizeHint(QSize(100, 32));
    m_list->addItem(item);
}

void ModelListWgt::updateListWidget() {
    {
        // clear and addItem may change the selection; unblocked, selectionChanged would send that
        // to the scene. The block ends before translate, which only needs the final row count.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        GraphMgr* graph = GraphMgr::instance();
        graph::ModelPtrs models;
        // Rows follow the order of the list GraphMgr fills in.
        graph->getModelList(models);
        for (const auto& model : models) {
            addListItem(model, graph->getModelName(model));
        }
    }
    translate();
}

void ModelListWgt::updateStatus() {
    if (!isVisible()) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    bool anySelected = false;
    {
        // Blocked so setSelected does not call selectionChanged, which would send the same
        // selection back to the scene.
        const QSignalBlocker blocker(m_list);
        for (int i = 0; i < m_list->count(); ++i) {
            auto* item = static_cast<ModelListItem*>(m_list->item(i));
            const bool picked = graph->isModelSelected(item->model());
            item->setSelected(picked);
            anySelected = anySelected || picked;
        }
    }
    // Every task reads the document on the task thread, which the graph
    // library does not lock: no adding or deleting until it is done.
    const bool idle = !TaskMgr::instance()->isBusy();
    m_addBtn->setEnabled(idle);
    // Delete also needs at least one picked model among the rows.
    m_deleteBtn->setEnabled(idle && anySelected);
}

void ModelListWgt::selectionChanged() {
    if (!isVisible()) {
        return;
    }
    graph::ModelPtrs models;
    // The selected rows replace the scene's picked set; no selected rows pass an empty list.
    for (QListWidgetItem* item : m_list->selectedItems()) {
        models.push_back(static_cast<ModelListItem*>(item)->model());
    }
    GraphMgr::instance()->setModelSelected(models);
}

void ModelListWgt::modelCountChanged() {
    if (!isVisible()) {
        return;
    }
    // The rebuild leaves no row selected, so updateStatus follows to copy the scene's picks back.
    updateListWidget();
    updateStatus();
    m_list->setFocus();
}

void ModelListWgt::onDeleteBtnClicked() {
    if (m_list->selectedItems().isEmpty()) {
        QMessageBox::warning(nullptr, QStringLiteral("warning"), QStringLiteral("no select"));
        return;
    }
    // Deletes the scene's picked models, which the rows mirror, rather than the rows themselves.
    GraphMgr::instance()->deletePickedModel();
}

void ModelListWgt::customContextMenuRequested(const QPoint&) {
    // The rename menu only opens with exactly one row selected; the requested position is ignored
    // and the menu opens at the cursor.
    if (m_list->selectedItems().size() == 1) {
        m_menu->exec(QCursor::pos());
    }
}

QString ModelListWgt::renamedName(const QString& oldName, const QString& enteredBase) {
    // QFileInfo takes the suffix after the last dot: "part.stl" with "gear" gives "gear.stl",
    // "a.tar.gz" with "b" gives "b.gz", and "part" with "gear" gives "gear".
    const QString suffix = QFileInfo(oldName).suffix();
    return suffix.isEmpty() ? enteredBase : enteredBase + QLatin1Char('.') + suffix;
}

QString ModelListWgt::askNewName(QWidget* parent, const QString& oldName) {
    InputEditDlg dlg(parent, TextMgr::get(TextId::DlgRename),
                     TextMgr::getAppendColon(TextId::DlgFileName), QString());
    // The preset is the name up to the last dot, so only the part before the suffix can be edited.
    dlg.setOldText(QFileInfo(oldName).completeBaseName());
    if (dlg.exec() != QDialog::Accepted) {
        // An empty result tells the caller to change nothing.
        return QString();
    }
    return renamedName(oldName, dlg.getNewText());
}

void ModelListWgt::onRename() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.size() != 1) {
        return;
    }
    QWidget* mainWnd = MainWndAid::instance()->mainWnd;
    auto* item = static_cast<ModelListItem*>(selected.front());
    // An unchanged name is skipped, so no undo step is recorded for it.
    const QString name = askNewName(mainWnd, item->text());
    if (!name.isEmpty() && name != item->text()) {
        // The rename reaches the undo history, or the project would not count
        // as changed and the new name would be lost at close.
        GraphMgr::instance()->setModelName(item->model(), name);
        // The row is updated in place, so the list shows the new name without a rebuild.
        item->setText(name);
    }
    m_list->setFocus();
}

void ModelListWgt::onTaskStarted(TaskBase*) {
    updateStatus();
}

void ModelListWgt::onTaskStoped(TaskBase*) {
    updateStatus();
}

void ModelListWgt::showEvent(QShowEvent* event) {
    m_list->setFocus();
    // A hidden panel skipped every update, so showing it rebuilds the rows and state from the
    // scene.
    updateListWidget();
    updateStatus();
    OverlayBaseWgt::showEvent(event);
}

void ModelListWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    OverlayBaseWgt::changeEvent(event);
}
