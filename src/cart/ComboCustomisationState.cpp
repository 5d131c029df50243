#include "cart/ComboCustomisationState.h"

#include "cart/CartPrompts.h"
#include "cart/CartTexts.h"
#include "shell/Pref.h"

#include <QDebug>
#include <algorithm>

ComboCustomisationState::ComboCustomisationState(CatalogPort &catalog, ComboObject builtCombo, OnResult onResult,
    std::optional<ComboChoices> edit, QObject *parent)
    : ScreenController(parent), combo(std::move(builtCombo)), selection(edit.value_or(ComboChoices())),
      showImages(Pref::getPrefBool(CartSettings::showImages)), m_catalog(catalog), m_onResult(std::move(onResult)),
      m_editing(edit.has_value())
{
}

void ComboCustomisationState::loadData()
{
    groups = m_catalog.getComboGroupbyComboId(combo.comboId);
    currentTab = 0;
    if (!m_editing) {
        const bool useDeleted = Pref::getPrefBoolDef(CartSettings::useDeleteComboItems, true);
        const std::vector<qint64> excluded = useDeleted ? std::vector<qint64>() : m_catalog.getExcludedProducts();
        for (const ComboGroupObject &g : groups) {
            ProductQuantities &m = selection[g.id];
            for (const ComboGroupProductObject &p : m_catalog.groupProductCategoryObjectsExcludeHidden(g.id)) {
                if (!useDeleted) {
                    const std::optional<ProductObject> product = m_catalog.productByIdSync(p.productId);
                    const bool hidden = product && product->isHidden.value_or(0) == 1;
                    if (hidden || std::find(excluded.begin(), excluded.end(), p.productId) != excluded.end()) continue;
                }
                if (p.isDefault != 1 || m.contains(p.productId)) continue;
                m.insert(p.productId, g.min);
            }
        }
    }
    notifyChanged();
}

std::vector<ComboGroupProductObject> ComboCustomisationState::groupProducts(qint64 groupId)
{
    selection[groupId];
    return m_catalog.groupProductCategoryObjectsExcludeHidden(groupId);
}

void ComboCustomisationState::selectTab(int index)
{
    if (index < 0 || index >= int(groups.size())) return;
    currentTab = index;
    notifyChanged();
}

std::optional<ComboGroupObject> ComboCustomisationState::group(qint64 groupId) const
{
    for (const ComboGroupObject &g : groups)
        if (g.id == groupId) return g;
    return std::nullopt;
}

void ComboCustomisationState::tapProduct(qint64 groupId, qint64 productId)
{
    ProductQuantities &m = selection[groupId];
    m.insert(productId, m.value(productId) + 1);
    trim(groupId);
}

void ComboCustomisationState::stepperChanged(qint64 groupId, qint64 productId, qint64 value)
{
    ProductQuantities &m = selection[groupId];
    if (value == 0) {
        m.remove(productId);
        notifyChanged();
        return;
    }
    if (value < 0) {
        if (m.contains(productId)) m.insert(productId, 0);
    } else {
        m.insert(productId, m.contains(productId) ? value : 1);
    }
    trim(groupId);
}

void ComboCustomisationState::trim(qint64 groupId)
{
    const std::optional<ComboGroupObject> g = group(groupId);
    ProductQuantities &m = selection[groupId];
    QList<qint64> units;
    for (const auto &[productId, quantity] : m) {
        // A product held at 0 stops the trim, as the other terminals do.
        if (quantity == 0) return;
        for (qint64 i = 0; i < quantity; ++i) units.append(productId);
    }
    const qint64 max = g ? std::max<qint64>(g->max, 0) : qint64(units.size());
    if (units.size() > max) {
        ProductQuantities kept;
        for (const qint64 productId : units.mid(units.size() - max)) kept.insert(productId, kept.value(productId) + 1);
        m = std::move(kept);
    }
    notifyChanged();
}

void ComboCustomisationState::close()
{
    if (m_onResult) m_onResult(std::nullopt);
}

QCoro::Task<void> ComboCustomisationState::productValidation()
{
    const auto live = alive();
    double extra = 0;
    const std::vector<ComboGroupObject> checked = groups;
    for (const ComboGroupObject &g : checked) {
        // A group with nothing chosen counts 0 and still meets its minimum.
        const ProductQuantities m = selection.value(g.id);
        qint64 total = 0;
        for (const auto &[productId, quantity] : m) {
            total += quantity;
            const std::optional<ComboGroupProductObject> row = m_catalog.getComboGroupProduct(productId, g.id);
            const double price = row ? row->extraPricee.value_or(0) : 0;
            if (price != 0 && quantity != 0) extra += price * double(quantity);
        }
        if (total >= g.min && total <= g.max) continue;

        const std::optional<ComboGroupObject> named = co_await m_catalog.getComboCategorybyCategoryId(g.id);
        if (!live) co_return;
        const QString name = named ? named->groupName : CartTexts::noGroupName;
        const QString text = total < g.min
            ? CartTexts::selectAtLeast + QString::number(g.min) + CartTexts::productsFrom + name + CartTexts::category
            : CartTexts::only + QString::number(g.max) + CartTexts::productsFrom + name + CartTexts::category;
        CartPrompts::showSnackBar(text, CartTexts::alertTitle);
        co_return;
    }
    ComboResult result;
    for (const auto &[groupId, m] : selection) result.returnMap.addAll(m);
    result.extra = extra;
    result.edit = selection;
    if (m_onResult) m_onResult(std::move(result));
}
