#pragma once

// A dialog or message box that closes gives the keyboard back to the window
// it stood over (or to the question still open over that window), as a
// window manager does: without one (a bare X server) the window system's
// focus fell to the screen, and keys and shortcuts pressed after the box had
// closed reached no window and were lost without a word. Put in force once
// for the whole application (install). GUI thread only.
namespace FocusReturn {

// Puts it in force for every window; calls after the first do nothing.
void install();

} // namespace FocusReturn
