#include "kiosk/KioskComboController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskComboLines.h"
#include "kiosk/KioskTexts.h"
#include "platform/Decimals.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/ChoiceAsks.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/dialogs.h"
#include "state/GlobalSetting.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcKioskCombo, "kovra.kiosk.combo")

namespace comboBuilderParts {
// A fresh record: nothing chosen.
ProductObject freshRecord(const ProductObject &stored)
{
    ProductObject p = stored;
    p.selectedCount = 0;
    p.selectedModifiers.clear();
    p.selectedSize.reset();
    return p;
}
const std::vector<ComboGroupProductObject> kNoEntries;
}  // namespace comboBuilderParts
using namespace comboBuilderParts;

KioskComboController::KioskComboController(ComboObject combo, bool update, QString orderType,
    std::optional<CustomerObject> customer, QObject *parent)
    : ScreenController(parent), m_combo(std::move(combo)), m_update(update), m_orderType(std::move(orderType)),
      m_customer(std::move(customer)), m_db(Get::find<DatabaseController>())
{
}

QCoro::Task<void> KioskComboController::loaddata()
{
    if (!m_db) {
        qCWarning(lcKioskCombo) << "the combo builder has no store";
        co_return;
    }
    m_groups.clear();
    for (const ComboGroupObject &g : m_db->menu().getComboGroupbyComboId(m_combo.comboId)) {
        m_groups.append(ComboGroupCart{g, {}});
        std::vector<ComboGroupProductObject> entries = m_db->menu().groupProductCategoryObjectsExcludeHidden(g.id);
        for (const ComboGroupProductObject &e : entries) product(e.productId);
        m_offered.insert(g.id, std::move(entries));
    }
    m_categories = m_db->menu().getAllCategory(false);
    m_index = 0;
    m_forward = 0;
    m_category.reset();
    notifyChanged();
    co_await checkForNext();
}

std::optional<ProductObject> KioskComboController::product(qint64 id)
{
    const auto found = m_products.constFind(id);
    if (found != m_products.constEnd()) return *found;
    std::optional<ProductObject> read = m_db ? m_db->menu().productByIdSync(id) : std::nullopt;
    m_products.insert(id, read);
    return read;
}

bool KioskComboController::hasModifiers(const ProductObject &p)
{
    const auto found = m_modifiers.constFind(p.id);
    if (found != m_modifiers.constEnd()) return *found;
    const bool has = m_db && !m_db->menu().getModifierGroups(p.categoryId.value_or(0), p.id, std::nullopt, true).empty();
    m_modifiers.insert(p.id, has);
    return has;
}

const std::vector<ComboGroupProductObject> &KioskComboController::offered(qint64 groupId) const
{
    const auto found = m_offered.constFind(groupId);
    return found == m_offered.constEnd() ? kNoEntries : *found;
}

double KioskComboController::extraPrice(qint64 groupId, qint64 productId) const
{
    // A product filled in by the automatic step may not be among the offered
    // entries: it adds nothing.
    for (const ComboGroupProductObject &e : offered(groupId))
        if (e.productId == productId) return e.extraPricee.value_or(0.0);
    return 0.0;
}

void KioskComboController::moveTo(int index, std::chrono::milliseconds time)
{
    m_index = index;
    // Every page change starts again with the first category.
    m_category.reset();
    notifyChanged();
    emit pageRequested(index, Timing::scaled(time));
}

QCoro::Task<void> KioskComboController::stepForward()
{
    const Alive alive = this->alive();
    ++m_forward;
    moveTo(m_index + 1, kStepMove);
    co_await Timing::sleep(kStepMove, this);
    if (!alive) co_return;
}

void KioskComboController::finish(std::optional<QList<ComboGroupCart>> result)
{
    if (m_finished) return;
    m_finished = true;
    m_result = std::move(result);
    emit finished();
}

QCoro::Task<void> KioskComboController::checkForNext()
{
    if (!m_db) co_return;
    const Alive alive = this->alive();
    m_stepping = true;
    while (!m_finished && m_index >= 0 && m_index < int(m_groups.size())) {
        const ComboGroupObject group = m_groups[m_index].comboGroupObject;
        const bool last = isLast(m_index);
        if (group.min > 0) {
            const std::vector<ComboGroupProductObject> entries = m_db->menu().groupProductCategoryObjects(group.id);
            if (entries.empty()) break;
            const std::optional<ProductObject> first = product(entries.front().productId);
            if (!first) break;
            if (entries.size() != 1 || hasModifiers(*first)) break;
            ProductObject only = freshRecord(*first);
            if (only.is_inactive.value_or(0) != 1) only.selectedCount = group.max;
            if (only.isHidden.value_or(0) == 0) m_groups[m_index].products.append(only);
            const qint64 total = m_groups[m_index].total();
            co_await stepForward();
            if (!alive) co_return;
            if (last) {
                m_stepping = false;
                if (total == group.min) co_await addToCartDialog();
                co_return;
            }
            continue;
        }
        const ComboQuestionAsk ask{.title = QStringLiteral("."),
            .message = KioskTexts::addOptional + group.groupName.toLower() + KioskTexts::forExtraCost};
        const std::optional<bool> yes = co_await DialogHost::current().ask(ask, DialogPlace(this));
        if (!alive) co_return;
        if (yes.value_or(false)) break;
        co_await stepForward();
        if (!alive) co_return;
        if (last) {
            // Passed over at the end: the groups as they stand, unchecked.
            finish(m_groups);
            co_return;
        }
    }
    if (alive) m_stepping = false;
}

QCoro::Task<void> KioskComboController::tapProduct(qint64 productId)
{
    if (m_stepping || m_finished || m_index < 0 || m_index >= int(m_groups.size())) co_return;
    const std::optional<ProductObject> stored = product(productId);
    if (!stored || stored->is_inactive.value_or(0) != 0) co_return;
    const Alive alive = this->alive();
    const int index = m_index;
    ProductObject chosen = freshRecord(*stored);
    if (hasModifiers(chosen)) {
        if (m_update || !UiUtil::checkPrefForGlobalSetting()) {
            const ComboSlotProductAsk ask{.product = chosen, .group = m_groups[index], .orderType = m_orderType,
                .customer = m_customer};
            std::optional<ProductObject> configured = co_await DialogHost::current().ask(ask, DialogPlace(this));
            if (!alive || !configured || m_finished || index >= int(m_groups.size())) co_return;
            chosen = std::move(*configured);
        }
        if (chosen.selectedCount == 0) chosen.selectedCount = 1;
        ComboGroupCart &group = m_groups[index];
        if (group.total() + chosen.selectedCount > group.comboGroupObject.max) {
            co_await utils::alertAlert(KioskTexts::maximumForGroup);
            co_return;
        }
        group.products.append(std::move(chosen));
    } else {
        ComboGroupCart &group = m_groups[index];
        const auto held = std::find_if(group.products.begin(), group.products.end(),
            [&](const ProductObject &p) { return p.id == productId; });
        if (held != group.products.end()) {
            ++held->selectedCount;
        } else {
            chosen.selectedCount = 1;
            group.products.append(std::move(chosen));
        }
    }
    ComboGroupCart &group = m_groups[index];
    const qint64 units = group.total();
    const qint64 min = group.comboGroupObject.min;
    // The oldest units give way to keep the maximum.
    trim(group);
    notifyChanged();
    if (units == min && !isLast(index)) {
        co_await stepForward();
        if (!alive) co_return;
        co_await checkForNext();
        co_return;
    }
    if (isLast(index) && units == min) co_await addToCartDialog();
}

void KioskComboController::trim(ComboGroupCart &group)
{
    while (!group.products.isEmpty() && group.total() > group.comboGroupObject.max) {
        ProductObject &first = group.products.first();
        if (--first.selectedCount <= 0) group.products.removeFirst();
    }
}

void KioskComboController::removeProduct(qint64 productId)
{
    if (m_index < 0 || m_index >= int(m_groups.size())) return;
    QList<ProductObject> &products = m_groups[m_index].products;
    const auto first = std::find_if(products.begin(), products.end(),
        [&](const ProductObject &p) { return p.id == productId; });
    if (first == products.end()) return;
    if (--first->selectedCount <= 0)
        products.removeIf([&](const ProductObject &p) { return p.id == productId; });
    notifyChanged();
}

void KioskComboController::tapTab(int index)
{
    if (index < 0 || index >= int(m_groups.size()) || index > m_forward) return;
    moveTo(index, kJumpMove);
}

QCoro::Task<void> KioskComboController::cartValidation()
{
    if (m_finished) co_return;
    for (int i = 0; i < int(m_groups.size()); ++i) {
        const ComboGroupCart &g = m_groups[i];
        if (g.total() >= g.comboGroupObject.min) continue;
        const Alive alive = this->alive();
        const ChoiceAsk ask{.title = QString(),
            .message = g.comboGroupObject.groupName + KioskTexts::needAMinimumOf + QString::number(g.comboGroupObject.min)
                + KioskTexts::products,
            .buttons = {KioskTexts::close}};
        moveTo(i, kJumpMove);
        co_await DialogHost::current().ask(ask, DialogPlace(this));
        if (!alive) co_return;
        co_return;
    }
    finish(m_groups);
}

QCoro::Task<void> KioskComboController::addToCartDialog()
{
    const Alive alive = this->alive();
    const ComboQuestionAsk ask{.title = QString(), .message = KioskTexts::completeSelection};
    const std::optional<bool> yes = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!alive || !yes.value_or(false)) co_return;
    co_await cartValidation();
}

void KioskComboController::cancel() { finish(std::nullopt); }

std::vector<CategoryObject> KioskComboController::categoriesOf(int index) const
{
    if (index < 0 || index >= int(m_groups.size())) return {};
    QList<qint64> held;
    for (const ComboGroupProductObject &e : offered(m_groups[index].comboGroupObject.id)) {
        const auto p = m_products.constFind(e.productId);
        if (p != m_products.constEnd() && *p && (*p)->categoryId) held.append(*(*p)->categoryId);
    }
    std::vector<CategoryObject> out;
    for (const CategoryObject &c : m_categories)
        if (held.contains(c.catId)) out.push_back(c);
    // One category, or none the kiosk lists: no row, every product shows.
    if (out.size() < 2) out.clear();
    return out;
}

std::optional<qint64> KioskComboController::selectedCategory(int index) const
{
    const std::vector<CategoryObject> row = categoriesOf(index);
    if (row.empty()) return std::nullopt;
    if (index == m_index && m_category) return m_category;
    return row.front().catId;
}

void KioskComboController::selectCategory(qint64 catId)
{
    m_category = catId;
    notifyChanged();
}

QString KioskComboController::heading(int index) const
{
    if (index < 0 || index >= int(m_groups.size())) return QString();
    const ComboGroupCart &g = m_groups[index];
    const qint64 total = g.total();
    const qint64 min = g.comboGroupObject.min;
    if (total >= 1 && total <= min) return QString::number(min - total) + KioskTexts::remainingToSelect;
    return KioskTexts::chooseYourChoiceOf + QString::number(min) + QLatin1Char(' ') + g.comboGroupObject.groupName
        + KioskTexts::options;
}

std::vector<KioskComboController::Tile> KioskComboController::tilesOf(int index) const
{
    std::vector<Tile> out;
    if (index < 0 || index >= int(m_groups.size())) return out;
    const ComboGroupCart &g = m_groups[index];
    const std::optional<qint64> category = selectedCategory(index);
    for (const ComboGroupProductObject &e : offered(g.comboGroupObject.id)) {
        const auto p = m_products.constFind(e.productId);
        if (p == m_products.constEnd() || !*p) continue;
        if (category && (*p)->categoryId != category) continue;
        Tile t;
        t.product = **p;
        t.extraPrice = e.extraPricee.value_or(0.0);
        for (const ProductObject &chosen : g.products)
            if (chosen.id == e.productId) t.chosenUnits += chosen.selectedCount;
        t.soldOut = (*p)->is_inactive.value_or(0) != 0;
        out.push_back(std::move(t));
    }
    return out;
}

double KioskComboController::getComboPrice() const
{
    // The chosen add-ons count as the cart will charge them: the customer
    // sees the meal's price before it goes in.
    double price = m_combo.comboPrice;
    for (const ComboGroupCart &g : m_groups)
        for (const ProductObject &p : g.products) {
            price += double(p.selectedCount) * extraPrice(g.comboGroupObject.id, p.id);
            for (const ModifierModel &m : KioskComboLines::modifiers(p)) price += m.price * double(m.quantity);
        }
    return price;
}

QString KioskComboController::priceText() const
{
    return Config::currency() + QLatin1Char(' ') + utils::shortestDecimal(getComboPrice());
}

QString KioskComboController::displayName(const QString &name)
{
    QString lower = name.toLower();
    if (!lower.isEmpty()) lower[0] = lower[0].toUpper();
    return lower;
}
