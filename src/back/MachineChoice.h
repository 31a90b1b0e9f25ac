#pragma once

struct DatMachine;

// The machine the document is set up for. A configuration written by another
// version, or edited by hand, may name a machine the built-in data lacks; the
// program then uses the built-in machine rather than failing to start, and
// says so in one line of the log.
const DatMachine& machineOrBuiltIn(int machineId);

// The machine of the user's configuration (ConfigMgr), with the fallback above.
const DatMachine& configuredMachine();
