#pragma once

#include <QString>

// The picture of a printer model. The detail dialog of a network printer
// comes with later work; the connect dialog needs the picture first.
class MachineDetailDlg {
public:
    // The resource path of the picture for a USB product id or a network
    // printer's model code. One printer model is known, so every value gives
    // its picture.
    static QString getMachineIcon(unsigned short pid);
};
