#pragma once

#include <QStringList>

// A case that fails halfway can leave a box it opened without waiting (an
// error, a question, a wait box) showing when it ends. Left there, the box
// takes the input of the next case of the same process, which then waits for
// its time limit instead of running. After every case the test program hides
// the modal windows still showing and names them in its output, with the case
// that left them.
//
// Hides every visible modal top-level window (application or window modal)
// and answers what each was: "<class> '<title>': <text>". A hidden box sends
// no answer (no finished(), no button): the program behind it hears nothing,
// as if the user had walked away, and the box goes with its parent.
QStringList hideLeftoverModals();
