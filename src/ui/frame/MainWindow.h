#pragma once

#include <QMainWindow>

class MainWndAid;
class QAction;
class QActionGroup;
class QGraphicsView;
class QMenu;
class TaskBase;
struct TaskError;

// The application's one top-level window: the 3-D view as its central widget,
// the overlay over it and the menu bar. It serves the requests other widgets
// send through MainWndAid and owns the shutdown: questions first, then the
// worker threads stopped, then the settings stored. GUI thread only.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Opens the files the command line names that the open logic accepts.
    void loadArgFile();
    // The same for `arguments` as the program got them (its own path first).
    void loadArgFile(QStringList arguments);

    // The smallest window each font-size step allows.
    static QSize minimumSizeFor(int fontSize);

    QGraphicsView* view() const { return m_view; }
    QWidget* overlay() const { return m_overlay; }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void onExecSlice();
    void onEditPrimeTower();
    void onContactUs();
    void onFontSizeChanged(int size);
    void onPickedModelChanged();
    void onProjStateUpdated();

private slots:
    void onTaskErrored(TaskBase* task, const TaskError& error);

private:
    static QGraphicsView* createView();
    void createMenus();
    void initialize();
    void translate();
    void connectEvent();
    void loadConfig();
    void updateTitle();
    void saveHistory();
    // Ends every worker thread this window started; true once all have ended.
    bool stopThreads();

    MainWndAid* m_aid = nullptr;
    QGraphicsView* m_view = nullptr;
    QWidget* m_overlay = nullptr;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_printMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_overhangMenu = nullptr;
    QAction* m_quitAct = nullptr;
    QAction* m_perspectiveAct = nullptr;
    QAction* m_orthographicAct = nullptr;
    QActionGroup* m_projectionGroup = nullptr;
    QAction* m_showOutlineAct = nullptr;
    QAction* m_showSliceOutlineAct = nullptr;
    QAction* m_overhangAct = nullptr;
    QAction* m_contactUsAct = nullptr;

    bool m_threadsStopped = false;
};
