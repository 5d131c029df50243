// The per-entity down-syncs: one record kind per request. A kind's rows are
// stored, and the store has taken them, before its last-sync time moves on,
// so a failed write asks again next time instead of losing those rows.
#include "shell/TerminalFlags.h"
#include "sync/DownSyncCalls.h"

#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "data/DatabaseHelper.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "store/PrinterObject.h"
#include "sync/DownSyncRun.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/NetworkUtil.h"
#include "sync/ProgressEventSync.h"
#include "sync/Sync.h"

#include <QLoggingCategory>
#include <QPointer>
#include <functional>
#include <type_traits>

Q_LOGGING_CATEGORY(lcDownSync, "kovra.sync.down")

namespace {
QString terminalId() { return Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")); }

QString kindUrl(const downsync::Kind &kind)
{
    const QString since = kind.fromZero ? QStringLiteral("0") : DownSyncCalls::getLastSyncTime(QString::fromLatin1(kind.timeKey));
    QList<QPair<QString, QString>> query{{QStringLiteral("timestamp"), since}};
    if (kind.terminalKey) query.append({QString::fromLatin1(kind.terminalKey), terminalId()});
    return NetworkUtil::apiUrl(Config::endPoint() + QString::fromLatin1(kind.path), query);
}

}  // namespace

namespace downsync {
// The answer of one run of a kind; none when the request failed (the client
// logged the exchange).
QCoro::Task<std::optional<QByteArray>> fetchKind(Kind kind)
{
    const QString url = kindUrl(kind);
    const ApiResult<QByteArray> body = co_await NetworkUtil::getBytes(url);
    if (!body.ok()) co_return std::nullopt;
    co_return body.value();
}

// Moves the kind's last-sync time on once its rows are stored.
QCoro::Task<Outcome> storeTime(Kind kind, std::optional<QString> time, Outcome outcome)
{
    const QString key = QString::fromLatin1(kind.timeKey);
    if (time) {
        const Json value(time->toStdString());
        co_await DownSyncCalls::setLastSyncedTime(key, value);
        outcome.timeStored = true;
    } else if (kind.absentTimeStoresZero) {
        const Json zero("0");
        co_await DownSyncCalls::setLastSyncedTime(key, zero);
        outcome.timeStored = true;
    }
    co_return outcome;
}

void logFailure(const Kind &kind, const QString &failure)
{
    qCWarning(lcDownSync).noquote() << kind.name << "stored nothing new, its time is kept:" << failure;
}

}  // namespace downsync

using namespace downsync;

KOVRA_DOWNSYNC(walletPointRatioDownSync, WalletPointsResponseRoot, &DownloadStore::insertWalletPoints,
    EndpointPath::WALLET_POINT_DOWNSYNC, "WALLET_POINT_TIME", true)
KOVRA_DOWNSYNC(orderDownSync, OrderResponseRoot, &DownloadStore::insetAllOrders, EndpointPath::ORDER_UP_SYNC, "ORDER_TIME", false, "terminal_id")
KOVRA_DOWNSYNC(orderModifierDownSync, OrderModifierRoot, &DownloadStore::insetAllOrderModifiers, EndpointPath::ORDERMODIFIER_UP_SYNC,
    "ORDERMODIFIER_TIME")
KOVRA_DOWNSYNC(customerDownSync, CustomerResponseRoot, &DownloadStore::insetAllCustomers, EndpointPath::CUSTOMER_UP_SYNC, "CUSTOMER_TIME")
KOVRA_DOWNSYNC(paymentTypeDownSync, PaymentTypesResponseRoot, &DownloadStore::insertOrUpdatePaymentType, EndpointPath::PAYMENTTYPE_API,
    "PAYMENTTYPE_TIME")
KOVRA_DOWNSYNC(paymentRecordDownSync, PaymentRecordModel, &DownloadStore::insertOrUpdatePaymentRecord, EndpointPath::PAYMENTRECORD_API,
    "PAYMENTRECORD_TIME")
KOVRA_DOWNSYNC(roleDownSync, RoleResponseRoot, &DownloadStore::insertOrUpdateRole, EndpointPath::ROLE_SYNC, "ROLE_TIME")
KOVRA_DOWNSYNC(attendanceDownSync, AttendanceResponseRoot, &DownloadStore::insertOrUpdateAttendance, EndpointPath::ATTENDANCE_API, "ATTENDACE_TIME")
KOVRA_DOWNSYNC(membershipDownSync, MembershipResponseRoot, &DownloadStore::insertAllMembership,
    EndpointPath::MEMBERSHIP_DOWNSYNC, "MEMBERSHIP_SYNC_TIME")
KOVRA_DOWNSYNC(downSyncSurcharge, Surcharge, &DownloadStore::insertSurcharge, EndpointPath::SURCHARGE_SYNC, "SURCHARGE_TIME", false,
    nullptr, true)
KOVRA_DOWNSYNC(downSyncCustomerPromotions, CustomerPromotionsDownSync, &DownloadStore::insertCustomerPromotions,
    EndpointPath::CUSTOMER_PROMOTION_DOWN_SYNC, "CUSTOMER_PROMO_TIME", false, nullptr, true)
KOVRA_DOWNSYNC(tableBookingDownSync, TableBookingModel, &DownloadStore::insertTableBookings, EndpointPath::TABLE_BOOKING_DOWN_SYNC_API,
    "TABLE_BOOKING_SYNC_TIME")

QCoro::Task<bool> DownSyncCalls::tableDownSync()
{
    static const Kind kind{"tableDownSync", EndpointPath::TABLES_API, "TABLE_TIME"};
    const auto outcome = co_await download<TableModel>(kind, &DownloadStore::insertOrUpdateTable);
    announce(outcome, true, TableChangedEvent{});
    co_return outcome.has_value();
}

QCoro::Task<bool> DownSyncCalls::tableGroupDownSync()
{
    static const Kind kind{"tableGroupDownSync", EndpointPath::TABLEGROUP_API, "TABLEGROUP_TIME"};
    const auto outcome = co_await download<TableGroupModel>(kind, &DownloadStore::insertOrUpdateTableGroup);
    announce(outcome, true, TableChangedEvent{});
    co_return outcome.has_value();
}

QCoro::Task<bool> DownSyncCalls::staffDownSync()
{
    static const Kind kind{"staffDownSync", EndpointPath::STAFFS_API, "STAFF_TIME"};
    auto store = [](DownloadStore *downloads, std::vector<StaffRow> rows) -> QCoro::Task<void> {
        Json list = Json::array();
        for (StaffRow &row : rows) list.push_back(std::move(row.json));
        co_await downloads->insertOrUpdateStaff(std::move(list));
    };
    const auto outcome = co_await download<StaffResponseRoot>(kind, store);
    co_return outcome.has_value();
}

QCoro::Task<bool> DownSyncCalls::syncProducts()
{
    // Its progress event names it, with the share of the full sync done before it.
    Sync::syncEventBus().post(ProgressEventSync{QStringLiteral("Products..."), 18, false});
    static const Kind kind{"syncProducts", EndpointPath::FOOD_MENU_API, "PRODUCT_TIME"};
    const auto outcome = co_await download<ProductModel>(kind, &DownloadStore::insertProducts);
    co_return outcome.has_value();
}

QCoro::Task<bool> DownSyncCalls::ticketDownSync()
{
    // A LAN member gets its tickets from the cluster head once it has them all.
    if (UiUtil::isLocalSyncEnabled() && getLastSyncTime(QStringLiteral("TICKET_TIME")) != QLatin1String("0")) co_return true;
    static const Kind kind{"ticketDownSync", EndpointPath::TICKET_UP_SYNC, "TICKET_TIME", false, "terminal_id"};
    const auto outcome = co_await download<TicketsResponseRoot>(kind, &DownloadStore::insetAllTickets);
    announce(outcome, false, UIUPDATEEVENT{});
    co_return outcome.has_value();
}

QCoro::Task<bool> DownSyncCalls::comboCategoryGrouping()
{
    static const Kind kind{"comboCategoryGrouping", EndpointPath::DOWN_SYNC_COMBO_CATEGORY, "COMBO_CATEGORY_GROUPING_TIME", false, nullptr, false, true};
    const auto outcome = co_await download<ComboCategory>(kind, &DownloadStore::insertComboCategoryGrouping);
    if (!outcome)
        CrashReporter::captureMessage(QStringLiteral("comboCategoryGrouping: the download failed"), QStringLiteral("SyncController"),
            {{QStringLiteral("method"), QStringLiteral("comboCategoryGrouping")}});
    co_return outcome.has_value();
}

QCoro::Task<bool> DownSyncCalls::printerDownSync()
{
    const QString url = NetworkUtil::apiUrl(Config::endPoint() + QLatin1String(EndpointPath::PRINTER_SYNC),
        {{QStringLiteral("timestamp"), getLastSyncTime(QStringLiteral("PRINTER_TIME"))},
            {QStringLiteral("terminalId"), terminalId()}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok()) co_return false;
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    Json time;
    QString failure;
    try {
        const Json &body = answer.value();
        if (!body.is_object()) throw JsonConversionError("", "the answer is not a JSON object");
        const auto data = body.find("data");
        if (data == body.end() || !data->is_array()) throw JsonConversionError("data", "must be a list");
        std::vector<PrinterObject> printers;
        printers.reserve(data->size());
        for (const Json &row : *data) printers.push_back(PrinterObject::fromJson(row));
        if (const auto t = body.find("lastUpdatedTime"); t != body.end()) time = *t;
        if (!db) throw StoreNotInitialised("DatabaseController");
        co_await db->downloads().insetAllPrinter(std::move(printers));
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        qCWarning(lcDownSync).noquote() << "printerDownSync stored nothing new, its time is kept:" << failure;
        co_return false;
    }
    // "null" would go back as the next timestamp: keep the old time instead.
    if (!time.is_null()) co_await setLastSyncedTime(QStringLiteral("PRINTER_TIME"), time);
    co_return true;
}

QCoro::Task<void> DownSyncCalls::ticketDownSyncLater()
{
    const QString laterSynced = QStringLiteral("laterSynced");
    if (Pref::getPrefBool(laterSynced, false)) co_return;
    const QString url = NetworkUtil::apiUrl(Config::endPoint() + QLatin1String(EndpointPath::UNPAID_LATER_TICKETS));
    const ApiResult<QByteArray> body = co_await NetworkUtil::getBytes(url);
    if (!body.ok()) co_return;
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    std::size_t rows = 0;
    QString failure;
    try {
        TicketsResponseRoot envelope = ticketsResponseRootFromJson(body.value());
        if (!db) throw StoreNotInitialised("DatabaseController");
        rows = envelope.rows().size();
        if (envelope.data) co_await db->downloads().insetAllTickets(std::move(*envelope.data));
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        qCWarning(lcDownSync).noquote() << "ticketDownSyncLater failed, tried again next time:" << failure;
        co_return;
    }
    if (rows > 0) DatabaseHelper::databaseEvents().post(UIUPDATEEVENT{});
    co_await Pref::setPrefBool(laterSynced, true);
}

QCoro::Task<void> DownSyncCalls::customerDownSyncOne(QString customerKey)
{
    const QString url = NetworkUtil::apiUrl(Config::endPoint() + QLatin1String(EndpointPath::SINGLE_CUSTOMER), {{QStringLiteral("customer_id"), customerKey}});
    const ApiResult<QByteArray> body = co_await NetworkUtil::getBytes(url);
    if (!body.ok()) co_return;
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    QString failure;
    try {
        CustomerResponseRoot envelope = customerResponseRootFromJson(body.value());
        if (!db) throw StoreNotInitialised("DatabaseController");
        co_await db->downloads().insetAllCustomers(std::move(*envelope.data));
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) qCWarning(lcDownSync).noquote() << "customerDownSyncOne stored nothing:" << failure;
}

namespace {
// A single-row fetch: the decoded body read by its envelope, nothing on any failure.
template <class Envelope>
QCoro::Task<std::optional<Envelope>> fetchOne(QString path, QString id)
{
    const QString url = NetworkUtil::apiUrl(Config::endPoint() + path, {{QStringLiteral("id"), id}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok()) co_return std::nullopt;
    try {
        co_return Envelope::fromJson(answer.value());
    } catch (const std::exception &e) {
        qCWarning(lcDownSync).noquote() << path << "gave no usable row:" << e.what();
    }
    co_return std::nullopt;
}
}  // namespace

QCoro::Task<std::optional<ProductModelN>> DownSyncCalls::singleProduct(QString id)
{
    co_return co_await fetchOne<ProductModelN>(QLatin1String(EndpointPath::SINGLE_PRODUCT), id);
}

QCoro::Task<std::optional<ModifiersRootOne>> DownSyncCalls::singleModifier(QString id)
{
    co_return co_await fetchOne<ModifiersRootOne>(QLatin1String(EndpointPath::SINGLE_MODIFIER), id);
}

QCoro::Task<void> DownSyncCalls::totalDownSync()
{
    const QString timeKey = QStringLiteral("ALL_DOWN_SYNC_TIME");
    const QString since = getLastSyncTime(timeKey);
    qCInfo(lcDownSync).noquote() << "DownSync API Called";
    qCInfo(lcDownSync).noquote() << "time stamp Total Down Sync " + since;
    const QString url = NetworkUtil::apiUrl(Config::endPoint() + QLatin1String(EndpointPath::ALL_DOWN_SYNC_API),
        {{QStringLiteral("timestamp"), since}, {QStringLiteral("terminal_id"), terminalId()}});
    const ApiResult<QByteArray> body = co_await NetworkUtil::getBytes(url);
    if (!body.ok()) co_return;
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    std::optional<QString> time;
    QString failure;
    try {
        GroupSyncModel answer = groupSyncModelFromJson(body.value());
        if (answer.status) {
            if (!db) throw StoreNotInitialised("DatabaseController");
            GroupSyncModel::Data &d = answer.data;
            co_await db->downloads().insetAllTickets(std::move(d.ticket));
            co_await db->downloads().insetAllOrders(std::move(d.orders));
            co_await db->downloads().insetAllOrderModifiers(std::move(d.ordermodifier));
            co_await db->downloads().insetAllCustomers(std::move(d.customer));
            co_await db->downloads().insertOrUpdatePaymentRecord(std::move(d.payment_record));
            co_await db->downloads().insertOrUpdateAttendance(std::move(d.attendance));
            co_await db->downloads().insetAllPrinter(std::move(d.printer));
            co_await db->downloads().insertTableBookings(std::move(d.table_bookings));
            time = answer.lastUpdatedTime;
        }
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        qCWarning(lcDownSync).noquote() << "totalDownSync: the time is kept:" << failure;
        co_return;
    }
    if (!time) co_return;  // "status" false: nothing stored, nothing moves
    const Json value(time->toStdString());
    co_await setLastSyncedTime(timeKey, value);
}
