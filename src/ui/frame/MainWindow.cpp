#include "src/ui/frame/MainWindow.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/MissingFeatures.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskError.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/TaskAbortMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/view/GraphicsView.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace {

// How long the close waits for the worker thread to end once it is idle. A
// thread left running when the program returns from main crashes the exit.
const int kThreadEndMs = 5000;

} // namespace

MainWindow::MainWindow() : QMainWindow(nullptr) {
    m_aid = MainWndAid::instance();
    m_aid->mainWnd = this;
    m_view = createView();
    m_overlay = new QWidget;
    m_overlay->setAttribute(Qt::WA_TranslucentBackground);
    m_overlay->setAttribute(Qt::WA_NoSystemBackground);
    m_overlay->setStyleSheet(QStringLiteral("background: transparent"));

    createMenus();
    initialize();
    translate();
    connectEvent();
    loadConfig();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    onPickedModelChanged();
    onProjStateUpdated();
}

MainWindow::~MainWindow() {
    // The window may go without its close (the event loop ended another way,
    // or start-up failed): the threads still end before the program does.
    stopThreads();
    if (m_aid->mainWnd == this) {
        m_aid->mainWnd = nullptr;
    }
}

// The 3-D view makes the OpenGL context the task thread shares and the scene
// is first used with.
QGraphicsView* MainWindow::createView() {
    auto* view = new GraphicsView;
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

void MainWindow::createMenus() {
    m_fileMenu = new QMenu(this);
    m_editMenu = new QMenu(this);
    m_printMenu = new QMenu(this);
    m_viewMenu = new QMenu(this);
    m_toolsMenu = new QMenu(this);
    m_helpMenu = new QMenu(this);

    m_quitAct = new QAction(this);
    m_quitAct->setMenuRole(QAction::NoRole);
    m_quitAct->setIcon(QIcon(QStringLiteral(":/file-quit")));

    m_perspectiveAct = new QAction(this);
    m_perspectiveAct->setCheckable(true);
    m_orthographicAct = new QAction(this);
    m_orthographicAct->setCheckable(true);
    m_projectionGroup = new QActionGroup(this);
    m_projectionGroup->setExclusive(true);
    m_projectionGroup->addAction(m_perspectiveAct);
    m_projectionGroup->addAction(m_orthographicAct);

    m_showOutlineAct = new QAction(this);
    m_showOutlineAct->setCheckable(true);
    m_showSliceOutlineAct = new QAction(this);
    m_showSliceOutlineAct->setCheckable(true);
    m_showSliceOutlineAct->setVisible(false);
    m_overhangMenu = new QMenu(this);
    m_overhangAct = new QAction(this);
    m_overhangAct->setCheckable(true);
    m_contactUsAct = new QAction(this);
}

void MainWindow::initialize() {
    m_fileMenu->addAction(m_quitAct);
    connect(m_quitAct, &QAction::triggered, this, &QWidget::close);

    m_viewMenu->addAction(m_perspectiveAct);
    m_viewMenu->addAction(m_orthographicAct);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_showOutlineAct);
    m_viewMenu->addAction(m_showSliceOutlineAct);
    m_overhangMenu->addAction(m_overhangAct);
    m_viewMenu->addMenu(m_overhangMenu);
    GraphMgr* graph = GraphMgr::instance();
    connect(m_perspectiveAct, &QAction::triggered, graph,
            [graph] { graph->setProjectionMode(graph::ProjectionMode(0)); });
    connect(m_orthographicAct, &QAction::triggered, graph,
            [graph] { graph->setProjectionMode(graph::ProjectionMode(1)); });
    connect(m_showOutlineAct, &QAction::toggled, graph, &GraphMgr::setShowOutline);
    connect(m_showSliceOutlineAct, &QAction::toggled, graph, &GraphMgr::setVisualSlice);
    connect(m_overhangAct, &QAction::toggled, graph, &GraphMgr::setShowOverhang);

    m_helpMenu->addAction(m_contactUsAct);
    connect(m_contactUsAct, &QAction::triggered, this, &MainWindow::onContactUs);

    for (QMenu* menu : {m_fileMenu, m_editMenu, m_printMenu, m_viewMenu, m_toolsMenu, m_helpMenu}) {
        menuBar()->addMenu(menu);
    }

    setWindowIcon(QIcon(QStringLiteral(":/logo")));
    setCentralWidget(m_view);
    m_view->scene()->addWidget(m_overlay);
    m_view->installEventFilter(this);
}

void MainWindow::translate() {
    m_fileMenu->setTitle(TextMgr::get(TextId::MenuFile));
    m_editMenu->setTitle(TextMgr::get(TextId::MenuEdit));
    m_printMenu->setTitle(TextMgr::get(TextId::MenuPrint));
    m_viewMenu->setTitle(TextMgr::get(TextId::MenuView));
    m_toolsMenu->setTitle(TextMgr::get(TextId::MenuTools));
    m_helpMenu->setTitle(TextMgr::get(TextId::MenuHelp));
    m_quitAct->setText(TextMgr::get(TextId::MenuQuit));
    m_perspectiveAct->setText(TextMgr::get(TextId::MenuPerspective));
    m_orthographicAct->setText(TextMgr::get(TextId::MenuOrthographic));
    m_showOutlineAct->setText(TextMgr::get(TextId::MenuShowModelOutline));
    m_showSliceOutlineAct->setText(TextMgr::get(TextId::MenuShowModelSliceOutline));
    m_overhangMenu->setTitle(TextMgr::get(TextId::MenuShowSteepOverhang));
    m_overhangAct->setText(TextMgr::get(TextId::MenuEnableDisable));
    m_contactUsAct->setText(TextMgr::get(TextId::MenuContactUs));
    // The support page serves no Chinese readers.
    m_contactUsAct->setVisible(ConfigMgr::instance()->language != QLatin1String("zh_CN"));
    updateTitle();
}

void MainWindow::connectEvent() {
    connect(m_aid, &MainWndAid::editPrimeTower, this, &MainWindow::onEditPrimeTower);
    connect(m_aid, &MainWndAid::execMultiCtrl, this,
            [this] { MissingFeatures::tell(MissingFeature::MultiMachineControl, this); });
    connect(m_aid, &MainWndAid::execSlice, this, &MainWindow::onExecSlice);

    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::pickedModelChanged, this, &MainWindow::onPickedModelChanged);
    connect(graph, &GraphMgr::projStateUpdated, this, &MainWindow::onProjStateUpdated);

    // Until the task status bar shows them, the window tells each task error.
    connect(TaskMgr::instance(), &TaskMgr::taskErrored, this, &MainWindow::onTaskErrored,
            Qt::QueuedConnection);

    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, QObject*) { onFontSizeChanged(size); });
}

void MainWindow::loadConfig() {
    ConfigMgr* cfg = ConfigMgr::instance();
    GraphMgr* graph = GraphMgr::instance();
    (cfg->orthographicView ? m_orthographicAct : m_perspectiveAct)->setChecked(true);
    graph->setProjectionMode(graph::ProjectionMode(cfg->orthographicView ? 1 : 0));
    m_showOutlineAct->setChecked(cfg->showOutline);
    m_showSliceOutlineAct->setChecked(cfg->showSliceOutline);
    m_overhangAct->setChecked(cfg->showSteepOverhang);
    // The configuration has already moved a rectangle stored on another
    // monitor set-up onto the screen.
    setGeometry(cfg->windowRect);
}

QSize MainWindow::minimumSizeFor(int fontSize) {
    switch (fontSize) {
    case 0:
        return QSize(1080, 690);
    case 1:
        return QSize(1200, 800);
    default:
        return QSize(1680, 960);
    }
}

void MainWindow::onFontSizeChanged(int size) {
    setMinimumSize(minimumSizeFor(size));
}

void MainWindow::updateTitle() {
    GraphMgr* graph = GraphMgr::instance();
    setWindowTitle(QStringLiteral("%1 - %2%3")
                       .arg(TextMgr::get(TextId::TitleAppName), graph->getProjectName(),
                            graph->isDirty() ? QStringLiteral("*") : QString()));
}

void MainWindow::onPickedModelChanged() {
    // The enable rules of the menus react here once the menus are complete.
}

void MainWindow::onProjStateUpdated() {
    updateTitle();
}

void MainWindow::onExecSlice() {
    if (TaskMgr::instance()->isBusy()) {
        MsgBox::information(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgLastTaskProgressPending));
        return;
    }
    MissingFeatures::tell(MissingFeature::SimpleSlicing, this);
}

void MainWindow::onEditPrimeTower() {
    MissingFeatures::tell(MissingFeature::PrimeTowerEditing, this);
}

void MainWindow::onContactUs() {
    QDesktopServices::openUrl(QUrl(ConfigMgr::instance()->supportPage));
}

void MainWindow::onTaskErrored(TaskBase*, const TaskError& error) {
    MsgBox::critical(this, TextMgr::get(TextId::TitleError), error.text);
}

bool MainWindow::eventFilter(QObject* obj, QEvent* event) {
    if (obj == m_view && event->type() == QEvent::Resize) {
        m_overlay->setFixedSize(m_view->rect().size());
    }
    return QMainWindow::eventFilter(obj, event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::loadArgFile() {
    loadArgFile(QCoreApplication::arguments());
}

void MainWindow::loadArgFile(QStringList arguments) {
    if (!arguments.isEmpty()) {
        arguments.removeFirst(); // the program itself
    }
    LoadDlgMgr* loader = LoadDlgMgr::instance();
    const QStringList accepted = loader->getAcceptedFileList(arguments);
    if (!accepted.isEmpty()) {
        loader->loadFile(accepted);
    }
}

bool MainWindow::stopThreads() {
    if (m_threadsStopped) {
        return true;
    }
    TaskMgr* tasks = TaskMgr::instance();
    // A load, a save or a repair cannot be aborted; stopping the thread or
    // destroying the OpenGL contexts under it would cut a save short. The
    // wait lets the task's result reach the document (user input excluded).
    while (tasks->isBusy()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        tasks->waitTask(20);
    }
    m_threadsStopped = tasks->exit(kThreadEndMs);
    return m_threadsStopped;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Each question may keep the window open, with every thread running.
    if (!TaskAbortMgr::instance()->abortAll() ||
        !LoadDlgMgr::instance()->questionSaveAndWait(QString())) {
        event->ignore();
        return;
    }
    stopThreads();
    ConfigMgr::syncPrimeTower();
    ConfigMgr::syncSupport();
    saveHistory();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveHistory() {
    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->windowRect = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    cfg->orthographicView = m_orthographicAct->isChecked();
    cfg->showOutline = m_showOutlineAct->isChecked();
    cfg->showSliceOutline = m_showSliceOutlineAct->isChecked();
    cfg->showSteepOverhang = m_overhangAct->isChecked();
    ConfigMgr::syncHistory();
}
