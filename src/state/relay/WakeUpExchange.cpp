#include "state/relay/WakeUpExchange.h"
#include "state/relay/JsonMember.h"

#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "data/DatabaseHelper.h"
#include "data/WakeUpStore.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "state/relay/ChunkedPayload.h"
#include "state/relay/RelayClient.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QtDebug>
#include <algorithm>
#include <optional>

namespace {
using Json = nlohmann::ordered_json;

std::optional<qint64> wholeNumber(const Json *value)
{
    if (!value) return std::nullopt;
    if (value->is_number_integer()) return value->get<qint64>();
    if (!value->is_string()) return std::nullopt;
    bool ok = false;
    const qint64 n = QString::fromStdString(value->get<std::string>()).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

using relayjson::member;

void reportFailure(const char *what, const QString &why)
{
    qWarning("wake-up %s: %s", what, qPrintable(why));
    CrashReporter::captureMessage(why, QStringLiteral("wake-up ") + QLatin1String(what));
}

// The records of one list that their reader takes; a rejected one is skipped
// (kind and position logged, never its contents) and the rest still apply.
template <class T>
std::vector<T> readList(const Json &payload, const char *key)
{
    std::vector<T> records;
    const Json *list = member(payload, key);
    if (!list || !list->is_array()) return records;  // a missing list counts as empty
    records.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            records.push_back(T::fromJson((*list)[i]));
        } catch (const std::exception &) {
            qWarning("wake-up: %s record %zu rejected, skipped", key, i);
        }
    }
    return records;
}

struct Keys {
    const char *tickets, *orders, *payments, *modifiers;
};
constexpr Keys kPushKeys{"tickets", "order", "payment_records", "order_modifiers"};
constexpr Keys kAnswerKeys{"ticketsData", "ordersData", "paymentRecords", "orderModifiers"};

// Tickets first, then in the order the sender's frame names: the answer
// applies payments before modifiers and lines, the push lines first.
QCoro::Task<void> applyPayload(const Json &payload, const Keys &keys, bool linesBeforePayments)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    WakeUpStore::CatchUp records;
    records.tickets = readList<TicketsObject>(payload, keys.tickets);
    records.lines = readList<OrderObject>(payload, keys.orders);
    records.payments = readList<PaymentRecordObject>(payload, keys.payments);
    records.modifiers = readList<OrderModifierObject>(payload, keys.modifiers);
    records.linesBeforePayments = linesBeforePayments;
    co_await WakeUpStore::storeCatchUp(*db, std::move(records));
}

QCoro::Task<std::optional<Json>> decoded(Json data, const char *what)
{
    ChunkedPayload::Result<Json> payload = co_await ChunkedPayload::decodeAsync(std::move(data));
    if (!payload) {
        reportFailure(what, payload.error());
        co_return std::nullopt;
    }
    co_return std::move(payload).value();
}
}  // namespace

WakeUpExchange::WakeUpExchange(RelayClient &client)
    : m_client(client), m_randomSeconds([] { return int(QRandomGenerator::global()->bounded(kMaxAnswerPauseSeconds + 1)); })
{
}

QCoro::Task<void> WakeUpExchange::onConnected()
{
    const QString lastRefresh = Pref::getPref(QStringLiteral("last_refresh"), QStringLiteral("0"));
    if (lastRefresh == u"0") co_return;  // never heard from the cluster: nothing to catch up
    bool ok = false;
    const qint64 mark = lastRefresh.toLongLong(&ok);
    if (!ok) {
        reportFailure("request", QStringLiteral("last_refresh is not a whole number"));
        co_return;
    }
    spawn(emitMyDataFrom(lastRefresh), QStringLiteral("wake-up push"));
    QPointer<RelayClient> client(&m_client);
    co_await Timing::sleep(kRequestDelay, client.data());
    if (!client) co_return;
    // The time read before the wait: a record relayed meanwhile has moved the
    // setting on and would hide what changed while this terminal was away.
    const qint64 until = std::max<qint64>(0, mark - kAskReachBack.count());
    const Json request{{"me", utils::getCurrentTerminal()}, {"I_AM_AWAKE_UNTIL", QString::number(until).toStdString()}};
    client->emitSocketDataForSlaves(QStringLiteral("I_AM_AWAKE"), request);
}

QCoro::Task<void> WakeUpExchange::emitMyDataFrom(QString since)
{
    qDebug().noquote() << "Data call from get my data " + since;
    const Json sinceText = since.toStdString();
    const std::optional<qint64> from = wholeNumber(&sinceText);
    if (!from) {
        reportFailure("push", QStringLiteral("the time is not a whole number"));
        co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    Json payload = WakeUpStore::collectWakeUpRecords(*db, *from);
    ChunkedPayload::Result<Json> data = co_await ChunkedPayload::encodeAsync(std::move(payload));
    if (!data) {
        reportFailure("push", data.error());
        co_return;
    }
    if (auto *stillThere = Get::find<DatabaseController>()) co_await stillThere->downloads().relayWakeupDataToSlave(std::move(data).value());
}

QCoro::Task<void> WakeUpExchange::_i_am_awake(Json data)
{
    qDebug("I_AM_AWAKE_UNTIL Received");
    const std::optional<qint64> since = wholeNumber(member(data, "I_AM_AWAKE_UNTIL"));
    if (!since) {
        reportFailure("answer", QStringLiteral("I_AM_AWAKE_UNTIL is not a whole number"));
        co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    Json found = WakeUpStore::collectWakeUpRecords(*db, *since);
    const Json *me = member(data, "me");
    Json answer{{"you", me ? *me : Json()}, {"ticketsData", std::move(found["tickets"])},
        {"paymentRecords", std::move(found["payment_records"])}, {"orderModifiers", std::move(found["order_modifiers"])},
        {"ordersData", std::move(found["order"])}};
    // Several terminals answer one request: spread them out.
    const int pause = std::clamp(m_randomSeconds(), 0, kMaxAnswerPauseSeconds);
    QPointer<RelayClient> client(&m_client);
    co_await Timing::sleep(std::chrono::seconds(pause));
    ChunkedPayload::Result<Json> encoded = co_await ChunkedPayload::encodeAsync(std::move(answer));
    if (!encoded) {
        reportFailure("answer", encoded.error());
        co_return;
    }
    if (client) client->emitSocketDataForSlaves(QStringLiteral("I_AM_AWAKE_RESPONSE"), std::move(encoded).value());
}

QCoro::Task<void> WakeUpExchange::_i_am_awake_response(Json data)
{
    const std::optional<Json> payload = co_await decoded(std::move(data), "answer");
    if (payload) {
        const std::optional<qint64> you = wholeNumber(member(*payload, "you"));
        if (you && *you == utils::getCurrentTerminal()) co_await applyPayload(*payload, kAnswerKeys, false);
    }
    // Addressed here or not.
    DatabaseHelper::databaseEvents().post(TableChangedEvent{});
}

QCoro::Task<void> WakeUpExchange::_wakeupDate(Json data)
{
    const std::optional<Json> payload = co_await decoded(std::move(data), "push");
    if (payload) co_await applyPayload(*payload, kPushKeys, true);
}
