// Up-sync: what this terminal created or changed goes to the cloud, and only
// what the cloud took is marked sent. Nothing here is shown to the user; a
// failure leaves the rows unsent for the next run.
#include "sync/UpSyncCalls.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProductObject.h"
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"

#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "sync/BackendUrls.h"
#include "sync/NetworkUtil.h"
#include "sync/Sync.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QPointer>
#include <functional>

Q_LOGGING_CATEGORY(lcUpsync, "kovra.sync.upsync")

namespace {
DatabaseController *upSyncGateway() { return Get::find<DatabaseController>(); }

bool success(int status) { return status >= 200 && status < 300; }

// The batch and the per-kind uploads count only the JSON boolean true.
bool statusTrue(const ApiResult<Json> &answer)
{
    if (!answer.ok() || !success(answer.status()) || !answer.value().is_object()) return false;
    const auto it = answer.value().find("status");
    return it != answer.value().end() && it->is_boolean() && it->get<bool>();
}

// The settings upload: any 2xx answer whose JSON does not say "status": false.
bool notRefused(const ApiResult<Json> &answer)
{
    if (!answer.ok() || !success(answer.status())) return false;
    const Json &body = answer.value();
    if (!body.is_object()) return true;
    const auto it = body.find("status");
    return it == body.end() || !(it->is_boolean() && !it->get<bool>());
}

QString failure(const ApiResult<Json> &answer)
{
    if (!answer.ok()) return apiErrorKindName(answer.error().kind) + QStringLiteral(" ") + answer.error().message;
    return QStringLiteral("refused (status %1)").arg(answer.status());
}

template <class T>
Json jsonList(const std::vector<T> &rows)
{
    Json list = Json::array();
    for (const T &row : rows) list.push_back(row.toJson());
    return list;
}

// One per-kind upload: {"data": [...]} to the path; on acceptance the
// completion reads the answer. Every error is swallowed.
QCoro::Task<void> uploadKind(QString what, QString url, Json list, std::function<QCoro::Task<void>(const Json &)> complete)
{
    if (list.empty()) co_return;
    Json body = Json::object();
    body["data"] = std::move(list);
    const ApiResult<Json> answer = co_await NetworkUtil::post(url, std::move(body));
    if (!statusTrue(answer)) {
        qCInfo(lcUpsync).noquote() << what << "upload not taken:" << failure(answer);
        co_return;
    }
    try {
        co_await complete(answer.value());
    } catch (const std::exception &e) {
        qCWarning(lcUpsync).noquote() << what << "upload taken, marking failed:" << e.what();
    }
}

// The "trans_ids" of a per-kind answer, when it is a list.
const Json *transIds(const Json &answer, const char *key)
{
    const auto it = answer.find(key);
    return it != answer.end() && it->is_array() ? &*it : nullptr;
}

// The settings kept out of every upload and download, besides the upload's name
// rules: the whole deployment list, the account's own secrets, and what this
// terminal keeps of its own syncing.
const QStringList &privateSettings()
{
    static const QStringList keys = [] {
        QStringList k = Config::deploymentSettingKeys();
        k << QStringLiteral("RAZORPAY_ACCOUNT_ID") << QStringLiteral("WINDCAVE_AUTHORIZATION") << QStringLiteral("ADMIN_ACCESS_CODE")
          << QStringLiteral("DEMO_LOGIN_EMAIL") << QStringLiteral("DEMO_LOGIN_PASSWORD") << Sync::kIncompleteKey;
        return k;
    }();
    return keys;
}

bool skippedByName(const QString &key)
{
    for (const char *part : {"TIME", "TOKEN", "USER_DATA", "TERMINAL_DATA"})
        if (key.contains(QLatin1String(part))) return true;
    return false;
}
}  // namespace

bool UpSyncCalls::isPrivateSetting(const QString &key)
{
    if (privateSettings().contains(key)) return true;
    for (const char *part : {"SECRET", "PASSWORD", "ACCESS_CODE", "API_KEY"})
        if (key.contains(QLatin1String(part), Qt::CaseInsensitive)) return true;
    return false;
}

// --- the batch ------------------------------------------------------------------

QCoro::Task<bool> UpSyncCalls::allUpsync()
{
    QPointer<DatabaseController> db(upSyncGateway());
    if (!db) co_return false;
    try {
        const auto tickets = co_await db->downloads().getUnSyncTickets();
        const auto payments = co_await db->downloads().getUnSyncPaymentRecords();
        const auto orders = co_await db->downloads().getUnSyncOrders();
        const auto modifiers = co_await db->downloads().getUnSyncOrderModifiers();
        const auto attendance = co_await db->downloads().getUnSyncAttendance();
        const auto drawers = co_await db->downloads().getUnSyncDrawers();
        const auto printers = co_await db->downloads().getUnSyncPrinters();
        const auto customers = co_await db->downloads().getUnSyncCustomers();
        const auto bookings = co_await db->downloads().getUnSyncTableBookings();

        Json data = Json::object();
        if (!tickets.empty()) data["ticket"] = jsonList(tickets);
        if (!payments.empty()) data["payment_records"] = jsonList(payments);
        if (!orders.empty()) data["orders"] = jsonList(orders);
        if (!modifiers.empty()) data["order_modifier"] = jsonList(modifiers);
        if (!attendance.empty()) data["attendance"] = jsonList(attendance);
        if (!drawers.empty()) data["drawer"] = jsonList(drawers);
        if (!printers.empty()) data["printer"] = jsonList(printers);
        if (!customers.empty()) data["customers"] = jsonList(customers);
        if (!bookings.empty()) data["table_bookings"] = jsonList(bookings);
        if (data.empty()) co_return false;

        Json body = Json::object();
        body["data"] = std::move(data);
        const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::All_UP_SYNC_API(), std::move(body));
        if (!statusTrue(answer)) {
            qCInfo(lcUpsync).noquote() << "batch not taken:" << failure(answer);
            co_return false;
        }
        if (!db) co_return false;
        const Json &reply = answer.value();
        if (const auto it = reply.find("ticket_trans_ids"); it != reply.end()) co_await db->downloads().completeTicketSync(*it);
        if (const auto it = reply.find("order_trans_ids"); it != reply.end() && db) co_await db->downloads().completeOrderSync(*it);
        if (!db) co_return false;
        if (!modifiers.empty()) co_await db->downloads().completeOrderModifierSync(modifiers);
        if (!payments.empty() && db) co_await db->downloads().completePaymentRecordSync(payments);
        if (!customers.empty() && db) co_await db->downloads().completeCustomerSync(customers);
        if (!printers.empty() && db) co_await db->downloads().completePrinterSync(printers);
        if (!drawers.empty() && db) co_await db->downloads().completeDrawerSync(drawers);
        if (!bookings.empty() && db) co_await db->downloads().completeTableBookingSync(bookings);
        if (!attendance.empty() && db) co_await db->downloads().completeAttendanceSync(attendance);
        co_return bool(db);
    } catch (const std::exception &e) {
        // The kinds already marked stay so; the rest go out with the next batch.
        qCWarning(lcUpsync).noquote() << "batch failed:" << e.what();
        co_return false;
    }
}

// --- per-kind and catalogue uploads -------------------------------------------------

QCoro::Task<void> UpSyncCalls::ticketUpSync(std::vector<TicketsObject> rows)
{
    return uploadKind(QStringLiteral("ticket"), Constants::TICKET_UP_SYNC(), jsonList(rows), [](const Json &answer) -> QCoro::Task<void> {
        const Json *ids = transIds(answer, "trans_ids");
        if (ids && upSyncGateway()) co_await upSyncGateway()->downloads().completeTicketSync(*ids);
    });
}

QCoro::Task<void> UpSyncCalls::ticketUpSyncOne(TicketsObject row)
{
    return uploadKind(QStringLiteral("ticket"), Constants::TICKET_UP_SYNC_SINGLE(), jsonList(std::vector<TicketsObject>{row}),
        [](const Json &answer) -> QCoro::Task<void> {
            const Json *ids = transIds(answer, "trans_ids");
            if (ids && upSyncGateway()) co_await upSyncGateway()->downloads().completeTicketSync(*ids);
        });
}

QCoro::Task<void> UpSyncCalls::orderUpSync(std::vector<OrderObject> rows)
{
    return uploadKind(QStringLiteral("order line"), Constants::ORDER_UP_SYNC(), jsonList(rows), [](const Json &answer) -> QCoro::Task<void> {
        const Json *ids = transIds(answer, "trans_ids");
        if (ids && upSyncGateway()) co_await upSyncGateway()->downloads().completeOrderSync(*ids);
    });
}

// The kinds marked from the list sent.
#define KOVRA_SENT_LIST_UPLOAD(function, Type, label, url, completion) \
    QCoro::Task<void> UpSyncCalls::function(std::vector<Type> rows) \
    { \
        Json list = jsonList(rows); \
        return uploadKind(QStringLiteral(label), url, std::move(list), [rows = std::move(rows)](const Json &) -> QCoro::Task<void> { \
            if (auto *db = upSyncGateway()) return db->completion(rows); \
            return []() -> QCoro::Task<void> { co_return; }(); \
        }); \
    }

KOVRA_SENT_LIST_UPLOAD(orderModifierUpSync, OrderModifierObject, "order modifier", Constants::ORDERMODIFIER_UP_SYNC(), downloads().completeOrderModifierSync)
KOVRA_SENT_LIST_UPLOAD(paymentRecordUpSync, PaymentRecordObject, "payment record", Constants::PAYMENTRECORD_API(), downloads().completePaymentRecordSync)
KOVRA_SENT_LIST_UPLOAD(customerUpSync, CustomerObject, "customer", Constants::CUSTOMER_UP_SYNC(), downloads().completeCustomerSync)
KOVRA_SENT_LIST_UPLOAD(printerUpSync, PrinterObject, "printer", Constants::PRINTER_SYNC(), downloads().completePrinterSync)
KOVRA_SENT_LIST_UPLOAD(productUpSync, ProductObject, "product", Constants::PRODUCT_UP_SYNC(), downloads().completeProductUpSync)
KOVRA_SENT_LIST_UPLOAD(CategoryUpSync, CategoryObject, "category", Constants::CATEGORY_UP_SYNC(), downloads().completeCategoryUpSync)
KOVRA_SENT_LIST_UPLOAD(ModifiersUpsync, ModifiersObject, "modifier", Constants::MODIFIERS_UP_SYNC(), downloads().completeModifierUpSync)
#undef KOVRA_SENT_LIST_UPLOAD

// --- audit log --------------------------------------------------------------------------

QCoro::Task<ApiResult<Json>> UpSyncCalls::upsyncLogger(std::vector<LoggerModel> rows)
{
    Json list = Json::array();
    int unreadable = 0;
    for (const LoggerModel &row : rows) {
        try {
            list.push_back(row.toJson());
        } catch (const JsonConversionError &) {
            ++unreadable;
        }
    }
    if (unreadable) qCWarning(lcUpsync) << "audit upload: rows with unreadable data left out:" << unreadable;
    const QString base = Config::endPoint();
    Json body = Json::object();
    body["data"] = std::move(list);
    // Built outside the co_await: GCC 12 releases a conditional's temporary
    // twice when it is an argument there.
    QString url;
    if (!base.isEmpty()) url = base + QLatin1String(EndpointPath::LOGGER_UP_SYNC);
    ApiResult<Json> answer = co_await NetworkUtil::post(url, std::move(body));
    // The answer's status and size only: its body may echo the rows.
    if (answer.ok()) qCInfo(lcUpsync) << "audit upload answered" << answer.status() << "for" << rows.size() << "rows";
    else qCInfo(lcUpsync).noquote() << "audit upload failed:" << failure(answer);
    co_return answer;
}

// --- settings ---------------------------------------------------------------------------

QCoro::Task<void> UpSyncCalls::prefUpSync()
{
    if (!Pref::getPreferenceValues().contains(QStringLiteral("PREFDOWN"))) co_return;
    // A slow answer must not let the 5-s job stack up uploads behind it.
    if (m_prefUploading) co_return;

    Json prefdata = Json::object();
    QByteArray running;
    for (const QString &key : Pref::getPreferenceValues()) {
        if (skippedByName(key) || isPrivateSetting(key)) continue;
        const std::optional<Json> value = Pref::getPrefJson(key);
        if (!value) continue;
        prefdata[key.toStdString()] = *value;
        // The key is part of the sum, so a value moving between keys counts as a change.
        running += key.toUtf8() + '\x1f' + QByteArray::fromStdString(value->is_string() ? value->get<std::string>() : value->dump()) + '\x1e';
    }
    const QString sum = QString::fromLatin1(QCryptographicHash::hash(running, QCryptographicHash::Sha256).toHex());
    if (sum == Pref::getPref(QLatin1String(kPrefCheckSumKey))) co_return;

    Json body = Json::object();
    body["prefdata"] = std::move(prefdata);
    body["terminal_id"] = Pref::getPrefJson(QStringLiteral("TERMINAL_ID")).value_or(Json("0"));
    QPointer<UpSyncCalls> self(this);
    m_prefUploading = true;
    const ApiResult<Json> answer = co_await NetworkUtil::post(Constants::PREF_UP_SYNC(), std::move(body));
    if (self) self->m_prefUploading = false;
    // Kept only once the cloud took them, so a failed upload is tried again.
    if (notRefused(answer)) co_await Pref::setPref(QLatin1String(kPrefCheckSumKey), sum);
    else qCInfo(lcUpsync).noquote() << "settings upload not taken:" << failure(answer);
}
