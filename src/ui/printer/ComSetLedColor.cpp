/*
 * Sends the colour's red, green and blue components, each within 0 to 255 in QColor, to
 * set_led_color as unsigned bytes.
 */
#include "src/ui/printer/ComSetLedColor.h"

#include "com/src/Com.h"

int ComSetLedColor::call(com::Com& com, int timeout) {
    return com.set_led_color(static_cast<unsigned char>(color.red()),
                             static_cast<unsigned char>(color.green()),
                             static_cast<unsigned char>(color.blue()), 0, timeout);
}
