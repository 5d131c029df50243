#include "cart/ComboSelectionState.h"

#include "cart/CartTexts.h"
#include "cart/combo_helper.h"
#include "shell/Pref.h"

#include <QDebug>

ComboSelectionState::ComboSelectionState(CatalogPort &catalog, OnSelect onSelect, OnEdit onEdit, QObject *parent)
    : ScreenController(parent), showImages(Pref::getPrefBool(CartSettings::showImages)), m_catalog(catalog),
      m_onSelect(std::move(onSelect)), m_onEdit(std::move(onEdit))
{
}

QCoro::Task<void> ComboSelectionState::open()
{
    const auto live = alive();
    std::vector<ComboCategoryGroupingObject> active;
    try {
        active = co_await m_catalog.getComboCategoryGrouping();
    } catch (const std::exception &e) {
        qWarning().noquote() << "combo groupings not readable:" << e.what();
    }
    if (!live) co_return;
    std::optional<qint64> first;
    for (const ComboCategoryGroupingObject &g : active)
        if (g.isAVailable()) {
            first = g.id;
            break;
        }
    try {
        combos = m_catalog.getComboCoreFilteredWithCategory(searchController, first);
    } catch (const std::exception &e) {
        qWarning().noquote() << "combos not readable:" << e.what();
    }
    notifyChanged();
    co_await readGroupings();
}

QCoro::Task<void> ComboSelectionState::readGroupings()
{
    const auto live = alive();
    std::vector<ComboCategoryGroupingObject> all;
    try {
        all = co_await m_catalog.allComboCategoryGroupingAll();
    } catch (const std::exception &e) {
        qWarning().noquote() << "combo groupings not readable:" << e.what();
    }
    if (!live) co_return;
    groupings = std::move(all);
    notifyChanged();
}

void ComboSelectionState::filter(std::optional<qint64> groupingId)
{
    try {
        combos = m_catalog.getComboCoreFilteredWithCategory(searchController, groupingId);
    } catch (const std::exception &e) {
        qWarning().noquote() << "combos not readable:" << e.what();
        combos.clear();
    }
    notifyChanged();
}

void ComboSelectionState::setSearch(const QString &text)
{
    searchController = text;
    filter(selectedGroupingId);
}

void ComboSelectionState::tapChip(const ComboCategoryGroupingObject &grouping)
{
    if (!grouping.isAVailable()) return;
    selectedGroupingId = grouping.id;
    filter(selectedGroupingId);
}

ComboSelectionState::Pick ComboSelectionState::quickPick(const ComboObject &combo)
{
    Pick pick;
    for (const ComboGroupObject &group : m_catalog.getComboGroupbyComboId(combo.comboId)) {
        ProductQuantities choices;
        for (const ComboGroupProductObject &p : m_catalog.groupProductCategoryObjects(group.id))
            if (p.isDefault == 1) choices.insert(p.productId, group.min);
        // Once per product: the builder counts extras per unit, the quick pick does not.
        for (const auto &[productId, quantity] : choices) {
            const std::optional<ComboGroupProductObject> row = m_catalog.getComboGroupProduct(productId, group.id);
            const double extra = row ? row->extraPricee.value_or(0) : 0;
            if (extra != 0 && quantity != 0) pick.extra += extra;
        }
        pick.chosen.addAll(choices);
    }
    return pick;
}

void ComboSelectionState::tapCombo(const ComboObject &combo)
{
    if (!combo.isAVailable()) return;
    Lines lines;
    try {
        const Pick pick = quickPick(combo);
        lines = combo_helper::loadComboHelper(pick.chosen, combo, pick.extra, m_catalog);
    } catch (const std::exception &e) {
        qWarning().noquote() << "combo" << combo.comboId << "not picked:" << e.what();
        return;
    }
    if (m_onSelect) m_onSelect(std::move(lines));
}

void ComboSelectionState::editCombo(const ComboObject &combo)
{
    if (m_onEdit) m_onEdit(combo);
}
