#pragma once
// The one print controller: takes a slip's bytes with a printer record and
// delivers them by the printer's connection kind (PrinterKinds), runs network
// prints through its print queue one at a time with a 2 s pause, marks the
// lines a print carried as sent to the kitchen, opens the drawer, relays
// prints between terminals and opens the print-failure dialog.
//   PrintController.cpp          delivery (sentPrint, sentPrintFinal, the kinds)
//   PrintController_relays.cpp   the three relay frames
//   PrintController_drawer.cpp   the cash drawer
//   PrintController_layouts.cpp  the bill, reports, messages, labels, card receipts
//   PrintController_slips.cpp    the voucher and the customer-account slip
//   PrintController_alert.cpp    the receipt choice after a payment
//   PrintController_kitchen.cpp  kitchen routing and the relayed order
#include "print/transports/PrinterTransports.h"
#include "shell/PrintService.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <chrono>
#include <map>
#include <memory>

class AsyncLock;
class JobQueue;
class DatabaseController;

namespace escpos {
class EscPosBuilder;
}
namespace label {
struct Content;
}

class PrintController : public QObject, public PrintService {
    Q_OBJECT
    Q_PROPERTY(int queueCount READ queueCount NOTIFY queueCountChanged)
public:
    explicit PrintController(print::PrinterTransports transports = print::PrinterTransports::system(),
        QObject *parent = nullptr);
    ~PrintController() override;

    static constexpr std::chrono::milliseconds kQueueGap{2000};
    static constexpr std::chrono::milliseconds kConnectTimeout{5000};
    static constexpr std::chrono::milliseconds kBluetoothTimeout{10000};
    static constexpr std::chrono::milliseconds kRelayDelay{4000};
    static constexpr std::chrono::milliseconds kDrawerSettle{500};
    static constexpr int kMaxRelayBytes = 1024 * 1024;

    QCoro::Task<void> init() override;
    int queueCount() const override { return m_queueCount; }
    JobQueue &queue() { return *m_queue; }
    // The connectors; tests swap one at a time.
    print::PrinterTransports &transports() { return m_transports; }

    QCoro::Task<void> sentPrint(PrinterObject printer, QByteArray bytes, std::optional<bool> reprintKot,
        std::optional<TicketsObject> ticket, std::optional<OrderLines> lines, bool autoPrint = false) override;
    QCoro::Task<bool> sentPrintFinal(PrinterObject printer, QByteArray bytes, std::optional<OrderLines> lines,
        std::optional<TicketsObject> ticket, std::optional<bool> reprintKot, bool autoPrint = false) override;
    // The beep the printer's meta_data "beep_count" asks for: ESC B n 9, n at most 9.
    static QByteArray generateBEEP(const PrinterObject &printer, escpos::EscPosBuilder &builder);

    QCoro::Task<void> openDrawer(bool log) override;

    void printToSlave(bool fromRelayPos, nlohmann::ordered_json payload) override;
    void sentPrintFromEvent(nlohmann::ordered_json data) override;
    void relayedOrder(nlohmann::ordered_json data) override;

    QCoro::Task<void> printToKitchen(std::optional<QString> ticketId, KitchenPrintOptions options) override;
    QCoro::Task<void> printToPrinter(TicketsObject ticket, std::optional<PrinterObject> printerObject) override;
    QCoro::Task<void> reportPrint(QByteArray bytes, bool receipt) override;
    QCoro::Task<void> messagePrint(QString text) override;
    QCoro::Task<void> sendMessageToKitchen(QString text) override;
    QCoro::Task<bool> printLabel(ProductObject item, QVariantMap labelValues) override;
    QCoro::Task<void> printSmartPosReceipt(QString text) override;
    QCoro::Task<void> printWincavePosReceipt(QString text) override;
    QCoro::Task<bool> printAlert(DisplayText content, std::optional<double> cashOut,
        std::optional<TicketsObject> ticket, DisplayText title, std::function<void()> click) override;
    QCoro::Task<void> printVoucher(Voucher voucher) override;
    QCoro::Task<void> printSingle(PaymentRecordObject record, double totalCredits) override;

    // "count" labels of the product (1 when the map has no whole count) on
    // this label printer, laid out by the map's flags and dates: whether any went.
    QCoro::Task<bool> labelPrint(PrinterObject printer, ProductObject item, QVariantMap labelValues);
    static label::Content labelContent(const ProductObject &item, const QVariantMap &labelValues);

    // The last Windcave receipt printed: the same text again is not.
    QString lastTerminalReceipt;

    // Lines a kitchen print handed to a printer whose delivery has neither
    // marked them nor failed yet.
    int kitchenLinesInFlight() const;

signals:
    void queueCountChanged(int count);

private:
    // Held by a kitchen print's delivery until its outcome is known (or the
    // delivery is gone): then its lines may be handed to that printer again.
    class KitchenHandOver;
    struct Delivery {
        PrinterObject printer;
        QByteArray bytes;
        std::optional<OrderLines> lines;
        std::optional<TicketsObject> ticket;
        std::optional<bool> reprintKot;
        bool autoPrint = false;
        std::shared_ptr<KitchenHandOver> handOver = nullptr;
        void settle() const;
    };
    QCoro::Task<bool> deliver(Delivery d);
    // sentPrint for a kitchen print, keeping its lines in flight until the outcome.
    QCoro::Task<void> handOverKitchen(Delivery d);
    std::shared_ptr<KitchenHandOver> holdInFlight(const QString &key, const OrderLines &lines);
    // The printer's lines less those still in flight to it.
    OrderLines withoutInFlight(const QString &key, OrderLines lines) const;
    QCoro::Task<void> routeKitchen(std::optional<QString> ticketId, KitchenPrintOptions options);
    // One copy by the printer's kind: the failure, if any. Sets `result` once.
    QCoro::Task<void> deliverCopy(Delivery d, std::optional<bool> &result);
    QCoro::Task<print::SendResult> sendDirect(const Delivery &d);
    void queueTcp(Delivery d);
    QCoro::Task<void> markPrinted(const std::optional<OrderLines> &lines);
    QCoro::Task<void> drawerStep(const PrinterObject &printer);
    static QCoro::Task<void> showFailure(const Delivery &d);
    // False, with nothing marked, when no one can hear the frame.
    QCoro::Task<bool> relaySlaveCopy(const Delivery &d);
    // Logs the message once a run of the terminal.
    void logOnce(const QString &key, const QString &message);
    // The first printer of the type (not deleted, store order).
    static QCoro::Task<std::optional<PrinterObject>> firstPrinter(QString type);
    QCoro::Task<void> printTerminalReceipt(QString text);

    print::PrinterTransports m_transports;
    JobQueue *m_queue;
    int m_queueCount = 0;
    bool m_initialised = false;
    QSet<QString> m_loggedOnce;
    // One kitchen print of a ticket at a time.
    std::map<QString, std::shared_ptr<AsyncLock>> m_kitchenLocks;
    QHash<QString, QHash<QString, int>> m_inFlight;
};
