#pragma once
// Upkeep of the store: purges, training data, kitchen retries, cash
// movements, watch streams, and the diagnosis repairs.
// Defined in data/UpkeepStore_*.cpp.
#include "data/StoreKind.h"

class UpkeepStore : public StoreKind {
public:
    using StoreKind::StoreKind;

    // --- diagnosis repairs -------------------------------------------------------
    // A repair naming a record of another ticket (or line), or holding a value
    // of the wrong type, is refused whole with this error: nothing is written.
    // Accepted repairs are written in one transaction with the change marks
    // set, so that they are uploaded.
    class DiagnosisRefused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // A whole "WHOLE_TICKET_PATCH" message: ticket, lines, their modifiers,
    // customer and payment records, checked in full and written together.
    QCoro::Task<void> applyDiagnosisPatch(Json message);
    QCoro::Task<void> updateTicketFromDiagnosis(QString ticketId, TicketsObject ticket);
    QCoro::Task<void> updateOrderObjectsFromDiagnosis(QString ticketId, std::vector<OrderModel> lines);
    // A received modifier is matched by its ordermodifierId when it has one,
    // else by modifierId to the first row of the line not matched yet.
    QCoro::Task<void> updateOrderModifiersFromDiagnosis(QString orderId, QList<ModifierModel> modifiers);
    QCoro::Task<void> updateCustomerFromDiagnosis(QString customerId, CustomerObject customer);
    QCoro::Task<void> updatePaymentRecordsFromDiagnosis(std::vector<PaymentRecordObject> records);

    // Housekeeping. What one sales purge removed.
    struct SalesPurge {
        qint64 tickets = 0;
        qint64 orders = 0;
        qint64 modifiers = 0;
        qint64 payments = 0;
        // Records removed although the cloud never took them (older than the
        // 30 days an uploading terminal keeps them).
        qint64 neverUploaded = 0;
    };
    // Unsent sales are kept this long on a terminal that uploads them.
    static constexpr qint64 kKeepUnsentSalesMs = 30LL * 24 * 60 * 60 * 1000;
    // Starts purgeOldSales without waiting; 0 days (or fewer) keeps everything.
    void deleteOldDataInDb(qint64 days);
    // Removes, in one transaction, the sales older than `days`: a ticket with
    // its lines, modifiers and payments by the ticket's updateAt; records that
    // belong to no stored ticket (or line) by their own time. On a terminal
    // that uploads (cluster head, or no LAN sync), a record not yet taken by
    // the cloud is kept until it is, or for kKeepUnsentSalesMs; training
    // records and a LAN member's records go by time alone.
    QCoro::Task<SalesPurge> purgeOldSales(qint64 days);
    // Starts the audit-log purge without waiting (LoggerModel::purgeOld).
    void deleteOldLogs();
    // The daily purge: "dataKeepDuration" days of sales (default 7; 0 or a
    // text that is not a whole number keeps every sale) and the audit log.
    void deleteOldData();
    // Purges now and then every day at 06:00; a second call does nothing.
    void startHousekeeping();
    QCoro::Task<void> deleteTrainingData();
    // Tickets (none where the ticket is not stored) with lines not kitchen-
    // printed that were changed between 5 h and 120 s ago, each once; retries
    // their kitchen print when "AutoReTryForkitchenPrint" is on.
    QCoro::Task<std::vector<std::optional<TicketsObject>>> getUnPrintedOrders();
    // A drawer cash movement: positive in, negative out.
    QCoro::Task<void> withdrawCash(QString reason, double amount);
    // One-shot streams: each match once, then the stream ends.
    QCoro::AsyncGenerator<OrderObject> watchOrder(qint64 from, qint64 to);
    QCoro::AsyncGenerator<TicketsObject> getunpaidTicketWatchQuery();

private:
    class DailyScheduler *m_purgeSchedule = nullptr;  // owned as a child
};
