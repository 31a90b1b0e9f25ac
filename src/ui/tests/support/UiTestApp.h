#pragma once

#include <QString>
#include <Qt>

#include <functional>

class Application;
class QImage;
class QTimer;
class QWidget;

// The one QApplication of a widget test, on the platform the environment
// names (xcb under xvfb-run), with the interface's pictures registered.
void ensureUiApp();

// The program's own application object as the test's one, made once before
// any other, with the pictures registered; its initialize() is the caller's.
Application* ensureProgramApp();

// Makes an OpenGL context current on an offscreen surface, once, as the 3-D
// view does before the scene is first used (needs xcb, not offscreen).
void makeGlCurrent();

// Calls `answer` with the first modal widget that shows up within `timeoutMs`
// (checked from a timer while the caller sits in exec()). Returns at once
// with the timer, which deletes itself once done; the caller then runs the
// modal dialog (and may delete a timer still waiting). `seen`, when given, tells afterwards
// whether a modal widget came. With `className`, only a modal widget of that
// class counts.
QTimer* answerNextModal(std::function<void(QWidget*)> answer, bool* seen = nullptr,
                        int timeoutMs = 5000, const char* className = nullptr);

// Makes `widget`'s window the active one as the program sees it (keyboard
// input, focus and shortcuts follow that), as a user's click on the window
// would, and says whether it now is. Nothing is asked of the window system:
// Xvfb has no window manager to grant an activation, and the tests of other
// programs on the same display move the system's focus as they please.
bool activate(QWidget* widget);

// Activates `field`'s window and gives the field the keyboard focus for
// `reason`; whether the field has it.
bool giveFocus(QWidget* field, Qt::FocusReason reason);

// Whether two images have the same size and the same ARGB pixels.
bool sameImage(const QImage& a, const QImage& b);

// Saves a picture a test produced into the build folder, for a look when a
// check fails.
void saveTestImage(const QImage& image, const QString& name);
