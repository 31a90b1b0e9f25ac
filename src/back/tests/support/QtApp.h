#pragma once

// Makes the one QApplication that widget tests need (offscreen unless a
// platform is set). Safe to call from every test.
void ensureQtApp();

// The same application on the X display (xcb) unless a platform is set: the
// tests that make OpenGL contexts run under xvfb-run, and the offscreen
// platform cannot make them.
void ensureGlQtApp();
