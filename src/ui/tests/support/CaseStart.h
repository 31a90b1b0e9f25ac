#pragma once

class QWidget;

// What a window test needs to start each case from a known state rather than
// from what the case before left (beside UiTestApp.h, whose answerNextModal
// and activate these go with).

// Stops every watch of answerNextModal still waiting, so that none answers
// a modal widget of what comes next.
void stopModalWatches();

// activate(), once the window system has told what it had to: a window of
// the program that held the system's focus and has closed loses it a moment
// later, and the program then takes the activation from whichever window
// has it. That is waited for (up to `timeoutMs`), so that the activation
// given here stays. Whether the window is active.
bool activateSettled(QWidget* widget, int timeoutMs = 30000);
