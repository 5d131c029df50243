#include "online/OnlineOrderHelper.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "data/TicketStore.h"
#include "data/NewPaymentRecord.h"
#include "data/NewTicket.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderTexts.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "shell/PrintService.h"
#include "shell/RelativeTime.h"
#include "shell/SnackBarAsk.h"
#include "shell/UiSeams.h"
#include "shell/UtilDialogAsks.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Spawn.h"
#include "sales/OrderModel.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/Totals.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <stdexcept>

namespace {
const QString kProductMissingTitle = QStringLiteral("Error");
const QString kProductMissing = QStringLiteral("Online product not available \n Please contact administator");

// A setting that must hold a whole number for the ticket to be made.
qint64 wholeSetting(const char *key, const QString &def)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString text = Pref::getPref(QString::fromLatin1(key), def).trimmed();
    if (!whole.match(text).hasMatch()) throw std::runtime_error(std::string("setting ") + key + " is not a whole number");
    return text.toLongLong();
}

}  // namespace

qint64 OnlineOrderHelper::thisTerminal()
{
    bool ok = false;
    const qint64 id = Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")).trimmed().toLongLong(&ok);
    return ok ? id : 1;
}

namespace {

double realOr0(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 intSetting(const char *key, const char *def)
{
    bool ok = false;
    const qint64 value = Pref::getPref(QString::fromLatin1(key), QString::fromLatin1(def)).trimmed().toLongLong(&ok);
    return ok ? value : QByteArray(def).toLongLong();
}

QCoro::Task<void> alert(const QString &text, DialogPlace place)
{
    const AlertAlertAsk ask{.message = DisplayText(text)};
    co_await DialogHost::current().ask(ask, std::move(place));
}

const QString kReadyIn = QStringLiteral("Your order will be ready in ");

// The ready time after "ready in", in the whole minutes nearest to it: the
// time was picked a moment ago, and 30 minutes must not read as 29.
QString readyPhrase(qint64 readyMs)
{
    constexpr qint64 minuteMs = 60'000;
    const qint64 left = readyMs - Clock::nowMs();
    const qint64 minutes = (left >= 0 ? left + minuteMs / 2 : left - minuteMs / 2) / minuteMs;
    return RelativeTime::ahead(readyMs, readyMs - minutes * minuteMs);
}

QCoro::Task<void> showProductMissing(DialogPlace place)
{
    const SnackBarAsk snack{.title = DisplayText(kProductMissingTitle), .message = DisplayText(kProductMissing)};
    co_await DialogHost::current().ask(snack, std::move(place));
}
}  // namespace

DialogPlace OnlineOrderHelper::dialogPlace() const
{
    if (!m_dialogs) return DialogPlace();
    auto link = std::make_shared<DialogLink>();
    m_dialogs->push_back(link);
    return DialogPlace({}, std::move(link));
}

double OnlineOrderHelper::computeDiscount(double total, double discount, double subtotal)
{
    if (subtotal == 0) return 0;
    return total / 100 * discount / subtotal * 100;
}

double OnlineOrderHelper::computeSurcharge(double subtotal, double surcharge)
{
    if (subtotal == 0) return 0;
    return surcharge / subtotal * 100;
}

QString OnlineOrderHelper::getPaymentType(const TicketsObject &ticket)
{
    if (ticket.uber_order.value_or(false) || ticket.ticketType.toLower().contains(QLatin1String("uber")))
        return QStringLiteral("UBER_PAID");
    return QStringLiteral("ONLINE_PAID");
}

QCoro::Task<std::optional<OnlineOrderHelper::Converted>> OnlineOrderHelper::processOnlineOrder(online::OrderData order, QString status)
{
    const QString orderId = order.online_order_id;
    // The failure stays inside: the caller gets none.
    try {
        co_return co_await convert(std::move(order), std::move(status));
    } catch (const std::exception &e) {
        qWarning().noquote() << "online order" << orderId << "cannot be a ticket:" << e.what();
    }
    co_return std::nullopt;
}

QCoro::Task<OnlineOrderHelper::Converted> OnlineOrderHelper::convert(online::OrderData order, QString status)
{
    const qint64 account = wholeSetting("USER_ID", QStringLiteral("1"));
    const qint64 edited = wholeSetting("TERMINAL_ID", QStringLiteral("1"));
    const qint64 terminal = thisTerminal();
    const qint64 now = Clock::nowMs();

    Converted out;
    TicketsObject &t = out.ticket;
    t.ticketId = order.online_order_id;
    t.tableId = order.table_id;
    t.guest = order.is_tableside ? order.guest_count : 1;
    t.userId = account;
    t.terminalId = terminal;
    t.editedTerminal = edited;
    t.ticketType = order.order_type;
    t.ticketStatus = order.payment_status;
    t.paymentType = order.payment_type;
    t.subtotal = realOr0(order.total);
    t.surcharge = realOr0(order.surcharge);
    t.discount = order.discount;
    t.gratuity = 0;
    t.paid = 0;
    t.createAt = now;
    t.updateAt = now;
    t.payAt = 0;
    t.transId = QString::number(now) + QString::number(QRandomGenerator::global()->bounded(999));
    t.isSync = 0;
    t.trainingMode = UiUtil::trainingMode();
    t.co_ref_note = order.notes;
    t.uber_order = order.uber_order;
    t.deliveryType = order.delivery_type;
    t.deliveryTime = order.deliver_time.epochMs();
    t.onlineOrderStatus = status;

    // A table-side order without an e-mail address comes from no known customer.
    if (!(order.is_tableside && !order.customer_email)) {
        CustomerObject c;
        c.name = order.customer_name.value_or(QString());
        c.tel = order.customer_phone.value_or(QString());
        c.email = order.customer_email.value_or(QString());
        c.zipCode = order.customer_zipcode;
        c.addressLine1 = order.customer_address;
        c.terminalId = terminal;
        c.updateAt = now;
        c.userId = utils::getCustomerOwnership();
        t.customer = c;
    }

    for (const online::OrderDataDatum &item : order.data) {
        const std::optional<ProductObject> product = co_await m_db.menu().getFoodByIdSync(item.product_id);
        if (!product) {
            out.missingProducts << item.product_id;
            spawn(showProductMissing(dialogPlace()), QStringLiteral("OnlineOrderHelper.productMissing"));
            CrashReporter::captureMessage(QStringLiteral("Online order accept failed for %1 %2 %3")
                                              .arg(QString::number(account), order.online_order_id, QString::number(item.product_id)),
                QStringLiteral("OnlineOrderHelper.processOnlineOrder"));
            continue;
        }
        OrderModel line;
        line.id = item.orderId.value_or(QString());
        line.count = item.count;
        line.rateOfDiscount = item.discount;
        line.tempRate = item.price;
        line.menu = *product;
        if (!item.kitchen_note.isEmpty()) line.kitchenNote = item.kitchen_note;
        line.notePrice = 0;
        line.refund = 0;
        line.voidReason = QString();
        line.comboId = item.combo_id;
        line.comboBatch = item.comboBatch;
        if (item.sizeenabled.value_or(false)) {
            if (item.size.empty()) throw JsonConversionError("size", "an item with sizes on names none");
            line.sizeId = item.size.front().id;
            line.size = item.size.front().size_name;
        }
        for (const online::Modifier &addOn : item.modifiers) {
            const std::optional<ModifiersObject> modifier = co_await m_db.menu().getModifierObject(addOn.addOnId);
            if (!modifier) continue;
            ModifierModel m;
            m.id = modifier->id;
            m.name = modifier->modifiersName;
            m.price = modifier->price.value_or(0.0);
            m.quantity = addOn.count;
            m.categoryId = modifier->modifiersCategoryId;
            line.modifiers << m;
        }
        t.orders << line;
    }

    t.subtotal = utils::ticketPrice(t, t.orders, true);
    bool totalIsNumber = false;
    const double total = order.total.trimmed().toDouble(&totalIsNumber);
    if (!totalIsNumber) throw JsonConversionError("total", "not a number");
    t.discount = computeDiscount(total, order.discount, t.subtotal);
    t.surcharge = computeSurcharge(t.subtotal, realOr0(order.surcharge));
    co_return out;
}

QCoro::Task<std::optional<OnlineOrderHelper::ReadyTime>> OnlineOrderHelper::readyTime(const TicketsObject &ticket,
    QString shortId, qint64 startMs)
{
    constexpr qint64 minuteMs = 60'000;
    const bool asap = ticket.deliveryType.value_or(QString()) == QLatin1String("ASAP");
    const bool prompt = Pref::getPrefBool(QStringLiteral("ONLINE_ORDER_ACCEPT_PROMPT"), false);
    ReadyTime out;
    if (!asap) {
        // A scheduled order: ready when the customer asked for it.
        out.readyMs = ticket.deliveryTime.value_or(0) > 0 ? *ticket.deliveryTime : Clock::nowMs();
        out.storedMs = 0;
        out.message = kReadyIn + readyPhrase(out.readyMs);
        co_return out;
    }
    if (prompt) {
        const std::optional<AcceptResult> chosen = co_await online::askAcceptTime();
        if (chosen && chosen->readyTime) {
            out.readyMs = out.storedMs = *chosen->readyTime;
            out.message = kReadyIn + readyPhrase(out.readyMs) + QStringLiteral(" \n your order no is ") + shortId;
            co_return out;
        }
    }
    auto *sync = Get::find<SyncController>();
    if (!sync) {
        qWarning().noquote() << "online order" << ticket.ticketId << "not accepted: no back-end client";
        co_return std::nullopt;
    }
    const ApiResult<OnlineOrderMeta> meta = co_await sync->onlineOrders().onlineOrderMeta();
    if (!meta.ok()) {
        qWarning().noquote() << "online order" << ticket.ticketId << "not accepted: no online-ordering settings";
        co_return std::nullopt;
    }
    const online::Data &settings = meta.value().data;
    const QString type = ticket.ticketType.toLower();
    // The prompt's own wording when the dialog gave no time; the plain one otherwise.
    const QString fromNow = QStringLiteral(" minutes from now, your order no is ");
    if (settings.pickup_buffer_time && type.contains(QLatin1String("pickup"))) {
        out.readyMs = startMs + *settings.pickup_buffer_time * minuteMs;
        out.message = kReadyIn + QString::number(*settings.pickup_buffer_time)
            + (prompt ? QStringLiteral(" minutes \n your order no is ") : fromNow) + shortId;
    } else if (settings.delivery_buffer_time && type.contains(QLatin1String("delivery"))) {
        out.readyMs = startMs + *settings.delivery_buffer_time * minuteMs;
        out.message = kReadyIn + QString::number(*settings.delivery_buffer_time) + fromNow + shortId;
    } else {
        out.readyMs = startMs + 30 * minuteMs;
        out.message = kReadyIn + QString::number(30)
            + (prompt ? QStringLiteral(" minutes from now,your order no is ") : fromNow) + shortId;
    }
    out.storedMs = out.readyMs;
    co_return out;
}

namespace {
// A stored customer's detail takes the order's only when the order gives one.
void takeGiven(QString &stored, const QString &given)
{
    if (!given.isEmpty()) stored = given;
}
void takeGiven(std::optional<QString> &stored, const std::optional<QString> &given)
{
    if (given && !given->isEmpty()) stored = given;
}

QCoro::Task<void> showNotAccepted(DialogPlace place)
{
    const SnackBarAsk snack{.title = DisplayText(OnlineOrderTexts::errorTitle),
        .message = DisplayText(OnlineOrderTexts::notAcceptedNoSettings)};
    co_await DialogHost::current().ask(snack, std::move(place));
}
}  // namespace

QCoro::Task<std::optional<QString>> OnlineOrderHelper::storeCustomer(const TicketsObject &ticket, qint64 startMs)
{
    if (!ticket.customer) co_return std::nullopt;
    const CustomerObject &from = *ticket.customer;
    if (!from.email.isEmpty()) {
        if (std::optional<CustomerObject> known = m_db.people().getCustomerByEmail(from.email)) {
            // An order names only some of a customer's details: what it leaves
            // out or sends empty keeps the stored value.
            takeGiven(known->addressLine1, from.addressLine1);
            takeGiven(known->addressLine2, from.addressLine2);
            takeGiven(known->name, from.name);
            takeGiven(known->tel, from.tel);
            known->isSync = 0;
            const QString id = known->customerId;
            co_await m_db.people().updateCustomer(id, known);
            co_return id;
        }
    }
    CustomerObject c;
    c.customerId = Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("1")) + QString::number(IdSource::nextMs());
    c.tel = from.tel;
    c.name = from.name;
    c.addressLine1 = from.addressLine1;
    c.addressLine2 = from.addressLine2;
    c.zipCode = from.zipCode;
    c.email = from.email;
    c.userId = utils::getCustomerOwnership();
    c.terminalId = intSetting("TERMINAL_ID", "1");
    c.credit = 0;
    c.loyalitys = 0;
    c.isDelete = 0;
    c.isSync = 0;
    c.updateAt = startMs;
    const QString id = c.customerId;
    co_await m_db.people().addCustomer(std::move(c));
    co_return id;
}

QCoro::Task<OnlineOrderHelper::Acceptance> OnlineOrderHelper::acceptOrder(TicketsObject ticket, QList<OrderModel> lines)
{
    if (auto *sound = Get::find<AlertSound>()) sound->stopNotification();
    const qint64 startMs = Clock::nowMs();
    if (!ticket.ticketType.contains(QLatin1String("dining"))) ticket.ticketType = QStringLiteral("ONLINE_") + ticket.ticketType;

    // From the look-up until the ticket is stored and booked, this order is ours alone.
    std::optional<OnlineOrderController::OrderHold> hold;
    if (auto *orders = Get::find<OnlineOrderController>())
        hold.emplace(co_await orders->holdOrder(ticket.ticketId));
    else
        qWarning().noquote() << "online order" << ticket.ticketId << "accepted without the order controller's hold";

    const std::optional<TicketsObject> storedTicket = co_await m_db.tickets().getTicketByIdSync(ticket.ticketId);
    const bool stored = storedTicket.has_value();
    // A re-sent order keeps the number its customer was given; only a new
    // ticket takes one.
    QString shortId;
    if (stored) shortId = storedTicket->shortId.value_or(QString());
    else shortId = co_await m_db.tickets().getShortId();
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    for (OrderModel &line : lines) {
        if (line.comboId == QLatin1String("null")) line.comboId.reset();
        if (line.comboBatch) line.comboBatch = line.comboBatch->remove(notDigit);
    }
    const std::optional<ReadyTime> ready = co_await readyTime(ticket, shortId, startMs);
    if (!ready) {
        // Staff must know the order is still waiting; a snack bar, since the
        // pending check may try again every minute with nobody at the till.
        spawn(showNotAccepted(dialogPlace()), QStringLiteral("OnlineOrderHelper.noSettings"));
        co_return Acceptance::NoSettings;
    }

    qint64 reportMs = startMs;
    if (!stored) {
        // Lines stored by an earlier attempt are not stored again.
        const std::vector<OrderObject> storedLines = m_db.tickets().getOrdersByTicketId(ticket.ticketId);
        if (std::ssize(storedLines) == lines.size()) {
            lines.clear();
        } else {
            for (const OrderObject &old : storedLines) {
                const auto same = std::find_if(lines.begin(), lines.end(), [&](const OrderModel &l) {
                    return l.menu.id == old.productId && l.count == old.productCount;
                });
                if (same != lines.end()) lines.erase(same);
            }
        }
        const std::optional<QString> customerId = co_await storeCustomer(ticket, startMs);

        NewTicket in{
            .agreedDeliveryTime = ready->storedMs,
            .note = ticket.co_ref_note.value_or(QString()),
            .createBy = intSetting("STAFF_ID", "0"),
            .customerId = customerId,
            .guest = ticket.guest,
            .surcharge = ticket.surcharge,
            .lines = std::vector<OrderModel>(lines.begin(), lines.end()),
            .tableId = ticket.tableId,
            .terminalId = intSetting("TERMINAL_ID", "1"),
            .status = ticket.ticketStatus.value_or(QString()),
            .orderType = ticket.ticketType,
            .total = ticket.subtotal,
            .uberOrder = ticket.uber_order.value_or(false),
            .userId = intSetting("USER_ID", "1"),
            .options = {.deliveryTime = ticket.deliveryTime.value_or(0),
                .deliveryType = ticket.deliveryType.value_or(QString()),
                .discount = ticket.discount,
                .paymentType = ticket.paymentType.value_or(QString()),
                .shortId = shortId,
                .ticketId = ticket.ticketId},
        };
        std::optional<QString> ticketId;
        try {
            ticketId = (co_await TicketGate::createTicket(m_db, std::move(in), TicketGate::Asking::Nobody)).ticketId;
        } catch (const std::exception &e) {
            qWarning().noquote() << "online order" << ticket.ticketId << "not stored:" << e.what();
        }
        if (!ticketId) {
            // Nothing is booked, printed or reported without a ticket: the
            // order stays pending and is announced again.
            co_await alert(QStringLiteral("Something went wrong"), dialogPlace());
            co_return Acceptance::NotStored;
        }
        if (ticket.ticketStatus == QLatin1String("PAID")) {
            const double subtotal = ticket.subtotal;
            double amount = subtotal + subtotal / 100 * ticket.surcharge;
            if (Money::greater(ticket.discount, 0)) amount -= subtotal / 100 * ticket.discount;
            PaymentRecordObject payment = buildPaymentRecord({.name = getPaymentType(ticket),
                .amount = Money::round2(amount),
                .terminalId = intSetting("TERMINAL_ID", "0"),
                .userId = intSetting("USER_ID", "0"),
                .ticketId = ticketId,
                .customerId = customerId,
                .credit = 1,
                .date = startMs});
            co_await m_db.tickets().insertPaymentRecord(std::move(payment));
        }
        if (auto *print = Get::find<PrintService>()) {
            KitchenPrintOptions options;
            options.fromOnlineOrder = true;
            spawn(print->printToKitchen(ticketId, std::move(options)), QStringLiteral("OnlineOrderHelper.print"));
        } else {
            qWarning().noquote() << "online order" << ticket.ticketId << "not printed: no print service";
        }
        if (auto *orders = Get::find<OnlineOrderController>())
            spawn(orders->loadFromTable(), QStringLiteral("OnlineOrderHelper.lists"));
        reportMs = ready->readyMs;
        hold.reset();
    } else {
        hold.reset();
        co_await alert(QStringLiteral("Order Already In Pos"), dialogPlace());
    }

    if (auto *sync = Get::find<SyncController>())
        spawn(sync->onlineOrders().acceptRejectOnlineOrder(QStringLiteral("ACCEPTED"), ticket.ticketId, ready->message, shortId,
                  QDateTime::fromMSecsSinceEpoch(reportMs)),
            QStringLiteral("OnlineOrderHelper.report"));
    else
        qWarning().noquote() << "online order" << ticket.ticketId << "not reported: no back-end client";
    co_return stored ? Acceptance::AlreadyStored : Acceptance::Accepted;
}

QCoro::Task<void> OnlineOrderHelper::sendRejection(QString orderId, bool uberOrder, QString reason)
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    if (uberOrder) {
        co_await sync->onlineOrders().rejectUber(orderId, reason);
    } else {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
        co_await sync->onlineOrders().acceptRejectOnlineOrder(QStringLiteral("REJECTED"), orderId, reason, QString(), now);
    }
}
