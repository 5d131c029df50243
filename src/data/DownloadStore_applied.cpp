// Storing the records that the other terminals of the venue relay over the
// LAN. Nothing here relays again, so there is no echo between terminals.
#include "data/DownloadStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/TicketsObject.h"
#include "store/AttendanceObject.h"
#include "store/LoggerModel.h"

#include "data/AuditMeta.h"
#include "data/DataSeams.h"
#include "data/WakeUpStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"

#include <QtDebug>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;

constexpr const char *kLocalSync = "Local Sync";
constexpr std::chrono::milliseconds kWakeUpPause{500};
}  // namespace

namespace {
// Everything of storing one relayed ticket but the table reload. False when
// the stored copy was kept.
QCoro::Task<bool> storeRelayedTicket(DatabaseController &db, TicketsObject ticket)
{
    const std::optional<TicketsObject> stored =
        co_await StoreBoxes::of(db).tickets->query(TicketsObject_::ticketId.equals(ticket.ticketId)).build().findFirstAsync();
    if (stored && WakeUpStore::keepsStoredTicket(*stored, ticket)) co_return false;
    ticket.id = 0;  // the unique ticketId replaces the stored row
    co_await StoreBoxes::of(db).tickets->putAsync(ticket);
    db.tickets().insertLog(loggerAction::Update, loggerArea::Tickets, method("updateTicketFromLocalSync", kLocalSync), ticket.toJson());
    if (!stored && Config::flavor() == Flavor::KDS) {
        if (auto *kds = Get::find<KitchenOrderAnnouncer>()) co_await kds->emitOrderRelay(ticket);
    }
    co_return true;
}
}  // namespace

QCoro::Task<void> DownloadStore::updateTicketFromLocalSync(TicketsObject ticket)
{
    const bool replaced = co_await storeRelayedTicket(m_db, std::move(ticket));
    if (!replaced) co_return;
    co_await m_db.tickets().reloadTablePlanAwaited();
}

QCoro::Task<void> DownloadStore::updateOrderFromLocalSync(OrderObject line)
{
    line.id = 0;
    co_await orders->putAsync(line);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::OrderObject, method("updateOrderFromLocalSync", kLocalSync), line.toJson());
    if (auto *kds = Get::find<KitchenDisplayReload>()) kds->loadData();
}

QCoro::Task<void> DownloadStore::updateOrderModifierFromLocalSync(OrderModifierObject modifier)
{
    co_await updateOrderModifierSLocalSync(std::move(modifier));
}

QCoro::Task<void> DownloadStore::updateOrderModifierSLocalSync(OrderModifierObject modifier)
{
    modifier.id = 0;
    co_await orderModifier->putAsync(modifier);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::OrderModifier, method("updateOrderModifiersLocalSync", kLocalSync),
        modifier.toJson());
}

QCoro::Task<void> DownloadStore::updatePaymentRecordFromLocalSync(PaymentRecordObject record)
{
    record.id = 0;
    co_await paymentRecord->putAsync(record);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::PaymentRecord, method("updatePaymentRecordFromLocalSync", kLocalSync),
        record.toJson());
}

QCoro::Task<void> DownloadStore::updateCustomerFromLocalSync(CustomerObject customer)
{
    customer.id = 0;
    co_await this->customer->putAsync(customer);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Customer, method("updateCustomerFromLocalSync", kLocalSync),
        customer.toJson());
}

QCoro::Task<void> DownloadStore::updateAttendanceFromLocalSync(AttendanceObject row)
{
    co_await updateAttendance(std::move(row));
}

QCoro::Task<void> DownloadStore::updatepaymentSplitIntoDbFromLocalSync(std::vector<PaymentSplitModel> parts)
{
    if (parts.empty()) co_return;
    const QString ticketId = parts.front().ticket_id;
    // Removal and the new plan in one transaction: a half-replaced plan would
    // not add up to the ticket's total.
    store().write([&] {
        paymentSplitModels->query(PaymentSplitModel_::ticket_id.equals(ticketId)).build().remove();
        paymentSplitModels->putMany(parts);
    });
    Json data = Json::array();
    for (const PaymentSplitModel &part : parts) data.push_back(part.toJson());
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::PaymentSplit,
        method("updatepaymentSplitIntoDbFromLocalSync", kLocalSync), Json{{"data", data}});
    co_return;
}

QCoro::Task<bool> DownloadStore::applyRelayedRecord(QString event, Json data)
{
    // Reading first: a rejected record stores nothing, and the frames after it still apply.
    try {
        if (event == u"TICKET") {
            auto record = TicketsObject::fromJson(data);
            co_await updateTicketFromLocalSync(std::move(record));
        } else if (event == u"ORDER") {
            auto record = OrderObject::fromJson(data);
            co_await updateOrderFromLocalSync(std::move(record));
        } else if (event == u"ORDER_MODIFIER") {
            auto record = OrderModifierObject::fromJson(data);
            co_await updateOrderModifierFromLocalSync(std::move(record));
        } else if (event == u"PAYMENT_RECORD") {
            auto record = PaymentRecordObject::fromJson(data);
            co_await updatePaymentRecordFromLocalSync(std::move(record));
        } else if (event == u"CUSTOMER") {
            auto record = CustomerObject::fromJson(data);
            co_await updateCustomerFromLocalSync(std::move(record));
        } else if (event == u"ATTENDANCE") {
            auto record = AttendanceObject::fromJson(data);
            co_await updateAttendanceFromLocalSync(std::move(record));
        } else if (event == u"PAYMENT_SPLIT") {
            std::vector<PaymentSplitModel> parts;
            const Json *list = data.is_object() && data.contains("data") ? &data["data"] : nullptr;
            if (!list || !list->is_array()) throw JsonConversionError("data", "is not a list");
            for (const Json &part : *list) parts.push_back(PaymentSplitModel::fromJson(part));
            co_await updatepaymentSplitIntoDbFromLocalSync(std::move(parts));
        } else {
            qWarning("relayed frame %s: not a record this terminal stores", qPrintable(event));
            co_return false;
        }
    } catch (const JsonConversionError &e) {
        // The contents are the sender's sales data: name the key only.
        qWarning("relayed %s rejected: key %s", qPrintable(event), e.key().c_str());
        co_return false;
    } catch (const nlohmann::json::exception &e) {
        qWarning("relayed %s rejected: JSON error %d", qPrintable(event), e.id);
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::vector<TicketsObject>> DownloadStore::getTicketsForHim(qint64 since)
{
    co_return co_await tickets
        ->query(TicketsObject_::updateAt.greaterOrEqual(since)
            & TicketsObject_::editedTerminal.greaterOrEqual(utils::getCurrentTerminal()))
        .build()
        .findAsync();
}

QCoro::Task<std::vector<PaymentRecordObject>> DownloadStore::otherPaymentRecordsawakeAt(qint64 since)
{
    co_return co_await paymentRecord
        ->query((PaymentRecordObject_::recordId.startsWith(QStringLiteral("3234"))
                    | PaymentRecordObject_::reason.equals(QStringLiteral("Voucher Transaction")))
            & PaymentRecordObject_::date.greaterOrEqual(since))
        .build()
        .findAsync();
}

QCoro::Task<void> DownloadStore::relayWakeupDataToSlave(Json data)
{
    if (UiUtil::trainingMode()) co_return;
    co_await Timing::sleep(kWakeUpPause);
    if (auto *queue = Get::find<SlaveRelay>()) queue->emitSocketDataForSlaves(QStringLiteral("WAKE_UP_DATA"), data);
}
