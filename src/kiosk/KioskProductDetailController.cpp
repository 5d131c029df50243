#include "kiosk/KioskProductDetailController.h"

#include "customers/LoyaltyController.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/kiosk_lines.h"
#include "platform/Decimals.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "sales/WalletPoint.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"
#include "sync/NetworkUtil.h"

#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcKioskProduct, "kovra.kiosk.product")

namespace {
qint64 groupUnits(const ProductObject &product, qint64 categoryId)
{
    qint64 units = 0;
    for (const ModifiersObject &m : product.selectedModifiers)
        if (m.modifiersCategoryId.value_or(0) == categoryId) units += m.selectedCount;
    return units;
}
}  // namespace

KioskProductDetailController::KioskProductDetailController(KioskProductDetailAsk ask, QObject *parent)
    : ScreenController(parent), m_ask(std::move(ask)), m_db(Get::find<DatabaseController>()), m_product(m_ask.product)
{
    if (m_db) m_tags = m_db->menu().getTags(m_product.id);
}

KioskProductDetailController::~KioskProductDetailController() = default;

QCoro::Task<void> KioskProductDetailController::initState()
{
    if (m_product.selectedCount < 1) m_product.selectedCount += 1;
    notifyChanged();
    spawn(loadSuggestedProducts(), QStringLiteral("loadSuggestedProducts"));
    co_await loadProductData();
}

ProductObject KioskProductDetailController::freshCopy(const ProductObject &product)
{
    // The same as a copy through the record's JSON form, which a record
    // without every down-sync field could not be read back from.
    ProductObject copy = product;
    copy.selectedCount = 0;
    copy.selectedModifiers.clear();
    copy.selectedSize.reset();
    return copy;
}

QCoro::Task<void> KioskProductDetailController::loadProductData()
{
    if (!m_db) co_return;
    const Alive alive = this->alive();
    std::vector<SizesObject> sizes = co_await m_db->menu().getSizeByProduct(m_product.id);
    if (!alive) co_return;
    m_sizes = std::move(sizes);
    // A line being changed keeps its size while the product still has it,
    // and its modifiers as the customer left them.
    std::optional<SizesObject> kept;
    if (m_ask.isEdit && m_product.selectedSize) {
        const qint64 id = m_product.selectedSize->id;
        const auto it = std::find_if(m_sizes.begin(), m_sizes.end(), [id](const SizesObject &s) { return s.id == id; });
        if (it != m_sizes.end()) kept = *it;
    }
    if (kept) m_product.selectedSize = kept;
    else if (!m_sizes.empty()) m_product.selectedSize = m_sizes.front();
    else if (m_ask.isEdit) m_product.selectedSize.reset();
    loadModifiers(!m_ask.isEdit);
}

void KioskProductDetailController::loadModifiers(bool preselect)
{
    if (!m_db) return;
    // A product without a category has no groups on the kiosk.
    if (m_product.categoryId) {
        std::optional<qint64> sizeId;
        if (m_product.selectedSize) sizeId = m_product.selectedSize->id;
        m_groups = m_db->menu().getModifierGroups(*m_product.categoryId, m_product.id, sizeId, true);
    } else {
        m_groups.clear();
    }
    for (ModifierGroup &g : m_groups) g.category.isExpanded = 1;
    notifyChanged();
    if (preselect) {
        for (const ModifierGroup &g : m_groups) {
            const qint64 times = g.category.minModifier.value_or(0);
            for (const ModifiersObject &m : g.modifier) {
                if (m.preselect != 1) continue;
                for (qint64 i = 0; i < times; ++i) addMod(m_product, m, g.category);
            }
        }
    }
    spawn(loadImages(), QStringLiteral("loadImages"));
}

QCoro::Task<void> KioskProductDetailController::loadImages()
{
    if (!m_db) co_return;
    const Alive alive = this->alive();
    std::vector<qint64> wanted;
    for (const ModifierGroup &g : m_groups)
        for (const ModifiersObject &m : g.modifier)
            if (m.imageId && !m_images.count(*m.imageId)
                && std::find(wanted.begin(), wanted.end(), *m.imageId) == wanted.end())
                wanted.push_back(*m.imageId);
    if (wanted.empty()) co_return;
    for (const qint64 id : wanted) {
        std::optional<FilesObject> file = co_await m_db->menu().getFilesObjectById(id);
        if (!alive) co_return;
        m_images[id] = std::move(file);
    }
    notifyChanged();
}

std::optional<FilesObject> KioskProductDetailController::image(std::optional<qint64> imageId) const
{
    if (!imageId) return std::nullopt;
    const auto it = m_images.find(*imageId);
    return it == m_images.end() ? std::nullopt : it->second;
}

QCoro::Task<void> KioskProductDetailController::loadSuggestedProducts()
{
    const Alive alive = this->alive();
    const QString url = NetworkUtil::apiUrl(Constants::SUGGESTED_PRODUCTS_API(),
        {{QStringLiteral("id"), QString::number(m_product.id)}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!alive || !m_db) co_return;
    if (!answer) {
        qCInfo(lcKioskProduct) << "no suggestions for product" << m_product.id << ": the request failed";
        co_return;
    }
    // Read strictly: an object whose "data" is a list of objects, or nothing.
    const Json &body = answer.value();
    if (!body.is_object() || !body.contains("data")) co_return;
    const std::optional<std::vector<qint64>> ids = kiosk_lines::suggestionIds(body["data"], "suggested_product_id");
    if (!ids) {
        qCWarning(lcKioskProduct) << "suggestions ignored: not a list of entries";
        co_return;
    }
    QList<OrderModel> lines;
    for (const qint64 id : *ids) {
        std::optional<ProductObject> found = m_db->menu().productByIdSync(id);
        if (!found) continue;
        lines.append(kiosk_lines::suggestionLine(*found));
    }
    m_suggestions = std::move(lines);
    notifyChanged();
}

void KioskProductDetailController::addMod(ProductObject &product, const ModifiersObject &modifier,
    const ModifierCategoryObject &groupCategory)
{
    const qint64 q = product.selectedCount;
    const qint64 categoryId = modifier.modifiersCategoryId.value_or(0);
    auto chosen = std::find_if(product.selectedModifiers.begin(), product.selectedModifiers.end(),
        [&](const ModifiersObject &m) { return m.id == modifier.id; });
    const bool isChosen = chosen != product.selectedModifiers.end();

    std::optional<ModifierCategoryObject> limit;
    if (m_db) limit = m_db->menu().getModifierCategoy(categoryId);
    std::optional<qint64> maximum;
    if (limit && limit->maxModifier) maximum = *limit->maxModifier == 0 ? 1 : *limit->maxModifier;
    const qint64 units = groupUnits(product, categoryId);

    if (maximum && units >= *maximum * q && product.selectedModifiers.size() == 1 && isChosen) return;
    if (groupCategory.allowSame == 0 && units >= maximum.value_or(0) * q && isChosen) return;

    if (isChosen) {
        chosen->selectedCount += 1;
    } else {
        ModifiersObject added = modifier;
        added.selectedCount = 1;
        product.selectedModifiers.append(std::move(added));
    }

    if (maximum) {
        // Spelt out unit by unit; the earliest units go first.
        std::vector<const ModifiersObject *> spelt;
        for (const ModifiersObject &m : product.selectedModifiers)
            if (m.modifiersCategoryId.value_or(0) == categoryId)
                for (qint64 i = 0; i < m.selectedCount; ++i) spelt.push_back(&m);
        const qint64 room = *maximum * q;
        if (qint64(spelt.size()) > room) {
            QList<ModifiersObject> kept;
            for (auto it = spelt.end() - room; it != spelt.end(); ++it) {
                const qint64 id = (*it)->id;
                auto same = std::find_if(kept.begin(), kept.end(), [id](const ModifiersObject &m) { return m.id == id; });
                if (same != kept.end()) {
                    same->selectedCount += 1;
                } else {
                    ModifiersObject copy = **it;
                    copy.selectedCount = 1;
                    kept.append(std::move(copy));
                }
            }
            for (const ModifiersObject &m : product.selectedModifiers)
                if (m.modifiersCategoryId.value_or(0) != categoryId) kept.append(m);
            product.selectedModifiers = std::move(kept);
        }
    }
    notifyChanged();
}

void KioskProductDetailController::removeMod(qint64 modifierId)
{
    QList<ModifiersObject> &chosen = m_product.selectedModifiers;
    const auto it = std::find_if(chosen.begin(), chosen.end(), [modifierId](const ModifiersObject &m) { return m.id == modifierId; });
    if (it == chosen.end()) return;
    if (it->selectedCount == 1) {
        chosen.removeIf([modifierId](const ModifiersObject &m) { return m.id == modifierId; });
    } else {
        it->selectedCount -= 1;
    }
    notifyChanged();
}

qint64 KioskProductDetailController::getModCount(const ProductObject &product, const ModifiersObject &modifier)
{
    for (const ModifiersObject &m : product.selectedModifiers)
        if (m.id == modifier.id) return m.selectedCount;
    return 0;
}

QCoro::Task<void> KioskProductDetailController::plus()
{
    if (m_ask.comboSlot && m_product.selectedCount + m_ask.comboSlot->chosenUnits >= m_ask.comboSlot->max) {
        co_await utils::alertAlert(KioskTexts::maximumProductReached);
        co_return;
    }
    m_product.selectedCount += 1;
    const qint64 q = m_product.selectedCount;
    // Each per-unit choice follows the quantity, truncating.
    for (ModifiersObject &m : m_product.selectedModifiers) m.selectedCount += m.selectedCount / (q - 1);
    notifyChanged();
}

void KioskProductDetailController::minus()
{
    if (m_product.selectedCount <= 1) return;
    m_product.selectedCount -= 1;
    const qint64 q = m_product.selectedCount;
    for (ModifiersObject &m : m_product.selectedModifiers) m.selectedCount -= m.selectedCount / (q + 1);
    notifyChanged();
}

void KioskProductDetailController::selectSize(qint64 sizeId)
{
    const auto it = std::find_if(m_sizes.begin(), m_sizes.end(), [sizeId](const SizesObject &s) { return s.id == sizeId; });
    if (it == m_sizes.end()) return;
    m_product.selectedSize = *it;
    m_product.selectedModifiers.clear();
    loadModifiers(true);
}

void KioskProductDetailController::toggleGroup(qint64 modicatId)
{
    for (ModifierGroup &g : m_groups)
        if (g.category.modicatId == modicatId) g.category.isExpanded = g.category.isExpanded == 1 ? 0 : 1;
    notifyChanged();
}

void KioskProductDetailController::customise()
{
    m_customiseOpened = true;
    for (ModifierGroup &g : m_groups) g.category.isExpanded = 0;
    notifyChanged();
}

bool KioskProductDetailController::customiseShown() const
{
    return Pref::getPrefBoolDef(QStringLiteral("CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS"), false) && !m_customiseOpened;
}

bool KioskProductDetailController::groupsShown() const
{
    return !Pref::getPrefBoolDef(QStringLiteral("CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS"), false) || m_customiseOpened;
}

bool KioskProductDetailController::groupShown(const ModifierGroup &group) const
{
    if (isComboSlot() && group.category.modifierscategoriesName.toLower().contains(QStringLiteral("combo"))) return false;
    return group.category.hideOnline != 1;
}

bool KioskProductDetailController::rowsShown(const ModifierGroup &group) const
{
    return group.category.isExpanded == 1 || (group.category.isMandatory == 1 && !m_validatedOnce);
}

bool KioskProductDetailController::modifierShown(const ModifiersObject &modifier) const
{
    if (!m_product.selectedSize || !m_product.selectedSize->sizeName.toLower().contains(QStringLiteral("small"))) return true;
    const QString name = modifier.modifiersName.toLower();
    return !name.contains(QStringLiteral("gluten")) && !name.contains(QStringLiteral("thin"));
}

QString KioskProductDetailController::headerText(const ModifierGroup &group) const
{
    const QString name = group.category.modifierscategoriesName;
    QString text = name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1).toLower();
    const auto &min = group.category.minModifier;
    const auto &max = group.category.maxModifier;
    if (min || max) {
        text += QStringLiteral(" (");
        if (min) text += QStringLiteral(" min: ") + QString::number(*min * quantity());
        if (max) text += QStringLiteral(" max: ") + QString::number(*max * quantity());
        text += QStringLiteral(" )");
    }
    return text;
}

double KioskProductDetailController::unitPrice() const
{
    return m_product.selectedSize ? m_product.selectedSize->sizeAmount : m_product.salePrice;
}

QString KioskProductDetailController::priceText() const
{
    return Config::currency() + QLatin1Char(' ') + utils::fixed2(unitPrice() * double(quantity()));
}

double KioskProductDetailController::total() const
{
    double sum = unitPrice() * double(quantity());
    // The counts already cover every unit of the product.
    for (const ModifiersObject &m : m_product.selectedModifiers) sum += m.price.value_or(0.0) * double(m.selectedCount);
    return sum;
}

QString KioskProductDetailController::totalText() const { return Config::currency() + utils::fixed2(total()); }

QString KioskProductDetailController::addButtonText() const
{
    return m_ask.isEdit ? KioskTexts::updateOrder : KioskTexts::addToOrder;
}

QCoro::Task<void> KioskProductDetailController::add()
{
    // One flow at a time: a second press while a dialog of the first is up does nothing.
    if (m_adding || m_closed) co_return;
    m_adding = true;
    const Alive alive = this->alive();
    const bool passed = co_await modifierValidation();
    if (!alive) co_return;
    if (!passed) {
        m_adding = false;
        co_return;
    }
    co_await suggestedProducts();
    if (!alive) co_return;
    ProductDiscountGrouping result = co_await loyaltyProduct();
    if (!alive) co_return;
    m_adding = false;
    close(std::move(result));
}

QCoro::Task<bool> KioskProductDetailController::modifierValidation()
{
    const Alive alive = this->alive();
    const qint64 q = quantity();
    for (ModifierGroup &g : m_groups) {
        const ModifierCategoryObject &c = g.category;
        if (c.isMandatory == 0 || !c.minModifier || !c.maxModifier) continue;
        const qint64 sum = groupUnits(m_product, c.modicatId);
        QString message;
        if (sum > *c.maxModifier * q) {
            message = c.modifierscategoriesName + KioskTexts::exceedsMaximum + QString::number(*c.maxModifier * q);
        } else if (sum < *c.minModifier * q) {
            message = KioskTexts::selectAtLeast + QString::number(*c.minModifier * q) + KioskTexts::from
                + c.modifierscategoriesName + QStringLiteral("  ");
        }
        if (!message.isEmpty()) {
            co_await AlertBox::showAlert(DisplayText(message), DisplayText(KioskTexts::alertTitle, 25, QColor(), true),
                Qt::white);
            co_return false;
        }
        g.category.isExpanded = 0;
        m_validatedOnce = true;
        notifyChanged();
    }
    if (!alive) co_return false;
    co_return true;
}

QCoro::Task<void> KioskProductDetailController::suggestedProducts()
{
    if (!m_ask.onSuggestionsChosen) co_return;
    QList<OrderModel> offered;
    for (const OrderModel &line : m_suggestions)
        if (!m_ask.mealProducts.contains(line.menu.id)) offered.append(line);
    if (offered.isEmpty()) co_return;
    const Alive alive = this->alive();
    const SuggestionAsk ask{.lines = std::move(offered)};
    const std::optional<QList<OrderModel>> kept = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !kept || kept->isEmpty()) co_return;
    if (m_ask.onSuggestionsChosen) m_ask.onSuggestionsChosen(*kept);
}

QCoro::Task<ProductDiscountGrouping> KioskProductDetailController::loyaltyProduct()
{
    ProductDiscountGrouping none{.product = m_product};
    if (!m_ask.customer || m_product.isLoyaltyProduct.value_or(0) != 1 || !m_db) co_return none;
    const std::optional<WalletPoint> rule = m_db->menu().getWalletPoints(m_ask.orderType);
    if (!rule) co_return none;
    const LoyaltyController *loyalty = Get::find<LoyaltyController>();
    const qint64 available = m_ask.customer->customerWalletPoints.value_or(0) - (loyalty ? loyalty->consumed() : 0);
    if (available < rule->minConsumablePoints.value_or(0)) co_return none;
    const qint64 maximum = rule->maximumConsumablePoints.value_or(0);
    const qint64 usable = available >= maximum ? maximum : available;
    const qint64 ratio = rule->ratioPoints.value_or(1);
    // A ratio of 0 or below values no point (it would make every product free).
    if (ratio <= 0) co_return none;
    const qint64 value = qint64(std::floor(double(usable) / double(ratio)));
    // "Below" in whole cents, and the points needed from the cents too.
    const qint64 totalCents = Money::toCents(total());
    if (!(totalCents < value * 100)) co_return none;
    const qint64 needed = qint64(std::floor(double(totalCents) * double(ratio) / 100.0));

    const Alive alive = this->alive();
    const PointsOfferAsk ask{.usablePoints = usable, .pointsNeeded = needed};
    const std::optional<bool> go = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !go.value_or(false)) co_return none;
    if (auto *counter = Get::find<LoyaltyController>()) counter->loyaltyConsumed(needed);
    co_return ProductDiscountGrouping{
        .product = m_product, .rateOfDiscount = 100.0, .typeOfWalletDiscount = 1, .walletPointsConsumed = needed};
}

void KioskProductDetailController::cancel() { close(std::nullopt); }

void KioskProductDetailController::close(std::optional<ProductDiscountGrouping> result)
{
    if (m_closed) return;
    m_closed = true;
    if (onClose) onClose(std::move(result));
}
