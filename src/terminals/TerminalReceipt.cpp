#include "terminals/TerminalReceipt.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "print/PrintTexts.h"
#include "print/ReceiptText.h"
#include "print/escpos/EscPosBuilder.h"
#include "shell/PrintCodePage.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"

#include <QDebug>

namespace TerminalReceipt {

QString printable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n' || c.category() != QChar::Other_Control) out.append(c);
    }
    return out;
}

QByteArray slip(const QString &text)
{
    escpos::EscPosBuilder b;
    b.reset();
    b.fontA();
    b.emptyLines(2);
    escpos::TextStyle centred;
    centred.align = escpos::Align::Center;
    b.text(printable(text), centred, UiUtil::containsChineese());
    b.emptyLines(5);
    b.append(utils::cutCommand());
    b.feed(5);
    return b.take();
}

void logReceived(const QString &text) { qInfo().noquote() << "printer" << text.size(); }

QCoro::Task<bool> print(QString text)
{
    auto *db = Get::find<DatabaseController>();
    const QString type = PrintTexts::receiptPrinter;
    std::vector<PrinterObject> printers;
    if (db) printers = co_await db->menu().loadPrinterByType(type);
    if (printers.empty()) {
        co_await utils::alertAlert(PrintTexts::noPrinter);
        co_return false;
    }
    auto *service = Get::find<PrintService>();
    if (!service) co_return false;
    const QByteArray bytes = slip(text);
    co_await service->reportPrint(bytes, true);
    co_return true;
}

}  // namespace TerminalReceipt
