#pragma once

#include "com/sim/FakeUsb.h"

// Simulated USB buses for the firmware manager's detection: one with a
// printer of the test machine whose firmware is updated over USB (product id
// testmachines::kUsbFirmwarePid), one empty. Both live as long as the process:
// the firmware thread may list a bus at any time.
namespace firmwarebus {
comsim::FakeUsb* withPrinter();
comsim::FakeUsb* empty();
} // namespace firmwarebus
