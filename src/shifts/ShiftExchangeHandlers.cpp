#include "shifts/ShiftExchangeHandlers.h"

#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "events/EventChannels.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/socketio/Client.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shifts/CashUpSeams.h"
#include "shifts/ShiftController.h"

#include <QDebug>

namespace {
using json = nlohmann::ordered_json;

bool isText(const json &request, const char *key) { return request.contains(key) && request[key].is_string(); }
bool isInteger(const json &request, const char *key)
{
    return request.contains(key) && request[key].is_number_integer();
}
QString text(const json &request, const char *key) { return QString::fromStdString(request[key].get<std::string>()); }
}  // namespace

void ShiftExchangeHandlers::cashupRequest(json request)
{
    const qint64 me = ChannelIds::fromSettings().terminalNumber;
    if (!isInteger(request, "terminalID") || request["terminalID"].get<qint64>() != me) return;
    if (!isText(request, "cashUpType") || !isText(request, "terminalName")) {
        qWarning("A cash-up request with a field of the wrong type; nothing opened");
        return;
    }
    CashCountParams p;
    p.terminalId = me;
    p.terminalName = text(request, "terminalName");
    p.cashUpType = text(request, "cashUpType");
    p.remote = true;
    if (p.cashUpType == QLatin1String("START_SHIFT")) {
        const bool noteOk = !request.contains("note") || request["note"].is_null() || request["note"].is_string();
        if (!isText(request, "ShiftStartedTime") || !noteOk) {
            qWarning("A float count request with a field of the wrong type; nothing opened");
            return;
        }
        p.shiftStartText = text(request, "ShiftStartedTime");
        if (request.contains("note") && request["note"].is_string()) p.note = text(request, "note");
    } else {
        if (!isInteger(request, "ShiftStartedTime") || !isInteger(request, "shiftEntedTime")) {
            qWarning("A cash-up request with a field of the wrong type; nothing opened");
            return;
        }
        p.shiftStartUs = request["ShiftStartedTime"].get<qint64>();
        p.shiftEndUs = request["shiftEntedTime"].get<qint64>();
    }
    auto *screens = Get::find<CashCountScreens>();
    if (!screens) {
        qWarning("A cash-up request, but no count screen on this terminal");
        return;
    }
    p.onDone = [] {
        if (auto *events = Get::find<EventController>()) events->emitCashupResponse(std::nullopt);
    };
    p.sendAnswer = [](json answer) {
        if (auto *events = Get::find<EventController>()) events->emitCashupResponse(answer);
    };
    screens->openRemoteCount(std::move(p));
}

void ShiftExchangeHandlers::shiftChanged(const QString &)
{
    if (auto *shifts = Get::find<ShiftController>()) {
        spawn(shifts->checkShiftStatus(true, false), QStringLiteral("ShiftController.checkShiftStatus"));
        return;
    }
    if (m_shiftLogged) return;
    m_shiftLogged = true;
    qInfo("SHIFT_UPDATE received, but no shift controller on this terminal");
}

QCoro::Task<json> ShiftExchangeHandlers::wholeTicket(QString ticketId)
{
    json answer = json::object();
    answer["tickets"] = nullptr;
    answer["customer"] = nullptr;
    answer["paymentRecordsByTicketId"] = json::array();
    answer["getOrders"] = json::array();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return answer;
    const std::optional<TicketsObject> ticket = co_await db->tickets().getTicketById(ticketId);
    if (ticket) answer["tickets"] = ticket->toJson();
    for (const PaymentRecordObject &r : co_await db->tickets().getPaymentRecordByTicket(ticketId))
        answer["paymentRecordsByTicketId"].push_back(r.toJson());
    for (const OrderModel &line : db->tickets().getTickets(ticketId)) answer["getOrders"].push_back(line.toJson());
    if (ticket && ticket->customerId) {
        const std::optional<CustomerObject> customer = co_await db->people().getCustomerById(ticket->customerId);
        if (customer) answer["customer"] = customer->toJson();
    }
    co_return answer;
}

void ShiftExchangeHandlers::diagnosis(json request)
{
    if (!request.is_object() || !isText(request, "type")) return;
    const std::string type = request["type"].get<std::string>();
    if (type == "WHOLE_TICKET") {
        if (!isText(request, "ticket_id")) return;
        spawn([](QString id) -> QCoro::Task<void> {
            json answer = co_await wholeTicket(id);
            if (auto *events = Get::find<EventController>())
                events->socket().send(EventChannels::diagnosisResponse(), answer);
        }(text(request, "ticket_id")),
            QStringLiteral("ShiftExchangeHandlers.wholeTicket"));
    } else if (type == "WHOLE_TICKET_PATCH") {
        auto *db = Get::find<DatabaseController>();
        if (!db) return;
        spawn([](DatabaseController *db, json message) -> QCoro::Task<void> {
            try {
                co_await db->upkeep().applyDiagnosisPatch(std::move(message));
            } catch (const std::exception &e) {
                qWarning().noquote() << "The ticket repair was not written:" << e.what();
            }
        }(db, std::move(request)),
            QStringLiteral("ShiftExchangeHandlers.patch"));
    }
}
