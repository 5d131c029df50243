#pragma once
// The print-failure dialog's logic: what it offers and what each choice does.
// It asks a PrintFailedAsk; print/ui draws the dialog.
#include "shell/PrintService.h"

#include <QByteArray>
#include <QString>

namespace PrinterDialog {
// "Try Reprint" prints the ticket again on its printer type's route; a backup
// printer gets the failed bytes under a header naming the failed printer.
// Completes when the dialog is closed.
QCoro::Task<void> showPrintAlert(QString message, PrinterObject printer, std::optional<TicketsObject> ticket,
    std::optional<bool> reprintKot, QByteArray bytes, std::optional<OrderLines> lines);

// The header of a backup copy: "<printerName> copy print as Backup Copy ",
// bold, centred, double size, on a fresh 80 mm slip.
QByteArray backupHeader(const PrinterObject &failed);
}  // namespace PrinterDialog
