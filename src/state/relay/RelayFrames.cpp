#include "state/relay/RelayFrames.h"
#include "state/relay/JsonMember.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "data/DatabaseHelper.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/JobQueue.h"
#include "platform/JsonDepth.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TerminalHelpers.h"
#include "state/relay/RelayClient.h"
#include "state/relay/WakeUpExchange.h"

#include <QPointer>
#include <QRegularExpression>
#include <QtDebug>
#include <cmath>

namespace {
using Json = nlohmann::ordered_json;

// Reported by event name only: the payload is the venue's sales data.
void reportFailure(const QString &event, const QString &why)
{
    qWarning("relay frame %s: %s", qPrintable(event), qPrintable(why));
    CrashReporter::captureMessage(QStringLiteral("relay frame rejected: ") + why, QStringLiteral("relay ") + event);
}

using relayjson::member;

bool isRecordEvent(const QString &event)
{
    return event == u"TICKET" || event == u"PAYMENT_RECORD" || event == u"CUSTOMER" || event == u"ATTENDANCE"
        || event == u"ORDER" || event == u"ORDER_MODIFIER" || event == u"PAYMENT_SPLIT";
}

// The fallback edge of a table when its setting is unset.
QString edgeDefault(const QString &key)
{
    if (key.endsWith(u"RIGHT")) return QStringLiteral("250");
    if (key.endsWith(u"BOTTOM")) return QStringLiteral("200");
    return QStringLiteral("5");
}

bool isFiniteDecimal(const QString &text)
{
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)")));
    if (!decimal.match(text).hasMatch()) return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}
}  // namespace

// Behind every relayed record, so no file replace each: a time lost in a power
// cut only makes the next catch-up start from an earlier one.
void writeLastRefresh() { Pref::setPrefBehind(QStringLiteral("last_refresh"), QString::number(Clock::nowMs())); }

RelayFrames::RelayFrames(RelayClient &client, WakeUpExchange &wakeUp)
    : m_client(client), m_wakeUp(wakeUp), m_applyQueue(std::make_unique<JobQueue>(std::chrono::milliseconds{0}, QStringLiteral("relay apply queue")))
{
}

RelayFrames::~RelayFrames() = default;

bool RelayFrames::isTableMappingKey(const QString &key)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(LEFT|TOP|RIGHT|BOTTOM)")));
    return pattern.match(key).hasMatch();
}

void RelayFrames::read(const QString &message)
{
    if (nestsTooDeep(message)) {
        reportFailure(QStringLiteral("(unread)"), QStringLiteral("nested deeper than %1 levels").arg(kMaxJsonDepth));
        return;
    }
    Json frame;
    try {
        frame = Json::parse(message.toStdString());
    } catch (const Json::exception &) {
        reportFailure(QStringLiteral("(unreadable)"), QStringLiteral("not JSON"));
        return;
    }
    const Json *eventValue = member(frame, "event");
    if (!eventValue || !eventValue->is_string()) return;
    const QString event = QString::fromStdString(eventValue->get<std::string>());
    const Json *dataValue = member(frame, "data");
    Json data = dataValue ? *dataValue : Json();

    if (event == u"WAKE_UP_DATA" || event == u"I_AM_AWAKE_RESPONSE" || isRecordEvent(event)) {
        apply(event, std::move(data));
    } else if (event == u"I_AM_AWAKE") {
        spawn(m_wakeUp._i_am_awake(std::move(data)), QStringLiteral("relay I_AM_AWAKE"));
    } else if (event == u"PRINT_DATA") {
        spawn(_print_data_event(std::move(data)), QStringLiteral("relay PRINT_DATA"));
    } else if (event == u"GET_ME_SHORT_ID_RESPONSE") {
        shortIdResponse(data);
    } else if (event == u"TABLE_MAPPING") {
        if (const Json *entries = member(data, "data")) spawn(saveTableMapping(*entries), QStringLiteral("relay TABLE_MAPPING"));
    }
}

void RelayFrames::apply(QString event, Json data)
{
    m_applyQueue->add([this, event = std::move(event), data = std::move(data)]() -> QCoro::Task<void> {
        // Copied into the frame: the queue may drop this closure while the job runs.
        const QString e = event;
        Json d = data;
        WakeUpExchange &wakeUp = m_wakeUp;
        if (e == u"WAKE_UP_DATA") {
            co_await wakeUp._wakeupDate(std::move(d));
        } else if (e == u"I_AM_AWAKE_RESPONSE") {
            co_await wakeUp._i_am_awake_response(std::move(d));
        } else {
            co_await recordEvent(e, std::move(d));
        }
    });
}

QCoro::Task<void> RelayFrames::recordEvent(QString event, Json data)
{
    writeLastRefresh();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    bool applied = false;
    try {
        applied = co_await db->downloads().applyRelayedRecord(event, std::move(data));
    } catch (const std::exception &e) {
        if (event != u"ORDER") reportFailure(event, QString::fromUtf8(e.what()));
        co_return;
    }
    if (!applied) {
        // "ORDER" keeps its failures to itself, as the other terminals expect.
        if (event != u"ORDER") reportFailure(event, QStringLiteral("record rejected"));
        co_return;
    }
    DatabaseHelper::databaseEvents().post(TableChangedEvent{});
}

void RelayFrames::shortIdResponse(const Json &data)
{
    const Json *at = member(data, "RequestedAt");
    const Json *batchId = member(data, "batch_id");
    if (!at || !at->is_number_integer() || !batchId || !batchId->is_string()) return;
    m_client.answerShortId(at->get<qint64>(), QString::fromStdString(batchId->get<std::string>()));
}

QCoro::Task<void> RelayFrames::_print_data_event(Json data)
{
    writeLastRefresh();
    const Json *type = member(data, "TYPE");
    if (!type || !type->is_string()) co_return;
    const std::string kind = type->get<std::string>();
    if (kind == "KITCHEN") {
        const Json *ticketId = member(data, "TICKET_ID");
        const Json *reprint = member(data, "reprintKot");
        const Json *online = member(data, "fromOnlineOrder");
        const Json *from = member(data, "PRINTED_FROM");
        const bool typesOk = (!ticketId || ticketId->is_string() || ticketId->is_null()) && (!reprint || reprint->is_boolean())
            && (!online || online->is_boolean()) && (!from || from->is_string() || from->is_null());
        if (!typesOk) {
            reportFailure(QStringLiteral("PRINT_DATA"), QStringLiteral("a value of the wrong type"));
            co_return;
        }
        std::optional<QString> id;
        if (ticketId && ticketId->is_string()) id = QString::fromStdString(ticketId->get<std::string>());
        KitchenPrintOptions options;
        options.fromOnlineOrder = online && online->get<bool>();
        options.reprintKot = reprint && reprint->get<bool>();
        options.fromRelayPos = true;  // printed here, never relayed on
        co_await Timing::sleep(kKitchenPrintDelay);
        if (auto *print = Get::find<PrintService>()) co_await print->printToKitchen(std::move(id), std::move(options));
    } else if (kind == "RECEIPT") {
        const Json *ticketId = member(data, "TICKET_ID");
        if (!ticketId || !ticketId->is_string()) co_return;
        auto *db = Get::find<DatabaseController>();
        if (!db) co_return;
        const std::optional<TicketsObject> ticket = co_await db->tickets().getTicketById(QString::fromStdString(ticketId->get<std::string>()));
        if (!ticket) co_return;
        if (auto *print = Get::find<PrintService>()) co_await print->printToPrinter(*ticket, std::nullopt);
    } else if (kind == "REPORT") {
        const Json *receipt = member(data, "receipt");
        if (!receipt || !receipt->is_array()) co_return;
        QByteArray bytes;
        bytes.reserve(qsizetype(receipt->size()));
        for (const Json &value : *receipt) {
            // Ready printer commands, byte by byte: anything else is not ours to print.
            if (!value.is_number_integer() || value.get<qint64>() < 0 || value.get<qint64>() > 255) {
                reportFailure(QStringLiteral("PRINT_DATA"), QStringLiteral("a report byte out of range"));
                co_return;
            }
            bytes.append(char(value.get<int>()));
        }
        if (auto *print = Get::find<PrintService>()) co_await print->reportPrint(bytes, true);
    }
}

void RelayFrames::upSyncTableMapping()
{
    Json list = Json::array();
    for (const QString &key : Pref::getPreferenceValues()) {
        if (!isTableMappingKey(key)) continue;
        list.push_back(Json{{"key", key.toStdString()}, {"value", Pref::getPref(key, edgeDefault(key)).toStdString()}});
    }
    qDebug().noquote() << "table mapping sent:" << QString::fromStdString(list.dump());
    m_client.emitSocketDataForSlaves(QStringLiteral("TABLE_MAPPING"), Json{{"data", list}});
}

QCoro::Task<void> RelayFrames::saveTableMapping(Json entries)
{
    if (!entries.is_array()) {
        qWarning("table mapping: not a list");
        co_return;
    }
    QPointer<RelayClient> client(&m_client);
    for (const Json &entry : entries) {
        const Json *key = member(entry, "key");
        const Json *value = member(entry, "value");
        // Any member may send this frame: only a table's edges, and only numbers.
        QString k = key && key->is_string() ? QString::fromStdString(key->get<std::string>()) : QString();
        QString v;
        if (value && value->is_string()) v = QString::fromStdString(value->get<std::string>());
        else if (value && value->is_number()) v = QString::fromStdString(value->dump());
        if (!isTableMappingKey(k) || !isFiniteDecimal(v)) {
            qWarning("table mapping: entry skipped, not a table edge with a number");
            continue;
        }
        qDebug().noquote() << "table mapping:" << k << v;
        co_await Pref::setPref(k, v);
    }
    if (client) emit client->observersNotified();
}
