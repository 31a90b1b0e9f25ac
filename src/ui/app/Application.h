#pragma once

#include <QApplication>

// The program's application object: one style sheet for the whole interface,
// rebuilt when the font size changes; the tooltip filter; desktop requests to
// open a file; the theme's colours pushed to the 3-D view before the event
// loop starts.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Once, right after construction: the first use of the interface state.
    void initialize();

    // Base template with its sizes filled, then the font rules, then the menu
    // colours: later rules win.
    static QString getBaseStyleSheet();
    static QString getFontStyleSheet();
    static QString getPlatformStyleSheet();

    int exec();

public slots:
    void setupStyleSheet();

protected:
    bool event(QEvent* e) override;
};
