#pragma once
// How one copy of a print goes out for each connection kind (a printer
// record's printerMech): the route, when the drawer step follows, and whether
// an unattended print (autoPrint) keeps a failure quiet. Every kind marks the
// copy's lines sent to the kitchen only once the printer took the bytes, and
// every failure makes the print's result false.
#include "print/transports/PrinterTransports.h"

#include <QString>

namespace print {

enum class KindRoute {
    Queue,  // a job of the print queue over TCP
    Usb,
    Bluetooth,
    WindowsNetwork,
    WindowsUsb,
    Imin,
    Scale,
};

enum class DrawerStep {
    None,
    AfterQueueing,  // right after the job was queued, before it ran
    AfterSuccess,
    AfterEither,  // after the copy, whether or not it went out
};

struct PrinterKind {
    KindRoute route = KindRoute::Queue;
    DrawerStep drawer = DrawerStep::AfterQueueing;
    // With autoPrint, the failure dialog stays closed for these failures, so
    // the 30 s retry of unprinted lines stacks no dialogs.
    bool quietOnAutoPrint(SendFailure failure) const;

    // Which failures the quiet rule covers: all, or only "no such printer".
    enum class Quiet {
        Never,
        Always,
        NotFound,
    } quiet = Quiet::Always;
};

// The row for a printerMech; "IP" and every value not listed (empty, "BROTHER",
// "BROTHER_IP", "PRINT_VIA_MAIN_POS" without a ticket, ...) take the queue.
const PrinterKind &printerKind(const QString &printerMech);

}  // namespace print
