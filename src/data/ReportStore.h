#pragma once
// Report reads: the sales summary, the report windows, the terminal report's
// period and the store back-up.
// Defined in data/ReportStore*.cpp.
#include "data/StoreKind.h"

class ReportStore : public StoreKind {
public:
    using StoreKind::StoreKind;

    // The sales summary of start..end from the stored lines: the keys
    // "categoryGrouped", "productGrouped", "hourlyGrouped", "voidsGrouped",
    // "discountsGrouped", each present. Amounts are summed in whole cents.
    QMap<QString, std::vector<AdvancedReportMap>> salesSummary(const QDateTime &start, const QDateTime &end);
    // The report's window queries: end first, both ends included, soft-delete
    // and training marks not looked at; no terminal means every terminal.
    QCoro::Task<std::vector<TicketsObject>> filterTicketsByDate(QDateTime end, QDateTime start, QStringList statuses,
        std::optional<qint64> terminal);
    QCoro::Task<std::vector<TicketsObject>> filterTicketsByDateAllTickets(QDateTime end, QDateTime start,
        QStringList statuses);
    QCoro::Task<std::vector<TicketsObject>> filterTicketsByDateAllTicketsDeffered(QDateTime end, QDateTime start,
        QStringList statuses);
    QCoro::Task<std::vector<DrawerObject>> getDrawerRecord(QDateTime end, QDateTime start);
    QCoro::Task<std::vector<PaymentRecordObject>> filterPaymentsByDate(QDateTime end, QDateTime start);
    // The terminal report's period (data/ReportWindow.h): the tickets paid in
    // it, their void and discounted lines, its drawers and payment records.
    QCoro::Task<reportwindow::Window> reportWindow(QDateTime from, QDateTime to);
    // The back-up to upload: a consistent copy of the open store, written as
    // one SQLite database file at path; fails with the store's error.
    void backupStore(const QString &path);

private:
    std::vector<TicketsObject> ticketsInPayWindow(const QDateTime &end, const QDateTime &start,
        const QStringList &statuses, std::optional<qint64> terminal);
};
