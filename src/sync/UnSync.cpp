#include "sync/UnSync.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/dialogs.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/UnSyncTexts.h"
#include "sync/UpSyncCalls.h"

#include <QLoggingCategory>
#include <QPointer>
#include <functional>
#include <optional>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcUnSync, "kovra.sync.unsync")

// --- ProgressMessage ------------------------------------------------------------

ProgressMessage ProgressMessage::show(const QString &text)
{
    const MessageAsk ask{.message = DisplayText(text)};
    // Named before it is started: the host may refuse it right here.
    QCoro::Task<void> shown = DialogHost::current().ask(ask);
    ProgressMessage message;
    message.m_open = std::make_shared<bool>(true);
    auto refused = std::make_shared<std::exception_ptr>();
    spawn([](QCoro::Task<void> task, std::shared_ptr<bool> open, std::shared_ptr<std::exception_ptr> failure) -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (...) {
            *failure = std::current_exception();
        }
        *open = false;
    }(std::move(shown), message.m_open, refused),
        QStringLiteral("ProgressMessage"));
    // A message the host refused before it showed is its caller's failure.
    if (*refused) std::rethrow_exception(*refused);
    return message;
}

void ProgressMessage::close()
{
    if (!isOpen()) return;
    *m_open = false;
    utils::closeOnce();
}

// --- the managed uploads ------------------------------------------------------------

namespace {
DatabaseController *gateway() { return Get::find<DatabaseController>(); }

// "Closes the open dialog": only one that is still there.
void closeOpenDialog()
{
    utils::closeOpenDialog();
}

// Starts one upload without waiting; nothing when there is no cloud client.
void startUpload(const QString &what, const std::function<QCoro::Task<void>(SyncController &)> &upload)
{
    SyncController *sync = Get::find<SyncController>();
    if (!sync) {
        qCWarning(lcUnSync).noquote() << what << "not uploaded: no cloud sync controller";
        return;
    }
    spawn(upload(*sync), QStringLiteral("UnSync.") + what);
}

void uploadTicket(const TicketsObject &ticket)
{
    startUpload(QStringLiteral("ticketUpSyncOne"), [ticket](SyncController &s) { return s.upSyncs().ticketUpSyncOne(ticket); });
}

void uploadOrder(const OrderObject &order)
{
    startUpload(QStringLiteral("orderUpSync"), [order](SyncController &s) { return s.upSyncs().orderUpSync(std::vector<OrderObject>{order}); });
}

void uploadPayment(const PaymentRecordObject &record)
{
    startUpload(QStringLiteral("paymentRecordUpSync"),
        [record](SyncController &s) { return s.upSyncs().paymentRecordUpSync(std::vector<PaymentRecordObject>{record}); });
}

// What differs between the kinds of a managed upload.
template <class Row>
struct ManagedKind {
    QString place;
    std::function<QCoro::Task<std::vector<Row>>(DatabaseController &)> unsynced;
    QString progressPrefix;
    std::function<QString(const Row &)> key;
    QString errorPrefix;
    std::function<QString(const Row &)> errorKey;
    QString markLabel;
    std::function<QCoro::Task<void>(SyncController &, const Row &)> upload;
    std::function<void(const Row &)> mark;
    bool crashReport = false;
};

QString errorText(const std::exception &e)
{
    const QString text = QString::fromUtf8(e.what());
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

// Runs to the end of the list once started, also when the screen closes meanwhile.
template <class Row>
QCoro::Task<void> managedSync(UnSync *unsync, ManagedKind<Row> kind)
{
    const ScreenController::Alive alive = unsync->alive();
    std::vector<Row> rows;
    if (DatabaseController *db = gateway()) {
        try {
            rows = co_await kind.unsynced(*db);
        } catch (const std::exception &e) {
            qCWarning(lcUnSync).noquote() << kind.place << "could not read the unsynced records:" << e.what();
        }
    }
    for (const Row &row : rows) {
        std::optional<ProgressMessage> progress;
        QString error;
        try {
            progress = ProgressMessage::show(kind.progressPrefix + kind.key(row));
            SyncController *sync = Get::find<SyncController>();
            if (!sync) throw std::runtime_error("no cloud sync controller");
            co_await kind.upload(*sync, row);
            progress->close();
        } catch (const std::exception &e) {
            error = errorText(e);
            if (kind.crashReport) CrashReporter::capture(e, kind.place, {{QStringLiteral("name"), kind.place}});
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        if (error.isNull()) continue;
        if (progress) progress->close();

        const ChoiceAsk ask{.title = DisplayText(kind.errorPrefix + kind.errorKey(row)),
            .message = DisplayText(error),
            .buttons = QStringList{kind.markLabel, UnSyncTexts::ignoreAndContinue}};
        std::optional<int> answer;
        try {
            answer = co_await DialogHost::current().ask(ask);
        } catch (const std::exception &e) {
            qCWarning(lcUnSync).noquote() << kind.place << "error dialog failed:" << e.what();
        }
        if (answer == 0) kind.mark(row);
    }
    spawn(utils::alertAlert(UnSyncTexts::upsyncingCompleted), QStringLiteral("UnSync.completed"));
    if (alive) co_await unsync->getData();
}
}  // namespace

// --- UnSync -------------------------------------------------------------------------

UnSync::UnSync(QObject *parent) : ScreenController(parent) { spawn(getData(), QStringLiteral("getData")); }
UnSync::~UnSync() = default;

bool UnSync::paused() const
{
    const Sync *sync = Get::find<Sync>();
    return sync && sync->paused;
}

QCoro::Task<void> UnSync::getData()
{
    const Alive alive = this->alive();
    QPointer<DatabaseController> db(gateway());
    if (!db) {
        qCWarning(lcUnSync) << "counts not read: no store";
        co_return;
    }
    try {
        const qint64 tickets = db->tickets().getAllTicketCount();
        const qint64 orders = db->tickets().getAllOrdersCount();
        const qint64 payments = db->tickets().getallpaymentRecordsCount();
        const std::vector<TicketsObject> unsentTickets = co_await db->downloads().getUnSyncTickets();
        if (!db) co_return;
        const std::vector<OrderObject> unsentOrders = co_await db->downloads().getUnSyncOrders();
        if (!db) co_return;
        const std::vector<PaymentRecordObject> unsentPayments = co_await db->downloads().getUnSyncPaymentRecords();
        if (!alive) co_return;
        m_allTickets = tickets;
        m_unsyncTickets = qint64(unsentTickets.size());
        m_allOrders = orders;
        m_unsyncOrders = qint64(unsentOrders.size());
        m_allPaymentRecords = payments;
        m_unsyncPaymentRecords = qint64(unsentPayments.size());
        notifyChanged();
    } catch (const std::exception &e) {
        qCWarning(lcUnSync).noquote() << "counts not read:" << e.what();
    }
}

QCoro::Task<void> UnSync::managedTicketSync()
{
    ManagedKind<TicketsObject> kind;
    kind.place = QStringLiteral("UnSync.managedTicketSync");
    kind.unsynced = [](DatabaseController &db) { return db.downloads().getUnSyncTickets(); };
    kind.progressPrefix = UnSyncTexts::upsyncingTicket;
    kind.key = [](const TicketsObject &t) { return t.ticketId; };
    kind.errorPrefix = UnSyncTexts::errorForTicket;
    kind.errorKey = kind.key;
    kind.markLabel = UnSyncTexts::markTicket;
    kind.upload = [](SyncController &s, const TicketsObject &t) { return s.upSyncs().ticketUpSyncOne(t); };
    kind.mark = uploadTicket;
    kind.crashReport = true;
    return managedSync(this, std::move(kind));
}

QCoro::Task<void> UnSync::managedOrderSync()
{
    ManagedKind<OrderObject> kind;
    kind.place = QStringLiteral("UnSync.managedOrderSync");
    kind.unsynced = [](DatabaseController &db) { return db.downloads().getUnSyncOrders(); };
    kind.progressPrefix = UnSyncTexts::upsyncingOrder;
    kind.key = [](const OrderObject &o) { return o.orderId; };
    kind.errorPrefix = UnSyncTexts::errorForTicket;
    kind.errorKey = [](const OrderObject &o) { return o.ticketId; };
    kind.markLabel = UnSyncTexts::markOrder;
    kind.upload = [](SyncController &s, const OrderObject &o) { return s.upSyncs().orderUpSync(std::vector<OrderObject>{o}); };
    kind.mark = uploadOrder;
    return managedSync(this, std::move(kind));
}

QCoro::Task<void> UnSync::managedPaymentSync()
{
    ManagedKind<PaymentRecordObject> kind;
    kind.place = QStringLiteral("UnSync.managedPaymentSync");
    kind.unsynced = [](DatabaseController &db) { return db.downloads().getUnSyncPaymentRecords(); };
    kind.progressPrefix = UnSyncTexts::upsyncingPayment;
    kind.key = [](const PaymentRecordObject &p) { return p.recordId; };
    kind.errorPrefix = UnSyncTexts::errorForPaymentRecord;
    kind.errorKey = kind.key;
    kind.markLabel = UnSyncTexts::markPayment;
    kind.upload = [](SyncController &s, const PaymentRecordObject &p) {
        return s.upSyncs().paymentRecordUpSync(std::vector<PaymentRecordObject>{p});
    };
    kind.mark = uploadPayment;
    return managedSync(this, std::move(kind));
}

void UnSync::markTicketAsSyncedAndExportData(const TicketsObject &ticket)
{
    uploadTicket(ticket);
    closeOpenDialog();
}

void UnSync::markOrderAsSyncedAndExportData(const OrderObject &order)
{
    uploadOrder(order);
    closeOpenDialog();
}

void UnSync::markPaymentAsSyncedAndExportData(const PaymentRecordObject &record)
{
    uploadPayment(record);
    closeOpenDialog();
}

void UnSync::syncToggle(bool value)
{
    if (Sync *sync = Get::find<Sync>()) sync->paused = value;
    else qCWarning(lcUnSync) << "offline Sync: no sync scheduler here, the switch has no effect";
    notifyChanged();
}
