// The three relay frames between terminals: frame 1 to the cluster over the
// local network, frame 2 received from a relay slave over the event server
// (sent in sentPrintFinal), frame 3 to the main terminal (sent in sentPrint).
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "print/PrintController.h"
#include "print/PrintTexts.h"
#include "print/RelayFrame.h"
#include "shell/Pref.h"

#include <QDebug>

using json = nlohmann::ordered_json;
using namespace print;

void PrintController::printToSlave(bool fromRelayPos, json payload)
{
    // A print that came in over the cluster is not sent round again.
    if (fromRelayPos) return;
    if (!Pref::getPrefBool(PrintTexts::relayToSubPos, false)) return;
    spawn(
        [](json frame) -> QCoro::Task<void> {
            co_await Timing::sleep(kRelayDelay);
            if (auto *relay = Get::find<SlaveRelay>())
                relay->emitSocketDataForSlaves(PrintTexts::printData, frame);
            else
                qWarning() << "no LAN relay on this terminal: the kitchen print is not relayed";
        }(std::move(payload)),
        QStringLiteral("PrintController.printToSlave"));
}

void PrintController::sentPrintFromEvent(json data)
{
    std::shared_ptr<TcpConnector> tcp = m_transports.tcp;
    m_queue->add([tcp, data = std::move(data)]() -> QCoro::Task<void> {
        QStringList own;
        if (auto *db = Get::find<DatabaseController>())
            for (const PrinterObject &p : co_await db->people().loadAllPrinter()) own << p.ipAddress;
        QString why;
        std::optional<RelayPrint> print = readRelayFrame(data, own, kMaxRelayBytes, &why);
        if (!print) {
            qWarning().noquote() << "relayed print refused:" << why;
            co_return;
        }
        if (!tcp) co_return;
        TcpOptions options;
        options.connectTimeout = kConnectTimeout;
        options.initialise = true;
        TcpTarget target{print->host, print->port};
        const SendResult sent = co_await tcp->send(std::move(target), print->bytes, options);
        // The slave never learns the outcome, and nothing is shown here.
        if (!sent.ok()) qWarning().noquote() << "relayed print to" << print->host << "failed:" << sent.detail;
    });
}
