#include "print/PrinterKinds.h"

#include <array>

namespace print {

namespace {
struct Row {
    const char *mech;
    PrinterKind kind;
};

using Q = PrinterKind::Quiet;

// A USB printer that is not attached, a Bluetooth printer that is off, a
// local print service that is not running or answers an error, and a scale
// channel error all fail here: their lines stay unmarked and the staff see
// "Print Failed", instead of a print that silently went nowhere.
const std::array<Row, 8> kRows{{
    {"IP", {KindRoute::Queue, DrawerStep::AfterQueueing, Q::Always}},
    {"USB", {KindRoute::Usb, DrawerStep::None, Q::NotFound}},
    {"BLUETOOTH", {KindRoute::Bluetooth, DrawerStep::AfterEither, Q::Always}},
    {"BLUETOOTH_LE", {KindRoute::Bluetooth, DrawerStep::AfterEither, Q::Always}},
    {"WINDOWS_USB", {KindRoute::WindowsUsb, DrawerStep::AfterSuccess, Q::Never}},
    {"WINDOWS_NETWORK", {KindRoute::WindowsNetwork, DrawerStep::AfterEither, Q::Always}},
    {"IMIN_ANDROID", {KindRoute::Imin, DrawerStep::AfterEither, Q::Never}},
    {"SUSMI_PRINTER", {KindRoute::Scale, DrawerStep::None, Q::Always}},
}};
}  // namespace

bool PrinterKind::quietOnAutoPrint(SendFailure failure) const
{
    switch (quiet) {
    case Quiet::Never: return false;
    case Quiet::Always: return true;
    case Quiet::NotFound: return failure == SendFailure::NotFound || failure == SendFailure::BadAddress;
    }
    return false;
}

const PrinterKind &printerKind(const QString &printerMech)
{
    for (const Row &row : kRows)
        if (printerMech == QLatin1String(row.mech)) return row.kind;
    return kRows[0].kind;
}

}  // namespace print
