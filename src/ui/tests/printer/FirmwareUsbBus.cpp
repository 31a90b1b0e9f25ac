/*
 * Builds two simulated USB buses on first use and keeps them for the whole process: one holding a
 * single printer with the maker's vendor id and the firmware product id, one with no device.
 */
#include "printer/FirmwareUsbBus.h"

#include "support/MenuRoad.h"

#include "com/sim/FakeUsb.h"

namespace firmwarebus {

comsim::FakeUsb* withPrinter() {
    // The local static runs this initializer once, even when threads race for the first call, and
    // the bus is never deleted.
    static comsim::FakeUsb* bus = [] {
        auto* b = new comsim::FakeUsb;
        comsim::FakeUsbDevice printer;
        printer.vid = com::usb_vid_maker;
        printer.pid = testmachines::kUsbFirmwarePid;
        printer.product = "Test printer";
        printer.manufacturer = "Quovin";
        printer.serial = "S960";
        b->add(printer);
        return b;
    }();
    return bus;
}

comsim::FakeUsb* empty() {
    static comsim::FakeUsb* bus = new comsim::FakeUsb;
    return bus;
}

} // namespace firmwarebus
