#pragma once
// The combo builder without its widgets: one tab per choice group of the
// combo, the products chosen in each with their quantities, each group's
// minimum and maximum, and the result handed to the till.
//
// The builder works on its own copy of the choices it is given: an edit that
// is closed leaves the choices recorded on the cart's combo lines as they were.
#include "data/CatalogPort.h"
#include "sales/ComboChoices.h"
#include "shell/ScreenController.h"

#include <functional>
#include <optional>
#include <vector>

// What "Add" hands over: {"returnMap", "extra", "edit"}.
struct ComboResult {
    ProductQuantities returnMap;  // every group's choices joined, in group order
    double extra = 0.0;           // the extra prices of the choices, per unit
    ComboChoices edit;            // the choices per group
};

class ComboCustomisationState : public ScreenController {
    Q_OBJECT
public:
    // Given the result, or none when the builder is closed.
    using OnResult = std::function<void(std::optional<ComboResult>)>;

    ComboCustomisationState(CatalogPort &catalog, ComboObject combo, OnResult onResult,
        std::optional<ComboChoices> edit = std::nullopt, QObject *parent = nullptr);

    const ComboObject combo;
    ComboChoices selection;
    std::vector<ComboGroupObject> groups;  // store order, one tab each
    int currentTab = 0;
    const bool showImages;

    // The groups, and for a new combo each group's default products at the
    // group's minimum; choices being edited are taken as they are.
    void loadData();
    // A group's products for its tab; the group gets an empty map when it has none.
    std::vector<ComboGroupProductObject> groupProducts(qint64 groupId);
    void selectTab(int index);

    // A tap on a product's tile: one more.
    void tapProduct(qint64 groupId, qint64 productId);
    // The tile's count stepper set to `value`.
    void stepperChanged(qint64 groupId, qint64 productId, qint64 value);
    // The close icon.
    void close();
    // "Add" or the done icon: every group's minimum and maximum, then the
    // result; a group out of bounds shows its snack bar instead.
    QCoro::Task<void> productValidation();

private:
    std::optional<ComboGroupObject> group(qint64 groupId) const;
    // Keeps the group within its maximum: the units that went in first give way.
    void trim(qint64 groupId);

    CatalogPort &m_catalog;
    OnResult m_onResult;
    const bool m_editing;
};
