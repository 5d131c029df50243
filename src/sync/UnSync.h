#pragma once
// The unsynced-data screen's controller: how much of the terminal's sales is
// still unsent, and the uploads staff start by hand. It changes no record
// itself: the per-kind uploads of SyncController mark what the cloud takes.
// The cloud client and the scheduler are the locator's (SyncController, Sync).
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

struct TicketsObject;
struct OrderObject;
struct PaymentRecordObject;

// A message dialog shown while work runs. close() closes it only while it is
// still open, so a dialog that is already gone never takes a screen with it.
class ProgressMessage {
public:
    // Throws what the dialog host throws when it cannot show it.
    static ProgressMessage show(const QString &text);
    bool isOpen() const { return m_open && *m_open; }
    void close();

private:
    std::shared_ptr<bool> m_open;
};

class UnSync : public ScreenController {
    Q_OBJECT
public:
    // Reads the counts once it is made (getData).
    explicit UnSync(QObject *parent = nullptr);
    ~UnSync() override;

    qint64 allTickets() const { return m_allTickets; }
    qint64 unsyncTickets() const { return m_unsyncTickets; }
    qint64 allOrders() const { return m_allOrders; }
    qint64 unsyncOrders() const { return m_unsyncOrders; }
    qint64 allPaymentRecords() const { return m_allPaymentRecords; }
    qint64 unsyncPaymentRecords() const { return m_unsyncPaymentRecords; }
    // The scheduler's up-sync pause; false when there is no scheduler.
    bool paused() const;

    QCoro::Task<void> getData();
    // Each unsynced record of the kind uploaded alone, in store order; a record
    // whose handling fails asks staff how to go on. Ends with "Upsyncing
    // Completed" and fresh counts.
    QCoro::Task<void> managedTicketSync();
    QCoro::Task<void> managedOrderSync();
    QCoro::Task<void> managedPaymentSync();
    // The error dialogs' first buttons: upload the one record again without
    // waiting, and close a dialog that is still open.
    void markTicketAsSyncedAndExportData(const TicketsObject &ticket);
    void markOrderAsSyncedAndExportData(const OrderObject &order);
    void markPaymentAsSyncedAndExportData(const PaymentRecordObject &record);
    // No export format or destination exists yet.
    void exportAllUnsyncedTickets() {}
    // Sets the scheduler's pause; with no scheduler it says so and does nothing.
    void syncToggle(bool value);

private:
    qint64 m_allTickets = 0;
    qint64 m_unsyncTickets = 0;
    qint64 m_allOrders = 0;
    qint64 m_unsyncOrders = 0;
    qint64 m_allPaymentRecords = 0;
    qint64 m_unsyncPaymentRecords = 0;
};
