#pragma once

#include <functional>

struct DatMachine;

// The machine records the control panel and its parts read, by machine id.
// The built-in data is the source; tests put a lookup of their own in its
// place to reach machines the data lacks (two carriages, two fans, a servo).
namespace CtrlMachine {

using Lookup = std::function<const DatMachine*(int id)>;

// The record of the id; a record with every flag off for an id nobody knows
// (the empty printer record reports id 0), never null.
const DatMachine& machine(int id);
// The record of the interface's current machine (the user's choice, not the
// printer's).
const DatMachine& uiMachine();
// Replaces the lookup; an empty function restores the built-in data. A lookup
// answers null for ids it does not know.
void setLookup(Lookup lookup);

} // namespace CtrlMachine
