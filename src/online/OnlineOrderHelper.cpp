#include "online/OnlineOrderHelper.h"

#include "data/DatabaseController.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Spawn.h"
#include "sales/OrderModel.h"
#include "sales/Totals.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/ShellAsks.h"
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

qint64 thisTerminal()
{
    bool ok = false;
    const qint64 id = Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")).trimmed().toLongLong(&ok);
    return ok ? id : 1;
}

double realOr0(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QCoro::Task<void> showProductMissing()
{
    const SnackBarAsk snack{.title = DisplayText(kProductMissingTitle), .message = DisplayText(kProductMissing)};
    co_await DialogHost::current().ask(snack);
}
}  // namespace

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
        const std::optional<ProductObject> product = co_await m_db.getFoodByIdSync(item.product_id);
        if (!product) {
            out.missingProducts << item.product_id;
            spawn(showProductMissing(), QStringLiteral("OnlineOrderHelper.productMissing"));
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
            const std::optional<ModifiersObject> modifier = co_await m_db.getModifierObject(addOn.addOnId);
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
