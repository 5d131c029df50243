#include "print/PrintController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "print/PrintTexts.h"
#include "print/PrinterDialog.h"
#include "print/PrinterKinds.h"
#include "print/escpos/EscPosBuilder.h"
#include "shell/Pref.h"

#include <QDebug>
#include <QPointer>
#include <stdexcept>

using json = nlohmann::ordered_json;
using namespace print;

namespace {
QString kindName(const PrinterObject &p) { return p.printerMech.isEmpty() ? QStringLiteral("IP") : p.printerMech; }

void logFailure(const PrinterObject &printer, const SendResult &r)
{
    qWarning().noquote() << "print to" << printer.printerName << "(" << kindName(printer) << ") failed:" << r.detail;
}

json byteList(const QByteArray &bytes)
{
    json list = json::array();
    for (const char b : bytes) list.push_back(static_cast<int>(static_cast<unsigned char>(b)));
    return list;
}
}  // namespace

PrintController::PrintController(PrinterTransports transports, QObject *parent)
    : QObject(parent), m_transports(std::move(transports)),
      m_queue(new JobQueue(kQueueGap, QStringLiteral("PrintController.queue"), this))
{
}

PrintController::~PrintController() = default;

QCoro::Task<void> PrintController::init()
{
    if (m_initialised) co_return;
    m_initialised = true;
    connect(m_queue, &JobQueue::countChanged, this, [this](int count) {
        if (count == m_queueCount) return;
        m_queueCount = count;
        emit queueCountChanged(count);
    });
    co_return;
}

// --- delivery ----------------------------------------------------------------------

QCoro::Task<void> PrintController::sentPrint(PrinterObject printer, QByteArray bytes, std::optional<bool> reprintKot,
    std::optional<TicketsObject> ticket, std::optional<OrderLines> lines, bool autoPrint)
{
    if (ticket && printer.printerMech == PrintTexts::viaMainPos) {
        // The main terminal prints it and marks the lines there.
        if (auto *events = Get::find<EventController>())
            events->relatToMainPos(printer.ipAddress, ticket->toJson(), printer.printerType);
        else
            qWarning() << "no event server on this terminal: the print for the main terminal is dropped";
        co_return;
    }
    co_await sentPrintFinal(std::move(printer), std::move(bytes), std::move(lines), std::move(ticket), reprintKot,
        autoPrint);
}

QCoro::Task<bool> PrintController::sentPrintFinal(PrinterObject printer, QByteArray bytes,
    std::optional<OrderLines> lines, std::optional<TicketsObject> ticket, std::optional<bool> reprintKot, bool autoPrint)
{
    Delivery d{std::move(printer), std::move(bytes), std::move(lines), std::move(ticket), reprintKot, autoPrint};
    co_return co_await deliver(std::move(d));
}

QCoro::Task<bool> PrintController::deliver(Delivery d)
{
    // The first outcome stands: a later copy's failure still shows its dialog.
    std::optional<bool> result;
    bool failed = false;
    try {
        bool whole = false;
        const int copies = d.printer.copies.toInt(&whole);
        if (!whole) throw std::invalid_argument("copies is not a whole number: \"" + d.printer.copies.toStdString() + "\"");
        if (copies < 0) co_return true;
        const bool relay = Pref::getPref(PrintTexts::printerRelay, PrintTexts::none) == PrintTexts::slave;
        for (int copy = 0; copy < std::max(copies, 1); ++copy) {
            if (!relay) {
                co_await deliverCopy(d, result);
                continue;
            }
            const bool relayed = co_await relaySlaveCopy(d);
            if (relayed) {
                if (!result) result = true;
                continue;
            }
            // Nobody hears it: the job failed, its lines stay for a retry.
            d.settle();
            if (!result) result = false;
            if (!d.autoPrint) co_await showFailure(d);
            break;
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "print to" << d.printer.printerName << "failed:" << e.what();
        CrashReporter::capture(e, QStringLiteral("print"), {{QStringLiteral("name"), QStringLiteral("print")}});
        failed = true;
    }
    if (failed) {
        d.settle();
        // Copies not yet made are dropped.
        if (!result) result = false;
        co_await showFailure(d);
    }
    co_return result.value_or(true);
}

QCoro::Task<void> PrintController::deliverCopy(Delivery d, std::optional<bool> &result)
{
    const PrinterKind &kind = printerKind(d.printer.printerMech);
    if (kind.route == KindRoute::Queue) {
        // Its outcome comes later and never changes the result.
        const PrinterObject printer = d.printer;
        queueTcp(std::move(d));
        co_await drawerStep(printer);
        co_return;
    }
    const SendResult sent = co_await sendDirect(d);
    if (sent.ok()) {
        co_await markPrinted(d.lines);
        d.settle();
        if (!result) result = true;
    } else {
        d.settle();
        logFailure(d.printer, sent);
        if (!result) result = false;
    }
    if (kind.drawer == DrawerStep::AfterEither || (kind.drawer == DrawerStep::AfterSuccess && sent.ok()))
        co_await drawerStep(d.printer);
    if (!sent.ok() && !(d.autoPrint && kind.quietOnAutoPrint(sent.failure))) co_await showFailure(d);
}

QCoro::Task<SendResult> PrintController::sendDirect(const Delivery &d)
{
    const auto missing = [] { return SendResult::failed(SendFailure::Unavailable, QStringLiteral("no connector")); };
    const QString &address = d.printer.ipAddress;
    switch (printerKind(d.printer.printerMech).route) {
    case KindRoute::Queue: break;
    case KindRoute::Usb: {
        if (!m_transports.usb) co_return missing();
        const std::optional<UsbPrinter> found = findUsbPrinter(address, m_transports.usb->list());
        if (!found)
            co_return SendResult::failed(SendFailure::NotFound, QStringLiteral("no attached USB printer for \"%1\"").arg(address));
        co_return co_await m_transports.usb->send(*found, d.bytes);
    }
    case KindRoute::Bluetooth:
        if (!m_transports.bluetooth) co_return missing();
        co_return co_await m_transports.bluetooth->send(address, d.bytes, kBluetoothTimeout);
    case KindRoute::WindowsNetwork:
        if (!m_transports.windowsNetwork) co_return missing();
        co_return co_await m_transports.windowsNetwork->post(address, d.printer.portNum, d.bytes);
    case KindRoute::WindowsUsb: {
        if (!m_transports.windowsUsb) co_return missing();
        const QString answer = co_await m_transports.windowsUsb->printRaw(address, QStringLiteral("POS_PRINT"), d.bytes);
        if (answer == QLatin1String("OK")) co_return SendResult::sent();
        co_return SendResult::failed(SendFailure::Refused, QStringLiteral("the spooler answered \"%1\"").arg(answer));
    }
    case KindRoute::Imin:
        if (!m_transports.imin) co_return missing();
        co_return co_await m_transports.imin->printAndCut(d.bytes);
    case KindRoute::Scale:
        if (!m_transports.scale) co_return missing();
        co_return co_await m_transports.scale->print(d.bytes);
    }
    co_return missing();
}

void PrintController::queueTcp(Delivery d)
{
    std::shared_ptr<TcpConnector> tcp = m_transports.tcp;
    QPointer<PrintController> self(this);
    m_queue->add([self, tcp, d]() -> QCoro::Task<void> {
        const std::optional<quint16> port = printerPort(d.printer.portNum);
        SendResult sent;
        if (!tcp)
            sent = SendResult::failed(SendFailure::Unavailable, QStringLiteral("no connector"));
        else if (!port)
            sent = SendResult::failed(SendFailure::BadAddress, QStringLiteral("port %1 is out of range").arg(*d.printer.portNum));
        else {
            TcpOptions options;
            options.connectTimeout = kConnectTimeout;
            TcpTarget target{d.printer.ipAddress, *port};
            sent = co_await tcp->send(std::move(target), d.bytes, options);
        }
        if (!self) co_return;
        if (sent.ok()) {
            co_await self->markPrinted(d.lines);
            d.settle();
            co_return;
        }
        d.settle();
        logFailure(d.printer, sent);
        // Unattended: the lines stay unmarked for the next retry, and no dialog stacks.
        if (!d.autoPrint) co_await showFailure(d);
    });
}

QCoro::Task<void> PrintController::markPrinted(const std::optional<OrderLines> &lines)
{
    if (!lines) co_return;
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store to mark the printed lines in");
    co_await db->tickets().setOrderPrinted(*lines);
}

QCoro::Task<void> PrintController::drawerStep(const PrinterObject &printer)
{
    if (!printer.openDrawer || Pref::getPrefBool(PrintTexts::drawerViaReceipt, true)) co_return;
    co_await openDrawer(true);
}

QCoro::Task<void> PrintController::showFailure(const Delivery &d)
{
    co_await PrinterDialog::showPrintAlert(PrintTexts::printFailed, d.printer, d.ticket, d.reprintKot, d.bytes, d.lines);
}

QCoro::Task<bool> PrintController::relaySlaveCopy(const Delivery &d)
{
    const QString channel = Pref::getPref(PrintTexts::printerRelayIp, PrintTexts::none);
    auto *events = Get::find<EventController>();
    if (channel.isEmpty() || channel == PrintTexts::none || !events) {
        qWarning().noquote() << "the print for" << d.printer.printerName << "is not relayed:"
                             << (events ? "no relay address is set (PRINTER_RELAY_IP)" : "no event server on this terminal");
        co_return false;
    }
    co_await markPrinted(d.lines);
    d.settle();
    json frame{{"PRINTER_ID", d.printer.ipAddress.trimmed().toStdString()},
        {"PRINTER_PORT", d.printer.portNum ? json(d.printer.portNum->toStdString()) : json(nullptr)},
        {"BYTES", byteList(d.bytes)}};
    events->firePrintEvent(frame, channel);
    co_return true;
}

QByteArray PrintController::generateBEEP(const PrinterObject &printer, escpos::EscPosBuilder &builder)
{
    if (!printer.meta_data || printer.meta_data->isEmpty()) return {};
    const json meta = json::parse(printer.meta_data->toStdString(), nullptr, false);
    if (!meta.is_object()) return {};
    const auto count = meta.find("beep_count");
    if (count == meta.end() || !count->is_number_integer()) return {};
    const qint64 n = count->get<qint64>();
    if (n < 1) return {};
    escpos::EscPosBuilder beep(builder.columnGap(), builder.width());
    beep.beep(static_cast<int>(std::min<qint64>(n, 9)));
    return beep.take();
}
