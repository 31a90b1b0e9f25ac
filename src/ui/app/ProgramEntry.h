#pragma once

#include "src/back/TextId.h"

#include "qxmesh/src/Log.h"

#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <string>

class Application;
class QMessageLogContext;

// The program's start and its two last-resort paths: the toolkit's message
// handler and the one error box for an exception that escapes start-up or the
// event loop. GUI thread only, except onShowMsg, which any thread may call.
namespace ProgramEntry {

// The whole program: what main does.
int main(int argc, char** argv);

// Everything after the application object exists, inside the one exception
// boundary: the style sheet, the log, the window, the command line's files
// and the event loop. Returns the event loop's exit code, or 1 after the error
// box of an exception. `startStep`, when given, runs once the log is open,
// before the window is built.
int run(Application& app, const std::function<void()>& startStep = {});

// Milliseconds since the process began (before the entry: loading the
// program and its libraries counts).
qint64 msSinceStart();

// `text` with `ms`, the name of `level` and a space after each put before
// each line it begins. `atLineStart` says whether the text continues a line
// and is left saying whether the next text begins one, so a line written in
// pieces is stamped once, with the level of its first piece.
std::string stampLines(const char* text, qint64 ms, qxmesh::LogLevel level, bool& atLineStart);

// The log's level for a message of the toolkit: critical and fatal ones are
// errors.
qxmesh::LogLevel levelOf(QtMsgType type);

// Writes the message to the log (standard output until the log is open) at
// its level, after its category unless that is the default one; drops the
// toolkit's report of a shader link without errors.
void onShowMsg(QtMsgType type, const QMessageLogContext& context, const QString& msg);

// Standard output becomes "ui.log" of the program's temporary folder,
// rewritten at every start and headed by the platform and the version; from
// then on each line the libraries log begins with the milliseconds since
// start. Without the file the program runs without a log.
void reopenPrintf();

// The critical box for an exception; null for one not derived from
// std::exception.
void onException(const std::exception* e);

// The text of `id`, or `fallback` when the text table cannot be had: the error
// path may be reached because the text table is what failed.
QString tryTs(TextId id, const char* fallback);

} // namespace ProgramEntry
