#pragma once

// Makes the one QApplication that widget tests need (offscreen unless a
// platform is set). Safe to call from every test.
void ensureQtApp();
