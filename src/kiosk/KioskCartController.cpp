#include "kiosk/KioskCartController.h"

#include "customers/CustomersAsks.h"
#include "customers/LoyaltyController.h"
#include "customers/LoyaltyRules.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCheckout.h"
#include "kiosk/KioskComboLines.h"
#include "kiosk/kiosk_lines.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfkioskController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "sales/MembershipModel.h"
#include "sales/ProcessedOrderModel.h"
#include "sales/Totals.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "platform/PaymentIds.h"
#include "shell/dialogs.h"
#include "platform/Decimals.h"
#include "sync/BackOfficeCalls.h"
#include "sync/BackendUrls.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QPointer>
#include <QUuid>
#include <cmath>

namespace kt = KioskTexts;

KioskCartController::KioskCartController(QList<OrderModel> &cart, QString orderType,
    std::optional<CustomerObject> customer, QObject *parent)
    : ScreenController(parent)
    , m_cart(cart)
    , m_orderType(std::move(orderType))
    , m_customerArgument(std::move(customer))
    , m_db(Get::find<DatabaseController>())
    , m_kiosk(Get::find<SelfkioskController>())
{
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(Timing::scaled(kCouponRecheck));
    connect(&m_recheck, &QTimer::timeout, this, [this] {
        filterCoupons();
        spawn(selectCoupon(false), QStringLiteral("coupon re-check"));
    });
    rebuild();
}

KioskCartController::~KioskCartController() = default;

void KioskCartController::loadRules()
{
    if (m_surcharge == 0) m_surcharge = utils::getSurcharge();
    m_walletRule = m_db ? m_db->menu().getWalletPoints(m_orderType) : std::nullopt;
    m_customer = m_customerArgument;
    rebuild();
}

QCoro::Task<void> KioskCartController::opening()
{
    const auto alive = this->alive();
    // Not waited for: the checkout needs the minutes only at the payment.
    spawn(loadBufferTime(), QStringLiteral("buffer time"));
    try {
        co_await loadSuggestedProducts();
    } catch (const std::exception &e) {
        qWarning().noquote() << "kiosk cart suggestions left out:" << e.what();
    }
    if (!alive) co_return;
    spawn(getCoupons(), QStringLiteral("coupons"));
    loadRules();
}

void KioskCartController::setSurchargePercent(double percent)
{
    m_surcharge = percent;
    notifyChanged();
}

double KioskCartController::lineValue(const OrderModel &line)
{
    const double base = line.baseAmount();
    double value = base - line.rateOfDiscount.value_or(0) * base / 100 + line.notePrice.value_or(0);
    for (const ModifierModel &m : line.modifiers) value += m.price * double(m.quantity);
    return value;
}

double KioskCartController::getCartTotal(const QList<OrderModel> &lines, bool withDisount) const
{
    double sum = 0;
    for (const OrderModel &line : lines) sum += lineValue(line);
    if (!withDisount) return sum;
    const double coupon = m_selected ? m_selected->result.DISCOUNT : 0.0;
    return sum + sum / 100 * (m_surcharge - coupon);
}

bool KioskCartController::subtotalStruck() const { return m_selected && m_selected->result.DISCOUNT > 0; }

void KioskCartController::rebuild()
{
    ProcessedOrderModel::setComboCombinedPrice(m_cart);
    m_rows.clear();
    for (int i = 0; i < m_cart.size(); ++i) {
        OrderModel &line = m_cart[i];
        if (!line.comboBatch) {
            // A row needs a key that stays: a line without id gets one now.
            if (!line.id) line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            m_rows.push_back(Row{.key = *line.id, .combo = false, .lines = {i}});
            continue;
        }
        auto found = std::find_if(m_rows.begin(), m_rows.end(),
            [&line](const Row &r) { return r.combo && r.key == *line.comboBatch; });
        if (found == m_rows.end()) m_rows.push_back(Row{.key = *line.comboBatch, .combo = true, .lines = {i}});
        else found->lines.push_back(i);
    }
    notifyChanged();
}

const KioskCartController::Row *KioskCartController::row(const QString &key) const
{
    for (const Row &r : m_rows)
        if (r.key == key) return &r;
    return nullptr;
}

void KioskCartController::rescale(OrderModel &line, double newCount)
{
    const qint64 oldCount = static_cast<qint64>(line.count);
    if (newCount > 0 && oldCount > 0)
        for (ModifierModel &m : line.modifiers) m.quantity = static_cast<qint64>(newCount) * (m.quantity / oldCount);
    line.count = newCount;
}

void KioskCartController::plus(const QString &key)
{
    const Row *r = row(key);
    if (!r || r->combo) return;
    OrderModel &line = m_cart[r->lines.front()];
    rescale(line, line.count + 1);
    couponBounce();
}

void KioskCartController::minus(const QString &key)
{
    const Row *r = row(key);
    if (!r || r->combo) return;
    const int index = r->lines.front();
    OrderModel &line = m_cart[index];
    if (line.count > 0) rescale(line, line.count - 1);
    if (line.count <= 0) m_cart.removeAt(index);
    m_selected.reset();
    couponBounce();
}

void KioskCartController::deleteCombo(const QString &key)
{
    m_cart.removeIf([&key](const OrderModel &line) { return line.comboBatch == key; });
    rebuild();
}

QString KioskCartController::comboName(const QString &key) const
{
    const Row *r = row(key);
    if (!r || !r->combo || !m_db) return QString();
    const std::optional<ComboObject> combo = m_db->menu().comboCoreSingle(m_cart[r->lines.front()].comboId);
    return combo ? combo->comboName : QString();
}

QCoro::Task<void> KioskCartController::changeProduct(QString key)
{
    const Row *r = row(key);
    if (!r || r->combo) co_return;
    const auto alive = this->alive();
    const OrderModel &line = m_cart[r->lines.front()];
    ProductObject product = line.menu;
    product.selectedCount = static_cast<qint64>(line.count);
    product.salePrice = line.tempRate;
    product.selectedModifiers.clear();
    for (const ModifierModel &m : line.modifiers) {
        ModifiersObject chosen;
        chosen.id = m.id;
        chosen.modifiersName = m.name;
        chosen.price = m.price;
        chosen.modifiersCategoryId = m.categoryId.value_or(0);
        chosen.position = QStringLiteral("0");
        chosen.selectedCount = m.quantity;
        product.selectedModifiers.append(chosen);
    }
    product.selectedSize.reset();
    if (line.sizeId && m_db) product.selectedSize = m_db->menu().getSizeBySizeId(*line.sizeId);
    QPointer<KioskCartController> self(this);
    KioskProductDetailAsk ask{.product = product,
        .isEdit = true,
        .comboSlot = std::nullopt,
        .orderType = m_orderType,
        .customer = m_customer,
        .onSuggestionsChosen = [self](QList<OrderModel> lines) {
            if (!self) return;
            self->m_cart.append(lines);
            self->rebuild();
        }};
    const std::optional<ProductDiscountGrouping> answer = co_await DialogHost::current().ask(std::move(ask), DialogPlace(this));
    if (!alive || !answer) co_return;
    // The page may have added lines: find the row's line again by its key.
    const auto at = std::find_if(m_cart.begin(), m_cart.end(), [&key](const OrderModel &l) { return !l.comboBatch && l.id == key; });
    if (at == m_cart.end()) co_return;
    const ProductObject &chosen = answer->product;
    if (chosen.selectedCount == 0) {
        m_cart.erase(at);
        rebuild();
        co_return;
    }
    at->menu = chosen;
    at->count = double(chosen.selectedCount);
    at->tempRate = chosen.salePrice;
    at->modifiers = KioskComboLines::modifiers(chosen);
    at->size = chosen.selectedSize ? std::optional<QString>(chosen.selectedSize->sizeName) : std::nullopt;
    at->sizeId = chosen.selectedSize ? chosen.selectedSize->id : 0;
    if (chosen.selectedSize) at->tempRate = chosen.selectedSize->sizeAmount;
    rebuild();
}

QCoro::Task<void> KioskCartController::changeCombo(QString key)
{
    const Row *r = row(key);
    if (!r || !r->combo || !m_db) co_return;
    const auto alive = this->alive();
    const std::optional<ComboObject> combo = m_db->menu().comboCoreSingle(m_cart[r->lines.front()].comboId);
    if (!combo) co_return;
    const ComboBuilderAsk ask{.combo = *combo, .update = true, .orderType = m_orderType, .customer = m_customer};
    const std::optional<QList<ComboGroupCart>> groups = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !groups) co_return;
    const QString batch = UiUtil::newTimeUuid();
    m_cart.removeIf([&key](const OrderModel &line) { return line.comboBatch == key; });
    std::vector<ComboGroupObject> chosenGroups;
    QList<ProductObject> items;
    for (const ComboGroupCart &g : *groups) {
        chosenGroups.push_back(g.comboGroupObject);
        items += g.products;
    }
    const std::optional<ComboObject> record =
        chosenGroups.empty() ? std::nullopt : m_db->menu().findFirstComboCore(chosenGroups);
    const double extras = KioskComboLines::extras(*groups, *m_db, KioskComboLines::Extras::PerUnit);
    const double target = record ? record->comboPrice + extras : extras;
    m_cart.append(KioskComboLines::split(items, target, record.value_or(*combo), batch, kiosk_lines::staffId(QStringLiteral("0"))));
    rebuild();
}

void KioskCartController::resetOffersAndLoyalty()
{
    m_selected.reset();
    m_walletClaim.reset();
    for (OrderModel &line : m_cart) {
        if (line.comboId) continue;
        line.rateOfDiscount = 0.0;
        line.typeOfWalletDiscount = 0;
        line.walletPointsConsumed = 0;
        if (auto *loyalty = Get::find<LoyaltyController>()) loyalty->resetConsumed();
    }
    rebuild();
}

// --- coupons -----------------------------------------------------------------------

QCoro::Task<void> KioskCartController::getCoupons()
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const auto alive = this->alive();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    const ApiResult<CouponRoot> reply = co_await sync->backOffice().getCoupons();
    loading->close();
    if (!alive) co_return;
    if (!reply.ok()) {
        qInfo().noquote() << "kiosk coupons not loaded:" << reply.error().message;
        co_return;
    }
    if (m_couponApplied) co_return;
    setDownloadedCoupons(reply.value().data);
    co_await selectCoupon(m_couponApplied);
}

void KioskCartController::setDownloadedCoupons(std::vector<CouponData> coupons)
{
    m_downloaded = std::move(coupons);
    filterCoupons();
}

void KioskCartController::filterCoupons()
{
    const double t = total();
    m_offered.clear();
    for (const CouponData &c : m_downloaded) {
        const qint64 min = c.rules.MINORDERVALUE;
        const qint64 max = c.rules.MAXORDERVALUE;
        const bool value = min == 0 || ((max == 0 || t <= double(max)) && t >= double(min));
        if (value && c.isDelete == 0 && c.isKiosk == 1) m_offered.push_back(c);
    }
    notifyChanged();
}

double KioskCartController::applyCoupon(const CouponData &coupon)
{
    const double percent = Money::clampPercent(coupon.result.DISCOUNT);
    if (coupon.result.type == u"ITEM_DISCOUNT") {
        double saving = 0;
        for (OrderModel &line : m_cart) {
            if (line.comboCombinedPrice || line.rateOfDiscount.value_or(0) != 0) continue;
            line.rateOfDiscount = percent;
            saving += line.baseAmount() * percent / 100;
        }
        return saving;
    }
    CouponData held = coupon;
    held.result.DISCOUNT = percent;
    m_selected = held;
    m_couponApplied = true;
    // What the total fell by; the surcharge stays whatever the coupon.
    return subtotal() * percent / 100;
}

QCoro::Task<void> KioskCartController::selectCoupon(bool applied)
{
    if (applied || m_offered.empty()) co_return;
    const auto alive = this->alive();
    const CouponAsk ask{.coupons = m_offered};
    const std::optional<CouponData> chosen = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive) co_return;
    if (!chosen) {
        rebuild();
        co_return;
    }
    const double saving = applyCoupon(*chosen);
    co_await couponAnimation(Money::text(saving));
    if (alive) rebuild();
}

QCoro::Task<void> KioskCartController::couponCodeTapped()
{
    m_couponApplied = false;
    co_await selectCoupon(false);
}

QCoro::Task<void> KioskCartController::couponAnimation(QString saving)
{
    auto link = std::make_shared<DialogLink>();
    const KioskSavingAsk ask{.saving = std::move(saving)};
    spawn(DialogHost::current().ask(ask, DialogPlace(this, link)), QStringLiteral("coupon saving"));
    co_await Timing::sleep(kSavingShown, this);
    link->close();
}

void KioskCartController::couponBounce()
{
    m_selected.reset();
    rebuild();
    m_recheck.start();
}

// --- membership and wallet points --------------------------------------------------------

QCoro::Task<bool> KioskCartController::proceed(QList<KioskTextRun> runs)
{
    const KioskQuestionAsk ask{.runs = std::move(runs)};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask, DialogPlace(this));
    co_return answer == 1;
}

QCoro::Task<void> KioskCartController::membershipDiscounts()
{
    if (!m_customer || !m_customer->membershipType || !m_db) co_return;
    const auto alive = this->alive();
    std::optional<MembershipModel> tier;
    for (const MembershipModel &m : m_db->menu().getAllMembership())
        if (m.id == *m_customer->membershipType) {
            tier = m;
            break;
        }
    if (!tier) co_return;
    if (!m_offered.empty() || m_walletRule) {
        QList<KioskTextRun> text{{kt::membershipHave}, {tier->name.value_or(QString()), true},
            {QLatin1Char(' ') + kt::membershipAfter + kt::membershipQuestion}};
        const bool yes = co_await proceed(std::move(text));
        if (!alive || !yes) co_return;
    }
    const std::optional<loyaltyrules::MembershipRule> rule = loyaltyrules::MembershipRule::read(tier->discountMeta());
    if (!rule) co_return;
    for (OrderModel &line : m_cart)
        if (const std::optional<double> rate = rule->rateFor(line)) line.rateOfDiscount = *rate;
    rebuild();
}

double KioskCartController::getCartTotalWithoutDiscounted(const QList<OrderModel> &lines)
{
    return loyaltyrules::eligibleTotal(lines);
}

// The claim goes under the number of the attempt that is paid for, which pay() is given.
QCoro::Task<void> KioskCartController::redeemWalletPoints(QString /*ticketNumber*/)
{
    if (!m_customer || m_selected || !m_walletRule) co_return;
    const auto alive = this->alive();
    auto *loyalty = Get::find<LoyaltyController>();
    const qint64 consumed = loyalty ? loyalty->consumed() : 0;
    const qint64 balance = m_customer->customerWalletPoints.value_or(0);
    const double eligible = getCartTotalWithoutDiscounted(m_cart);
    const std::optional<loyaltyrules::Redemption> offer =
        loyaltyrules::walletRedemption(balance, consumed, *m_walletRule, eligible);
    if (!offer || !offer->claimable()) co_return;
    QList<KioskTextRun> text{{kt::walletBalance}, {QString::number(balance), true}, {kt::walletOfWhich},
        {QString::number(offer->points), true}, {kt::walletCanSave},
        {QStringLiteral("$") + utils::shortestDecimal(offer->value), true}, {kt::walletProceed}};
    const bool yes = co_await proceed(std::move(text));
    if (!alive || !yes) co_return;

    // Priced now, claimed once the order is paid for (KioskCheckout::pay).
    // The lines that count towards the eligible total share the discount, so
    // the points claimed buy exactly what the customer was offered.
    const qint64 ratio = m_walletRule->ratioPoints.value_or(1);
    for (OrderModel &line : m_cart) {
        if (!loyaltyrules::walletEligible(line)) continue;
        line.rateOfDiscount = loyaltyrules::walletRate(*offer, eligible);
        line.walletPointsConsumed = loyaltyrules::walletShare(*offer, line, eligible);
        line.typeOfWalletDiscount = 2;
    }
    m_walletClaim = KioskWalletClaim{.customerKey = m_customer->customerId,
        .points = consumed + offer->points,
        .amount = offer->value + double(consumed) / double(ratio),
        .orderType = m_orderType};
    rebuild();
}

void KioskCartController::dropWalletRedemption()
{
    if (!m_walletClaim) return;
    m_walletClaim.reset();
    for (OrderModel &line : m_cart) {
        if (line.comboId || line.typeOfWalletDiscount != 2) continue;
        line.rateOfDiscount = 0.0;
        line.walletPointsConsumed = 0;
        line.typeOfWalletDiscount = 0;
    }
    rebuild();
}

void KioskCartController::setPagerAndTable(std::optional<QString> pager, std::optional<qint64> tableId)
{
    m_pager = std::move(pager);
    m_tableId = tableId;
}

QCoro::Task<void> KioskCartController::loadBufferTime()
{
    const auto alive = this->alive();
    const std::optional<qint64> minutes = co_await utils::kioskBufferTime();
    if (alive) m_bufferMinutes = minutes;
}

bool KioskCartController::checkoutShown()
{
    const DialogHost &host = DialogHost::current();
    return host.shows<PaymentSelectionAsk>() && host.shows<DisclaimerAsk>() && host.shows<KioskOrderAnimationAsk>() &&
           host.shows<OrderPlacedAsk>();
}

KioskCheckoutOrder KioskCartController::checkoutOrder() const
{
    return KioskCheckoutOrder{.lines = m_cart,
        .orderType = m_orderType,
        .pager = m_pager,
        .tableId = m_tableId,
        .customer = m_customer,
        .surcharge = m_surcharge,
        .discount = m_selected ? m_selected->result.DISCOUNT : 0.0,
        .subtotal = subtotal(),
        .amountDue = total(),
        .bufferMinutes = m_bufferMinutes,
        .walletClaim = m_walletClaim};
}

QCoro::Task<KioskCheckout::Outcome> KioskCartController::pay()
{
    using Outcome = KioskCheckout::Outcome;
    if (m_paying || m_cart.isEmpty()) co_return Outcome::Cancelled;
    const auto alive = this->alive();
    m_paying = true;
    notifyChanged();
    const auto done = [this, &alive](Outcome outcome) {
        if (!alive) return outcome;
        m_paying = false;
        // Paid for (stored, or left to staff): nothing of it may be paid again.
        if (outcome == Outcome::Placed || outcome == Outcome::Unstored) {
            m_cart.clear();
            m_selected.reset();
            m_walletClaim.reset();
            m_recheck.stop();
        } else {
            // Nothing was claimed: the points are offered afresh next time.
            dropWalletRedemption();
        }
        rebuild();
        return outcome;
    };
    if (!m_couponApplied && !m_offered.empty()) co_await selectCoupon(false);
    if (!alive) co_return Outcome::Cancelled;
    co_await suggestedProducts();
    if (!alive) co_return Outcome::Cancelled;
    co_await KioskCheckout::disclaimer(DialogPlace(this));
    if (!alive) co_return Outcome::Cancelled;
    // Lines just added, or the offer closed: the customer looks at the cart again.
    const bool goOn = co_await productSuggestions();
    if (!alive) co_return Outcome::Cancelled;
    if (!goOn) co_return done(Outcome::Cancelled);
    const QString number = KioskCheckout::ticketNumber();
    co_await membershipDiscounts();
    if (!alive) co_return Outcome::Cancelled;
    co_await redeemWalletPoints(number);
    if (!alive) co_return Outcome::Cancelled;
    // From here the checkout holds its own copy: it runs to its end even when
    // this cart is gone meanwhile.
    KioskCheckoutOrder order = checkoutOrder();
    const Outcome outcome = co_await KioskCheckout::pay(std::move(order), number, DialogPlace(this));
    // The card terminal stays held for a while after its flow; so does the button.
    while (alive && KioskCheckout::cardGuarded()) co_await Timing::sleep(kGuardPoll);
    co_return done(outcome);
}
