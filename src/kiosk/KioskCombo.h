#pragma once
// What a kiosk combo is built of while the customer chooses: one group of
// the combo with its chosen entries, and the upgrade dialog's answer.
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ProductObject.h"

#include <QList>
#include <QMetaType>
#include <optional>

// One choice group of a combo. An entry's working quantity (selectedCount) is
// the units it gives; one product may stand in several entries when it was
// configured on the product page more than once.
struct ComboGroupCart {
    ComboGroupObject comboGroupObject;
    QList<ProductObject> products;

    // The group's units: the entries' working quantities summed.
    qint64 total() const
    {
        qint64 sum = 0;
        for (const ProductObject &p : products) sum += p.selectedCount;
        return sum;
    }
};

// The combo upgrade dialog's choice: what the combo builder returned (none
// when it was left without a result) and the combo as read from the store.
struct ComboBundleResult {
    std::optional<QList<ComboGroupCart>> comboGroups;
    ComboObject combo;
};
