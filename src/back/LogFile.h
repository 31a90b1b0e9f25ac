#pragma once

#include <QString>

// Which file of the temporary folder the program's log is. Every program
// started with the same temporary folder would write "ui.log"; a start that
// emptied it under a program still writing there would leave that program's
// log a hole of NUL bytes. So a program holds its log for as long as it runs
// (a lock the system drops when the process ends, however it ends), and a
// program that finds "ui.log" held by another writes "ui-<pid>.log" beside it.
// GUI thread only, except current(), which any thread may call.
namespace LogFile {

constexpr const char* kName = "ui.log";

// Takes the log of `folder` for this program, after giving up one it held
// before: "ui.log", or, while another running program holds that, this
// program's own "ui-<pid>.log". The own logs of programs that have ended are
// removed. The path to write (the caller empties the file), and in `taken`,
// when "ui.log" was held by another, its path; empty otherwise.
QString claim(const QString& folder, QString* taken);

// The log this program writes in `folder`: what claim() took there, or
// "ui.log" of the folder before any claim.
QString current(const QString& folder);

} // namespace LogFile
