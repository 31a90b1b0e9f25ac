#pragma once

class QOpenGLContext;

// Makes the one QApplication that widget tests need (offscreen unless a
// platform is set). Safe to call from every test.
void ensureQtApp();

// The same application on the X display (xcb) unless a platform is set: the
// tests that make OpenGL contexts run under xvfb-run, and the offscreen
// platform cannot make them.
void ensureGlQtApp();

// The application of ensureGlQtApp with an OpenGL context over an offscreen
// surface current on the calling thread, made once per process: the 3-D view
// has one current when it first uses the scene.
QOpenGLContext& currentGlContext();
