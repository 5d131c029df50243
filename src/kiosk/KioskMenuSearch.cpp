#include "kiosk/KioskMenuSearch.h"

KioskMenuSearch::KioskMenuSearch(const std::vector<ProductObject> &products,
    const std::vector<CategoryObject> &categories, const std::vector<ComboObject> &combos)
{
    // Folded once here, so a keystroke only compares.
    QSet<qint64> listed;
    for (const CategoryObject &c : categories) listed.insert(c.catId);
    m_products.reserve(products.size());
    for (const ProductObject &p : products)
        if (p.categoryId && listed.contains(*p.categoryId)) m_products.push_back({p.name.toCaseFolded(), &p});
    m_combos.reserve(combos.size());
    for (const ComboObject &c : combos) m_combos.push_back({c.comboName.toCaseFolded(), &c});
}

KioskMenuSearch::Results KioskMenuSearch::search(const QString &text) const
{
    Results out;
    const QString needle = text.toCaseFolded();
    if (!text.trimmed().isEmpty()) {
        const QString comboNeedle = text.trimmed().toCaseFolded();
        for (const Folded &f : m_combos)
            if (f.name.contains(comboNeedle)) out.combos.push_back(static_cast<const ComboObject *>(f.row));
    }
    for (const Folded &f : m_products)
        if (f.name.contains(needle)) out.products.push_back(static_cast<const ProductObject *>(f.row));
    return out;
}
