#pragma once
// The re-upload screen's state: the chosen date, the sales records changed
// since it, and their upload in slices of 50, whatever their isSync. The
// records the cloud takes are marked by SyncController's per-kind uploads.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <optional>

class ReuploadController : public ScreenController {
    Q_OBJECT
public:
    static constexpr int kSlice = 50;
    // The date picker's range.
    static QDate firstDate() { return QDate(2015, 8, 1); }
    static QDate lastDate() { return QDate(2101, 1, 1); }

    // Loads every record of the five kinds (no date yet).
    explicit ReuploadController(QObject *parent = nullptr);

    const std::optional<QDate> &chosenDate() const { return m_date; }
    const TicketStore::AllSalesData &records() const { return m_records; }
    // "Select date", or the chosen date as "yyyy-MM-dd 00:00:00.000".
    QString dateText() const;
    // Where the picker starts: the chosen date, else today.
    QDate pickerStart() const;

    // The picked date (none: cleared); the records are loaded again.
    void setChosenDate(std::optional<QDate> date);
    void load();

    // Customers, tickets, payment records, order modifiers, then order lines,
    // each in slices of 50 under a progress message.
    QCoro::Task<void> uploadData();

    // The progress text of slice `index`: the upper number is not cut to the list.
    static QString sliceText(const QString &prefix, int index);

private:
    std::optional<QDate> m_date;
    TicketStore::AllSalesData m_records;
};
