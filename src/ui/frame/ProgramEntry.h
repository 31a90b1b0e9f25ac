#pragma once

#include "src/back/TextId.h"

#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>

class Application;
class QMessageLogContext;

// The program's start and its two last-resort paths: the toolkit's message
// handler and the one error box for an exception that escapes start-up or the
// event loop. GUI thread only, except onShowMsg, which any thread may call.
namespace ProgramEntry {

// The program's version, as the log's head and the about box show it.
QString appVersion();

// The whole program: what main does.
int main(int argc, char** argv);

// Everything after the application object exists, inside the one exception
// boundary: the style sheet, the log, the window, the command line's files
// and the event loop. Returns the event loop's exit code, or 1 after the error
// box of an exception. `startStep`, when given, runs once the log is open,
// before the window is built.
int run(Application& app, const std::function<void()>& startStep = {});

// Writes the message to standard output (the log once it is open), dropping
// the toolkit's report of a shader link without errors.
void onShowMsg(QtMsgType type, const QMessageLogContext& context, const QString& msg);

// Standard output becomes "ui.log" of the program's temporary folder,
// rewritten at every start and headed by the platform and the version. Without
// the file the program runs without a log.
void reopenPrintf();

// The critical box for an exception; null for one not derived from
// std::exception.
void onException(const std::exception* e);

// The text of `id`, or `fallback` when the text table cannot be had: the error
// path may be reached because the text table is what failed.
QString tryTs(TextId id, const char* fallback);

} // namespace ProgramEntry
