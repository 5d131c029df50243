#pragma once
// The combo list of the till's catalogue area without its widgets: the
// groupings as chips, the search text, the combos shown, and the quick pick
// that adds a combo at once with its default choices.
#include "data/CatalogPort.h"
#include "sales/ComboChoices.h"
#include "shell/ScreenController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ComboSelectionState : public ScreenController {
    Q_OBJECT
public:
    using Lines = QList<std::shared_ptr<OrderModel>>;
    using OnSelect = std::function<void(Lines)>;
    using OnEdit = std::function<void(ComboObject)>;

    // `onSelect` takes the lines of a quick pick, `onEdit` the combo to set up.
    ComboSelectionState(CatalogPort &catalog, OnSelect onSelect, OnEdit onEdit, QObject *parent = nullptr);

    QString searchController;
    std::vector<ComboObject> combos;
    std::optional<qint64> selectedGroupingId;  // the chip last tapped
    // Every grouping not deleted and not excluded, for the chips; none until read.
    std::optional<std::vector<ComboCategoryGroupingObject>> groupings;
    const bool showImages;

    // Right after the list is first drawn: the combos of the first available
    // active grouping, with no chip marked.
    QCoro::Task<void> open();
    // The chips, as each redraw reads them.
    QCoro::Task<void> readGroupings();
    void setSearch(const QString &text);
    // An unavailable grouping's chip ignores the tap.
    void tapChip(const ComboCategoryGroupingObject &grouping);
    // A tap on a tile: the quick pick, handed to onSelect. An unavailable
    // combo, or a pick that fails, adds nothing.
    void tapCombo(const ComboObject &combo);
    // A long press or the tile's edit icon, available or not.
    void editCombo(const ComboObject &combo);

    // The default choices: per group, its default products at the group's
    // minimum, joined in group order; each chosen product's extra price once.
    struct Pick {
        ProductQuantities chosen;
        double extra = 0.0;
    };
    Pick quickPick(const ComboObject &combo);

private:
    void filter(std::optional<qint64> groupingId);

    CatalogPort &m_catalog;
    OnSelect m_onSelect;
    OnEdit m_onEdit;
};
