#pragma once

// The program's version: the log's head and the about box show it, and the
// update check compares the server's newest against it.
inline constexpr char kProgramVersion[] = "5.8.3";
