#include "sync/ReuploadController.h"
#include "data/TicketStore.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/Get.h"
#include "sync/SyncController.h"
#include "sync/UnSync.h"
#include "sync/UnSyncTexts.h"
#include "sync/UpSyncCalls.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <functional>

Q_LOGGING_CATEGORY(lcReupload, "kovra.sync.reupload")

namespace {
// One kind in slices: a message per slice, the slice uploaded and awaited,
// the message closed when it is still showing. No message for an empty kind.
template <class Row>
QCoro::Task<void> uploadSlices(QString prefix, std::vector<Row> rows,
    std::function<QCoro::Task<void>(SyncController &, std::vector<Row>)> upload)
{
    const int slices = int((rows.size() + ReuploadController::kSlice - 1) / ReuploadController::kSlice);
    for (int i = 0; i < slices; ++i) {
        const auto from = rows.begin() + qsizetype(i) * ReuploadController::kSlice;
        const auto to = rows.begin() + std::min<qsizetype>(qsizetype(rows.size()), qsizetype(i + 1) * ReuploadController::kSlice);
        std::vector<Row> slice(from, to);
        std::optional<ProgressMessage> progress;
        try {
            progress = ProgressMessage::show(ReuploadController::sliceText(prefix, i));
            SyncController *sync = Get::find<SyncController>();
            if (!sync) {
                qCWarning(lcReupload).noquote() << prefix << "not uploaded: no cloud sync controller";
            } else {
                co_await upload(*sync, std::move(slice));
            }
        } catch (const std::exception &e) {
            // No error is shown here: the slice stays as it was and the next one follows.
            qCWarning(lcReupload).noquote() << prefix << "slice" << i << "failed:" << e.what();
        }
        if (progress) progress->close();
    }
}
}  // namespace

ReuploadController::ReuploadController(QObject *parent) : ScreenController(parent) { load(); }

QString ReuploadController::dateText() const
{
    if (!m_date) return UnSyncTexts::selectDate;
    return m_date->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

QDate ReuploadController::pickerStart() const { return m_date ? *m_date : QDate::currentDate(); }

void ReuploadController::setChosenDate(std::optional<QDate> date)
{
    m_date = date;
    load();
}

void ReuploadController::load()
{
    DatabaseController *db = Get::find<DatabaseController>();
    if (!db) {
        qCWarning(lcReupload) << "records not loaded: no store";
        return;
    }
    std::optional<qint64> since;
    // The local midnight that starts the chosen day.
    if (m_date) since = QDateTime(*m_date, QTime(0, 0)).toMSecsSinceEpoch();
    try {
        m_records = db->tickets().getAllData(since);
    } catch (const std::exception &e) {
        qCWarning(lcReupload).noquote() << "records not loaded:" << e.what();
        m_records = {};
    }
    notifyChanged();
}

QString ReuploadController::sliceText(const QString &prefix, int index)
{
    return prefix + QString::number(index * kSlice) + UnSyncTexts::sliceSeparator + QString::number(index * kSlice + kSlice);
}

QCoro::Task<void> ReuploadController::uploadData()
{
    // A copy: the screen may load other records or close while this runs.
    const TicketStore::AllSalesData records = m_records;
    // Each kind's task is named before it is awaited (GCC 12 and temporaries
    // inside co_await), and made only when its turn comes: tasks start at once.
    {
        auto kind = uploadSlices<CustomerObject>(UnSyncTexts::uploadingCustomers, records.allCustomers,
            [](SyncController &s, std::vector<CustomerObject> rows) { return s.upSyncs().customerUpSync(std::move(rows)); });
        co_await std::move(kind);
    }
    {
        auto kind = uploadSlices<TicketsObject>(UnSyncTexts::uploadingTickets, records.alltickets,
            [](SyncController &s, std::vector<TicketsObject> rows) { return s.upSyncs().ticketUpSync(std::move(rows)); });
        co_await std::move(kind);
    }
    {
        auto kind = uploadSlices<PaymentRecordObject>(
            UnSyncTexts::uploadingPaymentRecords, records.allPaymentRecords,
            [](SyncController &s, std::vector<PaymentRecordObject> rows) { return s.upSyncs().paymentRecordUpSync(std::move(rows)); });
        co_await std::move(kind);
    }
    {
        auto kind = uploadSlices<OrderModifierObject>(
            UnSyncTexts::uploadingOrderModifiers, records.allOrderModifier,
            [](SyncController &s, std::vector<OrderModifierObject> rows) { return s.upSyncs().orderModifierUpSync(std::move(rows)); });
        co_await std::move(kind);
    }
    {
        auto kind = uploadSlices<OrderObject>(UnSyncTexts::uploadingOrderLines, records.allOrderObects,
            [](SyncController &s, std::vector<OrderObject> rows) { return s.upSyncs().orderUpSync(std::move(rows)); });
        co_await std::move(kind);
    }
}
