#pragma once

// The machine the user has chosen (the UI state's machine id), through one
// small function so that the printer library's tests can choose one without
// the application's windows. GUI thread only.
namespace CurrentMachine {

int id();
// Replaces where the id comes from; null goes back to the UI state.
void setSource(int (*source)());

} // namespace CurrentMachine
