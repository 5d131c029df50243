#pragma once
// What the printer setup screens ask of the person at the terminal.
#include "store/TerminalObject.h"

#include <QList>
#include <QString>
#include <vector>

// The paired Bluetooth devices, one button each, captioned with its name.
// Answers the index of the device tapped; a tap beside it gives nothing.
struct BluetoothDeviceAsk {
    static constexpr const char *name = "BluetoothDevices";
    QStringList names;
    using Answer = int;
};

// "Copy to Terminals": one checkbox row per terminal, nothing ticked at
// first. "Copy" answers the ticked ids in the order ticked; "Cancel" or a
// tap beside it gives nothing.
struct CopyTerminalsAsk {
    static constexpr const char *name = "CopyTerminals";
    std::vector<TerminalObject> terminals;
    using Answer = QList<qint64>;
};

// The kitchen message: a field with the hint "Kitchen message" and "Send".
// "Send" answers the text as typed (an empty one too); a tap beside it gives nothing.
struct KitchenMessageAsk {
    static constexpr const char *name = "KitchenMessage";
    using Answer = QString;
};
