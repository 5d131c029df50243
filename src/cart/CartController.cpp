#include "cart/CartController.h"

#include "cart/CartFlags.h"
#include "cart/CartTexts.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/TypedNumber.h"

#include <QDebug>
#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace {
// A product flag counts as on only at 2.
using cartflags::filled;
using cartflags::on;

// A unit price given to a new line is used only when it is above 0 to the
// cent: an asked price below half a cent takes the sale price.
bool usablePrice(double price) { return std::isfinite(price) && Money::greater(price, 0); }

qint64 wholeUnits(double perUnit, double count) { return qint64(std::trunc(perUnit * count)); }

qint64 held(const OrderModel &line, qint64 categoryId)
{
    qint64 units = 0;
    for (const ModifierModel &m : line.modifiers)
        if (m.categoryId == categoryId) units += m.quantity;
    return units;
}
}  // namespace

CartController::CartController(CatalogPort &catalog, QString orderType, std::optional<QString> openedTicketId,
    QObject *parent)
    : ScreenController(parent), type(std::move(orderType)), ticketId(std::move(openedTicketId)),
      submittedOrderEditable(Pref::getPrefBool(CartSettings::submittedOrderEditable)),
      inhibitModifierAdded(Pref::getPrefBool(CartSettings::inhibitModifierAdded)),
      newProductView(Pref::getPrefBool(CartSettings::newProductView)), cartTab(ticketId ? 1 : 0),
      priceTagName(CartTexts::priceTagCaption), cartToken(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_catalog(catalog)
{
    loadPriceTag();
}

// --- adding products ---------------------------------------------------------------

CartController::Line CartController::mergeCandidate(qint64 productId) const
{
    // A free product is never counted into: a second tap would be free too.
    for (const Line &line : unorderedList)
        if (line->menu.id == productId && !filled(line->promoId) && !filled(line->comboBatch) && line->modifiers.isEmpty()
            && !line->isFreeProduct)
            return line;
    return nullptr;
}

QCoro::Task<CartController::Line> CartController::addToUnorderedList(ProductObject product)
{
    const auto live = alive();
    const std::vector<SizesObject> sizes = co_await m_catalog.getSizeByProduct(product.id);
    if (!live) co_return Line();
    // Read before the waits below; the reward itself is taken only after them.
    const bool eligible = rewardFor(product.id).has_value();

    Line line;
    Line merged;
    if (!sizes.empty()) {
        const std::optional<SizeChoice> size = co_await showSize(sizes);
        if (!live || !size) co_return Line();
        const double price = usablePrice(size->amount) ? size->amount : product.salePrice;
        line = co_await addNewOrder(product, 1, price, size->id, size->name);
    } else if (on(product.askprice) || on(product.askqty) || on(product.weight)) {
        if (on(product.weight) && Pref::getPrefBool(CartSettings::scale)) {
            line = co_await weighingMode(product);
        } else {
            const std::optional<AskPriceAnswer> asked = co_await CartPrompts::askPrice(product);
            if (!live || !asked) co_return Line();
            const double price = TypedNumber::read(asked->price).value_or(0);
            const double count = TypedNumber::read(asked->quantity.isEmpty() ? asked->weight : asked->quantity).value_or(1);
            // A negative count would lower the bill: such an add adds nothing.
            if (count < 0) co_return Line();
            line = co_await addNewOrder(product, count, price);
        }
    } else if (Line candidate = mergeCandidate(product.id); candidate && mergeOrder && !eligible) {
        candidate->count += 1;
        if (autoModifier) {
            selectedOrder = candidate;
            co_await loadModifier();
            if (!live) co_return Line();
        }
        if (!newProductView) cartTab = 0;
        spawn(newOrderPromotionMatch(candidate), QStringLiteral("newOrderPromotionMatch"));
        notifyChanged();
        merged = candidate;
    } else {
        line = co_await addNewOrder(product);
    }
    if (!live || (!line && !merged)) co_return Line();

    sendCustomerDisplay();
    // A line taken out of the cart meanwhile is neither made free nor counted.
    const Line counted = line ? line : merged;
    if (holds(counted) && !(line && eligible && takeCustomerReward(line))) countPurchase(product.id, counted);
    notifyChanged();
    co_return line;
}

QCoro::Task<CartController::Line> CartController::weighingMode(ProductObject product)
{
    const auto live = alive();
    double price = product.salePrice;
    if (on(product.askprice)) {
        ProductObject priceOnly = product;
        priceOnly.askqty = 0;
        priceOnly.weight = 0;
        const std::optional<AskPriceAnswer> asked = co_await CartPrompts::askPrice(priceOnly);
        if (!live || !asked) co_return Line();
        price = TypedNumber::read(asked->price).value_or(product.salePrice);
    }
    const std::optional<double> weight = co_await CartPrompts::askWeight(price);
    if (!live) co_return Line();
    // Closed without a reading: a line of count 0, as the scale showed nothing.
    const double count = weight.value_or(0);
    if (count < 0) {
        // The scale gave no weight: nothing to sell, and the cashier sees why.
        CartPrompts::showSnackBar(CartTexts::scaleUnavailable, CartTexts::alertTitle);
        co_return Line();
    }
    co_return co_await addNewOrder(product, count, price);
}

QCoro::Task<CartController::Line> CartController::addNewOrder(ProductObject product, double count, double price,
    std::optional<qint64> sizeId, std::optional<QString> sizeName)
{
    const auto live = alive();
    if (!newProductView) cartTab = 0;

    auto line = std::make_shared<OrderModel>();
    if (on(product.kitchennote)) {
        // Named arguments: GCC 12 releases a conditional's temporary twice inside co_await.
        const std::optional<QString> openNote = selectedOrder ? selectedOrder->kitchenNote : std::nullopt;
        const std::optional<double> openPrice = selectedOrder ? selectedOrder->notePrice : std::nullopt;
        const std::optional<NoteAnswer> note = co_await CartPrompts::kitchenNote(openNote, openPrice);
        if (!live) co_return Line();
        if (note && note->note) {
            line->kitchenNote = note->note;
            line->notePrice = TypedNumber::read(note->price).value_or(0);
            notifyChanged();
        }
    }
    line->count = count;
    line->tempRate = usablePrice(price) ? price : product.salePrice;
    line->menu = product;
    line->sizeId = sizeId;
    line->size = sizeName;
    line->rateOfDiscount = 0.0;

    if (priceTagId && product.askprice.value_or(0) == 0) {
        const std::optional<ProductPriceTagObject> tagPrice =
            co_await m_catalog.getProductPriceTagByTagIdAndProductId(*priceTagId, product.id);
        const std::vector<SizesObject> sizes = co_await m_catalog.getSizeByProduct(product.id);
        if (!live) co_return Line();
        if (tagPrice) {
            if (sizes.empty() && usablePrice(tagPrice->price)) {
                rememberPriceBeforeTag(line);
                line->tempRate = tagPrice->price;
            }
            line->tag = priceTag;
        }
    }

    // The id is taken where the line joins the cart, so two adds waiting at
    // once cannot share one.
    line->id = QString::number(lineCounter++);
    unorderedList.append(line);
    spawn(newOrderPromotionMatch(line), QStringLiteral("newOrderPromotionMatch"));

    selectedOrder = line;
    modifierGroups = groupsOf(*line);
    for (const ModifierGroup &group : modifierGroups)
        for (const ModifiersObject &modifier : group.modifier)
            if (modifier.preselect == 1)
                for (qint64 i = 0; i < group.category.minModifier.value_or(0); ++i) addModifier(modifier);
    selectedOrder = nullptr;
    const bool mandatory = std::any_of(modifierGroups.begin(), modifierGroups.end(),
        [](const ModifierGroup &g) { return g.category.isMandatory == 1; });
    if ((autoModifier || on(product.kitchennote)) && mandatory) {
        selectedOrder = line;
        co_await loadModifier();
        if (!live) co_return Line();
    }

    co_await cartAnimation();
    if (!live) co_return Line();
    co_await Timing::sleep(kScrollDelay);
    if (!live) co_return Line();
    Q_EMIT scrollToEnd();
    co_await Timing::sleep(kRedrawHold);
    if (!live) co_return Line();
    notifyChanged();
    sendCustomerDisplay();
    co_return line;
}

void CartController::weightScale(const QString &code)
{
    if (code.size() < 11) return;
    const QString digits = code.mid(7, 4);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return;
    const double value = Money::fromCents(digits.toLongLong());
    const std::optional<ProductObject> product = m_catalog.findProductByCode(code.mid(2, 4));
    if (!product) return;
    // The count is left unrounded, so the line is worth the label to the cent.
    if (Money::greater(product->salePrice, 0))
        spawn(addNewOrder(*product, value / product->salePrice, product->salePrice), QStringLiteral("weightScale"));
    else
        spawn(addNewOrder(*product, 1, value), QStringLiteral("weightScale"));
}

QCoro::Task<std::optional<SizeChoice>> CartController::showSize(std::vector<SizesObject> sizes)
{
    return CartPrompts::showSize(std::move(sizes));
}

QCoro::Task<void> CartController::cartAnimation()
{
    const auto live = alive();
    Q_EMIT addFeedback();
    notifyChanged();
    co_await Timing::sleep(kAddFeedbackPause);
    if (live) notifyChanged();
}

// --- customer promotions ---------------------------------------------------------------

QString CartController::customerPromoText() const
{
    if (!customer) return QString();
    try {
        const CustomerPromoBenefit benefit =
            Utils::remainingCustomerPromoBenifit(m_catalog.getAllLiveCustomerPromotions(), customerPurchaseMap.counts());
        return benefit.kind == CustomerPromoBenefit::Kind::Nothing ? QString() : benefit.text;
    } catch (const std::exception &e) {
        qWarning().noquote() << "customer promotions not readable:" << e.what();
    }
    return QString();
}

std::optional<CustomerPromoReward> CartController::rewardFor(qint64 productId)
{
    try {
        CustomerPromoBenefit benefit =
            Utils::remainingCustomerPromoBenifit(m_catalog.getAllLiveCustomerPromotions(), customerPurchaseMap.counts(), true);
        // The reward gives the products of its result set; its rule set only pays for them.
        if (benefit.reward && benefit.reward->eligibleProducts_result.contains(QString::number(productId)))
            return std::move(benefit.reward);
    } catch (const std::exception &e) {
        qWarning().noquote() << "customer promotions not readable:" << e.what();
    }
    return std::nullopt;
}

bool CartController::takeCustomerReward(const Line &line)
{
    // Asked again here, with no wait before the purchases are used up: two
    // quick adds cannot both take one reward.
    const std::optional<CustomerPromoReward> reward = rewardFor(line->menu.id);
    if (!reward) return false;
    std::optional<QStringList> used = customerPurchaseMap.claim(*reward);
    if (!used) return false;
    line->isFreeProduct = true;
    line->customerPromoId = reward->promo_id;
    line->customerId = customer ? customer->customerId : QString();
    line->rateOfDiscount = 100;
    line->kitchenNote = CartTexts::freeProduct;
    line->consumedEligibleProducts = std::move(*used);
    return true;
}

void CartController::countPurchase(qint64 productId, const Line &countedBy)
{
    try {
        if (Utils::productEligibilityCheckToAddForCustomerPurchase(m_catalog.getAllLiveCustomerPromotions(), productId))
            customerPurchaseMap.count(productId, countedBy);
    } catch (const std::exception &e) {
        qWarning().noquote() << "purchase not counted:" << e.what();
    }
}

QCoro::Task<void> CartController::newOrderPromotionMatch(Line line, bool override)
{
    const auto live = alive();
    const bool changed = co_await m_promotions.match(std::move(line), override);
    if (live && changed) notifyChanged();
}

void CartController::sendCustomerDisplay() const
{
    if (!Pref::getPrefBool(CartSettings::customerDisplay)) return;
    auto *events = Get::find<EventController>();
    if (!events) return;
    Json lines = Json::array();
    for (const Line &line : unorderedList) lines.push_back(line->toJson());
    for (const Line &line : orderedList) lines.push_back(line->toJson());
    events->fireCustomerDisplay(lines);
}

// --- modifiers -------------------------------------------------------------------------

std::vector<ModifierGroup> CartController::groupsOf(const OrderModel &line)
{
    // A product without a category has no groups to load.
    if (!line.menu.categoryId) return {};
    return m_catalog.getModifierGroups(*line.menu.categoryId, line.menu.id, line.sizeId);
}

QCoro::Task<void> CartController::loadModifier()
{
    if (!selectedOrder || !selectedOrder->menu.categoryId) co_return;
    modifierGroups = groupsOf(*selectedOrder);
    selectedModifierGroup = modifierGroups.empty() ? std::nullopt : std::optional<ModifierGroup>(modifierGroups.front());
    notifyChanged();
}

void CartController::addModifier(const ModifiersObject &modifier)
{
    if (!selectedOrder || !modifier.modifiersCategoryId) return;
    OrderModel &line = *selectedOrder;
    const qint64 categoryId = *modifier.modifiersCategoryId;
    const std::optional<ModifierCategoryObject> category = m_catalog.getModifierCategoy(categoryId);
    if (!category) return;
    const std::optional<qint64> max = category->maxModifier;
    const qint64 cap = wholeUnits(double(max.value_or(0)), line.count);
    // Tapping the one modifier held again, with the group full, changes nothing.
    if (max && *max != 0 && held(line, categoryId) >= cap && line.modifiers.size() == 1
        && line.modifiers.front().id == modifier.id)
        return;

    auto same = std::find_if(line.modifiers.begin(), line.modifiers.end(),
        [&](const ModifierModel &m) { return m.id == modifier.id; });
    if (same != line.modifiers.end()) {
        ++same->quantity;
    } else {
        ModifierModel added;
        added.id = modifier.id;
        added.quantity = 1;
        added.name = modifier.modifiersName;
        added.price = modifier.price.value_or(0);
        added.categoryId = categoryId;
        line.modifiers.append(added);
    }

    // Over the cap, the group keeps its last units in the line's modifier order.
    if (max && *max >= 0) {
        QList<qint64> units;
        for (const ModifierModel &m : line.modifiers)
            if (m.categoryId == categoryId)
                for (qint64 i = 0; i < m.quantity; ++i) units.append(m.id);
        if (units.size() > cap) {
            const QList<qint64> kept = units.mid(units.size() - std::max<qint64>(cap, 0));
            QList<ModifierModel> group, others;
            for (const ModifierModel &m : line.modifiers) {
                if (m.categoryId != categoryId) {
                    others.append(m);
                    continue;
                }
                const qint64 keptUnits = kept.count(m.id);
                const bool listed = std::any_of(group.begin(), group.end(), [&](const ModifierModel &g) { return g.id == m.id; });
                if (keptUnits > 0 && !listed) {
                    ModifierModel regrouped = m;
                    regrouped.quantity = keptUnits;
                    group.append(regrouped);
                }
            }
            line.modifiers = group + others;
        }
    }
    sendCustomerDisplay();
    notifyChanged();
}

QCoro::Task<bool> CartController::modifierValidation()
{
    if (!Pref::getPrefBool(CartSettings::modifierValidation)) co_return true;
    const auto live = alive();
    const QList<Line> lines = unorderedList;
    for (const Line &line : lines) {
        for (const ModifierGroup &group : groupsOf(*line)) {
            const ModifierCategoryObject &c = group.category;
            if (c.isMandatory == 0 || !c.maxModifier || !c.minModifier) continue;
            const qint64 max = wholeUnits(double(*c.maxModifier), line->count);
            const qint64 min = wholeUnits(double(*c.minModifier), line->count);
            const qint64 units = held(*line, c.modicatId);
            QString text;
            if (units > max)
                text = CartTexts::select + line->menu.name + CartTexts::exceedsMaximum + QString::number(max)
                    + CartTexts::inModifierGroup + c.modifierscategoriesName;
            else if (units < min)
                text = CartTexts::select + line->menu.name + CartTexts::lacksMinimum + QString::number(min)
                    + CartTexts::inModifierGroup + c.modifierscategoriesName + QStringLiteral(" ");
            else
                continue;
            co_await CartPrompts::showAlert(text, CartTexts::alertTitle);
            if (!live) co_return false;
            if (holds(line)) {
                selectedOrder = line;
                co_await loadModifier();
            }
            co_return false;
        }
    }
    co_return true;
}

// --- price tags -------------------------------------------------------------------------

void CartController::loadPriceTag()
{
    static const QHash<QString, QString> suffix{
        {QStringLiteral("takeout"), QStringLiteral("TAKEOUT_CATEGORY")},
        {QStringLiteral("dining"), QStringLiteral("DINE-IN_CATEGORY")},
        {QStringLiteral("delivery"), QStringLiteral("DELIVERY_CATEGORY")},
        {QStringLiteral("bar"), QStringLiteral("BAR_CATEGORY")},
    };
    if (!suffix.contains(type)) return;
    bool ok = false;
    const qint64 id = Pref::getPref(CartSettings::priceTagDefault + suffix.value(type), QString()).toLongLong(&ok);
    priceTagId = ok ? std::optional<qint64>(id) : std::nullopt;
    if (!priceTagId) return;
    try {
        if (std::optional<PriceTagObject> tag = m_catalog.getSinglePriceTag(*priceTagId)) {
            priceTagName = tag->tagName;
            priceTag = std::move(tag);
        }
    } catch (const std::exception &e) {
        qWarning().noquote() << "default price tag not readable:" << e.what();
    }
}

void CartController::rememberPriceBeforeTag(const Line &line)
{
    // The first tag's price hides the one before it; later tags keep that one.
    m_priceBeforeTag.try_emplace(line, line->tempRate);
}

std::optional<double> CartController::priceBeforeTag(const Line &line) const
{
    const auto it = m_priceBeforeTag.find(line);
    return it == m_priceBeforeTag.end() ? std::nullopt : std::optional<double>(it->second);
}

void CartController::forgetPriceBeforeTag(const Line &line)
{
    m_priceBeforeTag.erase(line);
    std::erase_if(m_priceBeforeTag, [](const auto &entry) { return entry.first.expired(); });
}

void CartController::clearPriceTag()
{
    priceTagName = CartTexts::priceTagCaption;
    priceTagId.reset();
    // Only a price a tag set is taken back; every other price stays as it is.
    for (const Line &line : unorderedList) {
        line->tag.reset();
        if (const std::optional<double> before = priceBeforeTag(line)) {
            line->tempRate = *before;
            m_priceBeforeTag.erase(line);
        }
    }
    notifyChanged();
}

QCoro::Task<void> CartController::openPriceTag()
{
    const auto live = alive();
    const std::vector<PriceTagObject> tags = co_await m_catalog.getPriceTags();
    if (!live) co_return;
    const PriceTagAnswer answer = co_await CartPrompts::pickPriceTag(tags);
    if (!live) co_return;
    if (answer.kind == PriceTagAnswer::Kind::Chosen) {
        try {
            const std::vector<ProductPriceTagObject> prices = co_await m_catalog.getProductPriceTagByTagId(answer.tag.id);
            if (!live) co_return;
            for (const ProductPriceTagObject &price : prices)
                for (const Line &line : unorderedList) {
                    if (line->menu.askprice.value_or(0) != 0 || line->menu.id != price.productId) continue;
                    if (!filled(line->size) && !filled(line->comboId) && !Money::isZero(price.price)) {
                        rememberPriceBeforeTag(line);
                        line->tempRate = price.price;
                    }
                    line->tag = answer.tag;
                }
            priceTag = answer.tag;
            priceTagId = answer.tag.id;
            priceTagName = answer.tag.tagName;
            notifyChanged();
            co_return;
        } catch (const std::exception &e) {
            qWarning().noquote() << "price tag not applied:" << e.what();
        }
    }
    clearPriceTag();
}

QCoro::Task<void> CartController::selectPriceTag()
{
    const auto live = alive();
    const Line line = selectedOrder;
    const std::vector<PriceTagObject> tags = co_await m_catalog.getPriceTags();
    if (!live) co_return;
    const PriceTagAnswer answer = co_await CartPrompts::pickPriceTag(tags);
    if (!live || answer.kind == PriceTagAnswer::Kind::Nothing) co_return;
    if (!line || !holds(line)) {
        notifyChanged();
        co_return;
    }
    if (answer.kind == PriceTagAnswer::Kind::Reset) {
        line->tag.reset();
        notifyChanged();
        co_return;
    }
    line->tag = answer.tag;
    const std::vector<ProductPriceTagObject> prices = co_await m_catalog.getProductPriceTagByTagId(answer.tag.id);
    if (!live) co_return;
    for (const ProductPriceTagObject &price : prices)
        if (price.productId == line->menu.id && line->menu.askprice.value_or(0) == 0 && !filled(line->size)) {
            rememberPriceBeforeTag(line);
            line->tempRate = price.price;
        }
    notifyChanged();
}

// --- the ticket and its customer ---------------------------------------------------------

QCoro::Task<void> CartController::loadTicket(bool clearData)
{
    const auto live = alive();
    startLoad(clearData);
    std::optional<TicketsObject> stored;
    std::vector<OrderModel> lines;
    std::optional<CustomerObject> found;
    if (ticketId) {
        stored = co_await m_catalog.getTicketById(*ticketId);
        if (!live) co_return;
        if (stored) lines = m_catalog.getTickets(stored->ticketId);
        if (stored && stored->customerId) {
            found = co_await m_catalog.getCustomerById(stored->customerId);
            if (!live) co_return;
        }
    }
    applyTicket(std::move(stored), std::move(lines), std::move(found));
    notifyChanged();
    sendCustomerDisplay();
}

void CartController::startLoad(bool clearData)
{
    if (clearData) unorderedList.clear();
    mergeOrder = Pref::getPrefBool(CartSettings::mergeOrder);
    autoModifier = Pref::getPrefBool(CartSettings::autoModifier);
    autoLogout = Pref::getPrefBool(CartSettings::autoLogout, true);
    // Not a whole number: the default (the key is logged) and the load goes on.
    modifierColumns = int(Pref::getPrefInt(CartSettings::modifierColumns, 5));
}

void CartController::applyTicket(std::optional<TicketsObject> stored, std::vector<OrderModel> lines,
    std::optional<CustomerObject> found)
{
    // A ticket not in the store leaves what was shown.
    if (!stored) return;
    ticket = std::move(stored);
    note = ticket->co_ref_note.value_or(QString());
    guest = ticket->guest;
    orderedList.clear();
    // The selection names the lines replaced here; it cannot outlive them.
    selectedOrders.clear();
    for (OrderModel &line : lines) orderedList.append(std::make_shared<OrderModel>(std::move(line)));
    if (!orderedList.isEmpty() && orderedList.front()->tag) {
        priceTag = orderedList.front()->tag;
        priceTagId = priceTag->id;
        priceTagName = priceTag->tagName;
    }
    regroupOrderedByBatch();
    if (found) attachCustomer(std::move(*found));
}

void CartController::regroupOrderedByBatch()
{
    orderedByBatch.clear();
    for (const Line &line : orderedList) {
        auto batch = std::find_if(orderedByBatch.begin(), orderedByBatch.end(),
            [&](const auto &b) { return b.first == line->batch; });
        if (batch == orderedByBatch.end()) orderedByBatch.push_back({line->batch, {line}});
        else batch->second.append(line);
    }
}

int CartController::selectedCount(const Line &line) const
{
    for (const auto &[chosen, count] : selectedOrders)
        if (chosen == line) return count;
    return 0;
}

void CartController::attachCustomer(CustomerObject chosen)
{
    // The stored counts replace those taken in before (the same customer
    // again, a reload, or another customer); this screen's own changes stay.
    customerPurchaseMap.takeIn(chosen.cussstomerMapp);
    customer = std::move(chosen);
    notifyChanged();
}

QCoro::Task<void> CartController::updateCustomerPromotion()
{
    if (!customer) co_return;
    const auto live = alive();
    const QString counts = customerPurchaseMap.toText();
    customer->cussstomerMapp = counts;
    // Written onto the record as stored, so that its credit, loyalty and
    // upload mark stay as they are: the counts are this terminal's own.
    CustomerObject record = *customer;
    const QString customerId = record.customerId;
    std::optional<CustomerObject> stored = co_await m_catalog.getCustomerById(customerId);
    if (!live) co_return;
    if (stored) {
        record = std::move(*stored);
        record.cussstomerMapp = counts;
    }
    customerPurchaseMap.markSaved();
    spawn(m_catalog.updateCustomer(customerId, record), QStringLiteral("updateCustomerPromotion"));
}
