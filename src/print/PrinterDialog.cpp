#include "print/PrinterDialog.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/PrintAsks.h"
#include "print/PrintTexts.h"
#include "print/escpos/EscPosBuilder.h"
#include "shell/DialogHost.h"
#include "shell/PrintCodePage.h"

#include <QDebug>

namespace PrinterDialog {

QByteArray backupHeader(const PrinterObject &failed)
{
    escpos::EscPosBuilder b(escpos::EscPosBuilder::kDefaultGap, escpos::EscPosBuilder::kDefaultWidth);
    b.reset();
    b.fontA();
    escpos::TextStyle style;
    style.bold = true;
    style.align = escpos::Align::Center;
    style.height = 2;
    style.width = 2;
    const escpos::Column column{12, failed.printerName + PrintTexts::backupHeader, style};
    b.row(std::span<const escpos::Column>(&column, 1), UiUtil::containsChineese());
    return b.take();
}

QCoro::Task<void> showPrintAlert(QString message, PrinterObject printer, std::optional<TicketsObject> ticket,
    std::optional<bool> reprintKot, QByteArray bytes, std::optional<OrderLines> lines)
{
    std::vector<PrinterObject> backups;
    if (auto *db = Get::find<DatabaseController>()) {
        for (PrinterObject &p : co_await db->people().loadAllPrinter())
            if (p.id != printer.id) backups.push_back(std::move(p));
    }
    QList<PrintFailedAsk::Backup> offered;
    for (const PrinterObject &p : backups) offered.append({p.id, p.printerName});
    const PrintFailedAsk ask{.message = DisplayText(message, 21), .retry = ticket.has_value(), .backups = offered};

    const auto answer = co_await DialogHost::current().ask(ask);
    PrintService *print = Get::find<PrintService>();
    if (!print || !answer) co_return;

    if (std::holds_alternative<PrintFailedAsk::Choice>(*answer)) {
        if (!ticket) co_return;
        // Neither is waited for: the dialog has closed.
        if (printer.printerType == PrintTexts::kitchenPrinter) {
            KitchenPrintOptions options;
            options.reprintKot = reprintKot.value_or(false);
            spawn(print->printToKitchen(ticket->ticketId, std::move(options)), QStringLiteral("PrinterDialog.retry"));
        } else {
            spawn(print->printToPrinter(*ticket, std::nullopt), QStringLiteral("PrinterDialog.retry"));
        }
        co_return;
    }
    const qint64 chosen = std::get<qint64>(*answer);
    for (const PrinterObject &backup : backups) {
        if (backup.id != chosen) continue;
        // A failing backup opens its own dialog holding these joined bytes,
        // so a further backup carries both headers.
        QByteArray joined = backupHeader(printer) + bytes;
        spawn(print->sentPrintFinal(backup, std::move(joined), std::move(lines), std::move(ticket), reprintKot),
            QStringLiteral("PrinterDialog.backup"));
        co_return;
    }
    qWarning() << "the chosen backup printer" << chosen << "is not offered";
}

}  // namespace PrinterDialog
