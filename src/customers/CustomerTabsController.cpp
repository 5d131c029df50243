#include "customers/CustomerTabsController.h"

#include "customers/JournalMigration.h"
#include "customers/JournalTexts.h"
#include "customers/PaylaterTabController.h"
#include "customers/VoucherTexts.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "data/TicketStore.h"
#include "data/NewPaymentRecord.h"
#include "platform/Clock.h"
#include "platform/Decimals.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "print/SlipBuilder.h"
#include "sales/PaymentRecordObject.h"
#include "shell/ChoiceAsks.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/PaymentResponse.h"
#include "shell/PrintService.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"
#include "state/KovraController.h"
#include "store/PrinterObject.h"
#include "sales/OrderObject.h"
#include "customers/TicketAvailability.h"
#include "sync/CustomerCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QJsonObject>
#include <cmath>

namespace jt = journaltexts;
namespace vt = vouchertexts;
using escpos::Align;
using escpos::TextStyle;

namespace {
constexpr qint64 kRangeDays = 30;

QDateTime nowLocal() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()); }

std::optional<QString> textOf(const nlohmann::ordered_json &entry, const char *key)
{
    const auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (it->is_string()) {
        const QString text = QString::fromStdString(it->get<std::string>());
        if (text.isEmpty()) return std::nullopt;
        return text;
    }
    if (it->is_number_integer()) return QString::number(it->get<qint64>());
    return std::nullopt;
}
}  // namespace

CustomerTabsController::CustomerTabsController(CustomerObject customer, QObject *parent)
    : ScreenController(parent), m_customer(std::move(customer))
{
    m_to = nowLocal();
    m_from = m_to.addDays(-kRangeDays);
}

void CustomerTabsController::open(std::vector<Json> entries, double total)
{
    m_entries = std::move(entries);
    m_total = std::isfinite(total) ? total : 0.0;
    notifyChanged();
}

void CustomerTabsController::setExpanded(bool on)
{
    if (m_expanded == on) return;
    m_expanded = on;
    notifyChanged();
}

QString CustomerTabsController::utcText(const QDateTime &when) { return when.toUTC().toString(Qt::ISODateWithMs); }

CustomerTabsController::Json CustomerTabsController::creditEntry(const QString &customerId, double amount,
    const QString &tenderName, const QString &recordId, const QDateTime &now)
{
    Json entry = Json::object();
    entry["customer_id"] = customerId.toStdString();
    entry["amount"] = amount;
    entry["trans_type"] = jt::credit.toStdString();
    entry["date"] = utcText(now).toStdString();
    entry["payment_type"] = tenderName.toStdString();
    entry["payment_record_id"] = recordId.toStdString();
    Json meta = Json::object();
    meta["pretty_data"] = prettyData(now, recordId, amount).toStdString();
    entry["meta_data"] = meta.dump();
    return entry;
}

QString CustomerTabsController::prettyData(const QDateTime &now, const QString &recordId, double amount)
{
    return QStringLiteral("Date : ") + DatePattern::format(now, u"MMMM d, y h:mm:ss a") + QStringLiteral("\n\nRecord : ")
        + recordId + QStringLiteral("\nAmount : ") + utils::shortestDecimal(amount) + QStringLiteral("\n        ");
}

QString CustomerTabsController::reference(const Json &entry)
{
    if (!entry.is_object()) return QStringLiteral(" #");
    const std::optional<QString> ticket = textOf(entry, "ticket_id");
    return QStringLiteral(" #") + (ticket ? *ticket : textOf(entry, "payment_record_id").value_or(QString()));
}

QString CustomerTabsController::prettyOf(const Json &entry)
{
    if (!entry.is_object()) return {};
    const auto meta = entry.find("meta_data");
    if (meta == entry.end()) return {};
    Json object = *meta;
    // An entry this terminal posted carries its meta data as a JSON text.
    if (object.is_string()) object = Json::parse(object.get<std::string>(), nullptr, false);
    if (!object.is_object()) return {};
    const auto pretty = object.find("pretty_data");
    if (pretty == object.end() || !pretty->is_string()) return {};
    return QString::fromStdString(pretty->get<std::string>());
}

QDateTime CustomerTabsController::entryDate(const Json &entry)
{
    const std::optional<QString> text = entry.is_object() ? textOf(entry, "date") : std::nullopt;
    if (!text) return {};
    QDateTime when = QDateTime::fromString(*text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) return {};
    when.setTimeSpec(Qt::UTC);
    return when;
}

QCoro::Task<void> CustomerTabsController::loadCustomerTabTransactions()
{
    const Alive alive = this->alive();
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const QString customerId = m_customer.customerId;
    const QString fromText = utcText(m_from);
    const QString toText = utcText(m_to);
    // Only its own progress dialog: a success or error dialog open meanwhile stays.
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog();
    const ApiResult<Json> answer = co_await sync->customers().getCustomerJournal(customerId, fromText, toText);
    waiting->close();
    if (!alive) co_return;
    if (!answer.ok()) {
        qWarning().noquote() << "customer journal: not fetched:" << answer.error().message;
        co_return;
    }
    const Json &reply = answer.value();
    const auto status = reply.is_object() ? reply.find("status") : reply.end();
    if (!reply.is_object() || status == reply.end() || !status->is_boolean() || !status->get<bool>()) co_return;
    const auto total = reply.find("customerTotalAmount");
    const auto list = reply.find("customerJournals");
    if (total == reply.end() || !total->is_number() || !std::isfinite(total->get<double>()) || list == reply.end()
        || !list->is_array()) {
        qWarning("customer journal: the answer is not in its form; the page keeps what it shows");
        co_return;
    }
    std::vector<Json> entries;
    for (const Json &e : *list) {
        if (!e.is_object()) {
            qWarning("customer journal: an entry is not an object; the page keeps what it shows");
            co_return;
        }
        entries.push_back(e);
    }
    m_total = total->get<double>();
    m_entries = std::move(entries);
    notifyChanged();
}

QCoro::Task<void> CustomerTabsController::rangePicked(bool fromEnd, QDate day, std::optional<QTime> time)
{
    if (!day.isValid()) co_return;
    const QDateTime picked(day, time ? QTime(time->hour(), time->minute()) : QTime(0, 0));
    if (fromEnd) m_from = picked;
    else m_to = picked;
    notifyChanged();
    co_await loadCustomerTabTransactions();
}

QCoro::Task<void> CustomerTabsController::addCreditToCustomer()
{
    const Alive alive = this->alive();
    auto *nav = Get::find<RootNavigation>();
    if (!nav) {
        qWarning("customer journal: no navigation on this terminal");
        co_return;
    }
    const QJsonObject arguments{{QStringLiteral("customerId"), m_customer.customerId}};
    const QString route = vt::paymentFlowRoute;
    const std::optional<QVariant> result = co_await nav->push(route, arguments);
    if (!alive) co_return;
    if (result && result->metaType() == QMetaType::fromType<PaymentResponse>()) {
        const PaymentResponse paid = result->value<PaymentResponse>();
        if (paid.status) co_await addCreditToCustomerTab(paid.paymentType, paid.amount);
        if (!alive) co_return;
    }
    m_to = nowLocal();
    notifyChanged();
    co_await loadCustomerTabTransactions();
}

QCoro::Task<void> CustomerTabsController::addCreditToCustomerTab(QString tenderName, double amount)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("customer journal: no store on this terminal");
        co_return;
    }
    PaymentRecordObject record = buildPaymentRecord({.name = tenderName,
        .amount = amount,
        .terminalId = utils::getCurrentTerminal(),
        .userId = UiUtil::getUser(),
        .credit = 1,
        .recordId = UiUtil::getUniqueTransactionId()});
    // The customer has paid: a record the store refuses is tried again at
    // staff's word, and the credit is booked on the account either way.
    const QString customerId = m_customer.customerId;
    QPointer<CustomerTabsController> self(this);
    for (;;) {
        try {
            co_await db->tickets().insertPaymentRecord(record);
            break;
        } catch (const std::exception &e) {
            qWarning().noquote() << "customer journal: the credit's payment record" << record.recordId << "of"
                                 << utils::fixed2(amount) << tenderName << "was not stored:" << e.what();
        }
        record.id = 0;
        const ChoiceAsk refused{.title = DisplayText(jt::alert),
            .message = DisplayText(jt::recordNotStored + utils::fixed2(amount) + QLatin1Char(' ') + tenderName + QStringLiteral(" ")
                    + record.recordId, 30, QColor(Qt::red)),
            .buttons = {jt::okError, jt::retry}};
        const std::optional<int> choice = co_await DialogHost::current().ask(refused);
        if (choice != 1) {
            qWarning().noquote() << "customer journal: the credit of payment" << record.recordId << "is booked without its record here";
            break;
        }
    }
    const Json entry = creditEntry(customerId, amount, tenderName, record.recordId, nowLocal());
    ::spawn(postEntry(entry, self), QStringLiteral("journal entry"));
}

QCoro::Task<void> CustomerTabsController::makeJournalEntry(Json entry) { return postEntry(std::move(entry), this); }

// Runs on past the page: the dialogs matter once the customer has paid.
QCoro::Task<void> CustomerTabsController::postEntry(Json entry, QPointer<CustomerTabsController> self)
{
    auto *sync = Get::find<SyncController>();
    bool created = false;
    if (sync) {
        const Json body = entry;
        const ApiResult<Json> answer = co_await sync->customers().addCreditToCustomer(body);
        if (!answer.ok()) qWarning().noquote() << "customer journal: the entry was not posted:" << answer.error().message;
        created = journalmigration::entryCreated(answer);
    }
    if (created) {
        if (self) self->spawn(self->loadCustomerTabTransactions(), QStringLiteral("journal"));
        const ChoiceAsk done{.title = DisplayText(jt::alert), .message = DisplayText(jt::added, 30, QColor(Qt::darkGreen)),
            .buttons = {jt::ok}};
        co_await DialogHost::current().ask(done);
        co_return;
    }
    const QString recordId = QString::fromStdString(entry.value("payment_record_id", std::string()));
    const ChoiceAsk failed{.title = DisplayText(jt::alert), .message = DisplayText(jt::notCreated + recordId, 30, QColor(Qt::red)),
        .buttons = {jt::okError, jt::retry}};
    const std::optional<int> choice = co_await DialogHost::current().ask(failed);
    if (choice != 1) co_return;
    ::spawn(postEntry(entry, self), QStringLiteral("CustomerTabsController.journal entry"));
}

QByteArray CustomerTabsController::statement(const PrinterObject &printer, bool expanded) const
{
    SlipBuilder slip(printer);
    slip.text(jt::reportTitle);
    slip.commands().emptyLines(1);
    slip.commands().reset();
    slip.commands().fontA();
    TextStyle wide;
    wide.width = 2;
    const auto line = [&slip, &wide](const QString &label, const QString &value) {
        TextStyle right = wide;
        right.align = Align::Right;
        slip.row({{6, label, wide}, {6, value, right}});
    };
    slip.rule();
    const QDateTime now = nowLocal();
    line(QStringLiteral("Start Time"), DatePattern::format(m_from, u"dd MM, yyyy"));
    line(QString(), DatePattern::format(m_from, u"hh:mm aa"));
    line(QStringLiteral("End Time"), DatePattern::format(m_to, u"dd MM, yyyy"));
    line(QString(), DatePattern::format(m_to, u"hh:mm aa"));
    line(QStringLiteral("Printed at"), DatePattern::format(now, u"hh:mm aa"));
    line(QStringLiteral("Printed on"), UiUtil::getCurrentTerminalName());
    line(QStringLiteral("Name"), m_customer.name);
    line(QStringLiteral("Id"), m_customer.customerId);
    line(QStringLiteral("Email"), m_customer.email);
    line(QStringLiteral("Total Balance"), utils::fixed2(m_total));
    slip.rule();
    for (const Json &entry : m_entries) {
        const QDateTime utc = entryDate(entry);
        // Printed as the back-end wrote it, not moved to local time.
        const QString date = utc.isValid() ? DatePattern::format(QDateTime(utc.date(), utc.time()), u"MM/dd/yy HH:mm aa") : QString();
        const QString type = QString::fromStdString(entry.value("trans_type", std::string()));
        const auto amount = entry.find("amount");
        const QString amountText = amount != entry.end() && amount->is_number() ? amountAsSent(amount->get<double>()) : QString();
        slip.row({{4, date, wide}, {2, type, wide}, {2, amountText, wide}, {4, reference(entry), wide}});
        if (!expanded) continue;
        const QString pretty = prettyOf(entry);
        if (pretty.isEmpty()) continue;
        slip.commands().text(pretty, TextStyle{}, false);
        slip.rule(u'-');
    }
    slip.commands().feed(2);
    slip.end();
    return slip.take();
}

QCoro::Task<void> CustomerTabsController::printTickets(bool expanded)
{
    const Alive alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    auto *print = Get::find<PrintService>();
    if (!db || !print) co_return;
    const QString type = QStringLiteral("PRINTER_RECEIPT");
    const std::vector<PrinterObject> printers = co_await db->menu().loadPrinterByType(type);
    if (!alive) co_return;
    if (printers.empty()) {
        qInfo("customer journal: no receipt printer; the statement is not printed");
        co_return;
    }
    QByteArray bytes = statement(printers.front(), expanded);
    co_await print->reportPrint(std::move(bytes), true);
}

QCoro::Task<bool> CustomerTabsController::validateTicketAvailability(QString ticketId)
{
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db) co_return false;
    if (co_await db->tickets().getTicketById(ticketId)) co_return true;
    std::optional<std::vector<OrderObject>> lines = co_await ticketavailability::fetchLines(ticketId);
    if (!lines || !db) co_return false;
    try {
        co_await db->tickets().refreshTicket(std::move(*lines));
    } catch (const std::exception &e) {
        qWarning().noquote() << "journal ticket lines not stored:" << e.what();
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<TicketsObject>> CustomerTabsController::openTicket(Json entry)
{
    const std::optional<QString> ticketId = entry.is_object() ? textOf(entry, "ticket_id") : std::nullopt;
    if (!ticketId) co_return std::nullopt;
    const QString id = *ticketId;
    const bool available = co_await validateTicketAvailability(id);
    if (!available) co_return std::nullopt;
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!db) co_return std::nullopt;
    // The lines alone do not make a ticket: one still missing does not open.
    std::optional<TicketsObject> ticket = co_await db->tickets().getTicketById(id);
    if (!ticket || !db) co_return std::nullopt;
    if (db->tickets().getTickets(id).empty()) co_return std::nullopt;
    co_return ticket;
}
