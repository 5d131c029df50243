// The cash drawer: a pulse on the first receipt printer, or over TCP to the
// drawer's own network interface.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "print/PrintController.h"
#include "print/PrintTexts.h"
#include "print/escpos/EscPosBuilder.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"

#include <QDebug>

using namespace print;

namespace {
QByteArray drawerBytes(bool initialise)
{
    escpos::EscPosBuilder b(escpos::EscPosBuilder::kKitchenGap, escpos::EscPosBuilder::kDefaultWidth);
    if (initialise) {
        b.reset();
        b.fontA();
    }
    b.drawerPulse();
    return b.take();
}
}  // namespace

QCoro::Task<void> PrintController::openDrawer(bool log)
{
    auto *db = Get::find<DatabaseController>();
    // Every manual opening is counted, whether or not a drawer is reached.
    if (log && db) spawn(db->tickets().openDrawer(), QStringLiteral("PrintController.openDrawer"));

    if (Pref::getPrefBool(PrintTexts::drawerViaReceipt, true)) {
        std::vector<PrinterObject> receipt;
        if (db) receipt = co_await db->menu().loadPrinterByType(PrintTexts::receiptPrinter);
        if (receipt.empty()) {
            spawn(utils::alertAlert(PrintTexts::noPrinter), QStringLiteral("PrintController.openDrawer"));
            co_return;
        }
        spawn(sentPrintFinal(receipt.front(), drawerBytes(true), std::nullopt, std::nullopt, std::nullopt),
            QStringLiteral("PrintController.openDrawer"));
        co_return;
    }
    for (const QString &key : {PrintTexts::drawerType, PrintTexts::iminCash, PrintTexts::iminCashV2, PrintTexts::drawerUsb})
        if (Pref::getPrefBool(key, false)) co_return;

    // The 80 mm connection sends its own reset on opening.
    const QString host = Pref::getPref(PrintTexts::drawerIp, PrintTexts::defaultDrawerIp);
    bool whole = false;
    const int port = Pref::getPref(PrintTexts::drawerPort, PrintTexts::defaultDrawerPort).toInt(&whole);
    if (!whole || port < 1 || port > 65535) {
        qWarning() << "DRAWER_PORT is not a port: the drawer pulse is not sent";
        co_return;
    }
    std::shared_ptr<TcpConnector> tcp = m_transports.tcp;
    m_queue->add([tcp, host, port]() -> QCoro::Task<void> {
        if (!tcp) co_return;
        TcpOptions options;
        options.connectTimeout = kConnectTimeout;
        options.initialise = true;
        TcpTarget target{host, static_cast<quint16>(port)};
        const SendResult sent = co_await tcp->send(std::move(target), drawerBytes(false), options);
        if (!sent.ok()) {
            qWarning().noquote() << "the network drawer did not answer:" << sent.detail;
            co_return;
        }
        co_await Timing::sleep(kDrawerSettle);
    });
}
