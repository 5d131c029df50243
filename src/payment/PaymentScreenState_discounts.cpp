// The payment screen's discounts, price changes and voids: the ticket's
// discount, the line menu and its three actions. Each change is stored
// through the store and the screen reloads from it.
#include "payment/PaymentHelpers.h"
#include "payment/PaymentScreenState.h"
#include "payment/PaymentScreenState_operation.h"

#include "cart/OrderEntryDialogs.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/DiscountTexts.h"
#include "payment/PaymentAsks.h"
#include "payment/keypadEntry.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "shell/AlertBox.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/Toast.h"

#include <QDebug>
#include <algorithm>

namespace dt = discounttexts;
using Json = nlohmann::ordered_json;

namespace {
using paymenthelpers::store;

QCoro::Task<bool> gate(QString permission)
{
    std::optional<QString> title = std::move(permission);
    co_return co_await PinGate::validate(std::move(title));
}

// A preset's list of ids: numbers, or texts that read as whole numbers.
std::vector<qint64> idList(const Json &meta, const char *key)
{
    std::vector<qint64> out;
    const auto it = meta.find(key);
    if (it == meta.end() || !it->is_array()) return out;
    for (const Json &v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<qint64>());
        else if (v.is_number()) out.push_back(static_cast<qint64>(v.get<double>()));
        else if (v.is_string()) {
            bool ok = false;
            const qint64 id = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
            if (ok) out.push_back(id);
        }
    }
    return out;
}

bool contains(const std::vector<qint64> &ids, std::optional<qint64> id)
{
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}
}  // namespace

// --- the ticket's discount --------------------------------------------------------

QCoro::Task<bool> PaymentScreenState::discountClicked()
{
    const Operation op(this, "discountClicked");
    if (!op) co_return true;
    const auto alive = this->alive();
    if (!co_await gate(dt::permissionDiscount)) co_return false;
    if (!alive || !ticket) co_return true;
    const std::optional<DiscountAnswer> answer = co_await OrderEntryDialogs::discount(subtotal, discount);
    if (!alive || !answer) co_return true;
    const Json &meta = answer->metaData;
    const QString type = meta.contains("type") && meta["type"].is_string()
        ? QString::fromStdString(meta["type"].get<std::string>())
        : QString();
    const std::optional<double> entered = keypadentry::number(answer->discount);
    DatabaseController &db = store();

    double percent = discount;
    if (type.isEmpty() || type == u"global") {
        const double value = entered.value_or(0);
        if (selection.empty()) {
            // Above 100 is refused below; a negative one is entered as 0.
            percent = value > 100 ? value : Money::clampPercent(value);
        } else {
            for (auto &[line, count] : selection) {
                line.rateOfDiscount = Money::clampPercent(value);
                co_await db.tickets().orderUpdateDiscount(line);
                if (!alive) co_return true;
            }
        }
    } else if (type == u"product" || type == u"category") {
        if (!entered) co_return true;
        const std::vector<qint64> ids = idList(meta, type == u"product" ? "products" : "category");
        for (OrderModel &line : lines) {
            const std::optional<qint64> key = type == u"product" ? std::optional<qint64>(line.menu.id) : line.menu.categoryId;
            if (contains(ids, key)) line.rateOfDiscount = Money::clampPercent(*entered);
            co_await db.tickets().orderUpdateDiscount(line);
            if (!alive) co_return true;
        }
    }
    if (percent > 100) {
        co_await AlertBox::notify(nullptr, DisplayText(dt::discountTooHigh));
        co_return true;
    }
    discount = percent;
    discountReason = answer->discountReason;
    co_await updateTicketParams();
    if (!alive) co_return true;
    co_await loadData();
    co_return true;
}

// --- the line menu ----------------------------------------------------------------

QCoro::Task<std::optional<int>> PaymentScreenState::selectMoreOptions()
{
    const std::optional<int> choice = co_await DialogHost::current().ask(LineMenuAsk());
    if (!choice || *choice < 1 || *choice > 3) co_return std::nullopt;
    co_return choice;
}

QCoro::Task<void> PaymentScreenState::moreOptionsLong(OrderModel line)
{
    const Operation op(this, "moreOptionsLong");
    if (!op) co_return;
    const auto alive = this->alive();
    const std::optional<int> choice = co_await selectMoreOptions();
    if (!alive || !choice) co_return;
    co_await lineAction(*choice, std::move(line));
    if (!alive) co_return;
    co_await loadData();
}

QCoro::Task<void> PaymentScreenState::lineAction(int choice, OrderModel line)
{
    if (choice == 1) co_await discountOrdered(std::move(line));
    else if (choice == 2) co_await voidOrdered(std::move(line));
    else co_await changePrice(std::move(line));
}

QCoro::Task<void> PaymentScreenState::discountOrdered(OrderModel line)
{
    const auto alive = this->alive();
    if (!co_await gate(dt::permissionDiscount) || !alive) co_return;
    const std::optional<DiscountAnswer> answer =
        co_await OrderEntryDialogs::discount(line.baseAmount(), line.rateOfDiscount.value_or(0));
    if (!alive || !answer) co_return;
    const std::optional<double> percent = keypadentry::number(answer->discount);
    if (!percent) {
        Toast::show(dt::invalidDiscount, 3);
        co_return;
    }
    std::optional<QString> reason = answer->discountReason;
    co_await discountOrder(std::move(line), std::move(reason), Money::clampPercent(*percent));
}

QCoro::Task<void> PaymentScreenState::discountOrder(OrderModel line, std::optional<QString> reason, double percent)
{
    const auto alive = this->alive();
    if (!line.id) {
        Toast::show(dt::discountNotStored, 3);
        co_return;
    }
    const double clamped = Money::clampPercent(percent);
    const QString why = reason.value_or(QString());
    try {
        co_await store().tickets().discountOrder(*line.id, why, clamped);
    } catch (const std::exception &e) {
        qWarning() << "line discount not stored:" << e.what();
        if (alive) Toast::show(dt::discountNotStored, 3);
        co_return;
    }
    if (!alive) co_return;
    for (OrderModel &l : lines)
        if (l.id == line.id) {
            l.rateOfDiscount = clamped;
            l.discountReason = reason;
        }
    notifyChanged();
}

QCoro::Task<bool> PaymentScreenState::voidOrdered(OrderModel line)
{
    const auto alive = this->alive();
    if (!Pref::getPrefBool(QStringLiteral("ALLOW_VOID_IN_PAID_TICKET")) && Money::greater(paid, 0)) {
        co_await AlertBox::notify(nullptr, DisplayText(dt::paidNoVoid));
        co_return true;
    }
    if (!co_await gate(dt::permissionVoid)) co_return false;
    if (!alive) co_return true;
    const std::optional<QString> reason = co_await OrderEntryDialogs::voidReason();
    if (!alive || !reason) co_return true;
    co_await voidOrder(std::move(line), *reason);
    co_return true;
}

QCoro::Task<void> PaymentScreenState::voidOrder(OrderModel line, QString reason)
{
    const auto alive = this->alive();
    bool stored = line.id.has_value();
    if (stored) {
        try {
            co_await store().tickets().voidOrder(line.id, reason);
        } catch (const std::exception &e) {
            qWarning() << "void not stored:" << e.what();
            stored = false;
        }
    }
    if (!alive) co_return;
    if (!stored) {
        Toast::show(dt::voidFailed, 3);
        co_return;
    }
    for (OrderModel &l : lines)
        if (l.id == line.id) {
            l.voidItem = 1;
            l.voidReason = reason;
        }
    notifyChanged();
}

QCoro::Task<void> PaymentScreenState::changePrice(OrderModel line)
{
    const auto alive = this->alive();
    if (!co_await gate(dt::permissionChangePrice) || !alive) co_return;
    const std::optional<QString> text = co_await OrderEntryDialogs::changePrice();
    if (!alive || !text) co_return;
    const std::optional<double> price = keypadentry::number(*text);
    if (!price) co_return;
    for (OrderModel &l : lines)
        if (l.id == line.id) l.tempRate = *price;
    co_await store().tickets().changePrice(line.id, *price);
}
