#pragma once
// The kiosk menu's live search over the catalogue the menu loaded: the
// combos whose name holds the text, then the products whose name holds it
// and whose category the kiosk lists, both ignoring case as the store does
// (Unicode case folding). The same rows as the store's product search and
// combo query, without a store read per keystroke.
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ProductObject.h"

#include <QSet>
#include <QString>
#include <vector>

class KioskMenuSearch {
public:
    struct Results {
        std::vector<const ComboObject *> combos;
        std::vector<const ProductObject *> products;
        bool empty() const { return combos.empty() && products.empty(); }
    };

    KioskMenuSearch() = default;
    // The lists must outlive the search and stay unchanged (the menu keeps
    // them for its life). Products come in the order the results keep.
    KioskMenuSearch(const std::vector<ProductObject> &products, const std::vector<CategoryObject> &categories,
        const std::vector<ComboObject> &combos);

    // Text that is blank after trimming finds no combo; the product match
    // takes the text as it is.
    Results search(const QString &text) const;

private:
    struct Folded {
        QString name;
        const void *row;
    };
    std::vector<Folded> m_combos;
    std::vector<Folded> m_products;
};
