#pragma once
// The state of the table picker, the table move/merge dialog and the guest
// keypad, without their widgets: the dialogs render these and forward taps.
#include "data/TableDataModel.h"
#include "shell/ScreenController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class TableController;

namespace TableFloors {
// "LAST_SELECTED_TABLE" holds a floor id in decimal; an empty, unknown or
// unreadable value gives the first floor. None when there are no floors.
std::optional<TableGroupObject> lastSelectedFloor(const std::vector<TableGroupObject> &floors);
// Only the floor choosers remember a floor; the chips never do.
void rememberFloor(qint64 floorId);
}  // namespace TableFloors

// The table picker: always opens on the first floor.
class TableSelectorController : public ScreenController {
    Q_OBJECT
public:
    explicit TableSelectorController(QObject *parent = nullptr);

    // Reads the floors and loads the first one. With "DONT_SHOW_TABLES" on and
    // a table on that floor, its first table: the picker closes at once with it.
    QCoro::Task<std::optional<TableDataModel>> open();

    const std::vector<TableGroupObject> &floors() const { return m_floors; }
    std::optional<qint64> shownFloor() const { return m_shown; }
    // The floor button's text: the shown floor's name, "floor" when none.
    QString floorLabel() const;
    // "ShowFloorButtons": a chip per floor in place of the floor button.
    bool showsFloorChips() const;
    // "DynamicTableView" and "TABLE_COLUMNS" for the grid.
    bool freeLayout() const;
    QString columns() const;

    // A tapped table closes the picker with it; an inactive one does not.
    bool accepts(const TableDataModel &table) const { return table.table.isActive(); }
    // A chip shows its floor and remembers nothing.
    void chooseChip(qint64 floorId);
    // TableSelector.selectGroup's answer: shows the floor and remembers it.
    void selectGroup(const TableGroupObject &floor);

private:
    void show(qint64 floorId);
    std::vector<TableGroupObject> m_floors;
    std::optional<qint64> m_shown;
};

// "Table Move/Merge": the ticket's table and guest count, and the action.
class TableDialogController : public ScreenController {
    Q_OBJECT
public:
    TableDialogController(std::optional<qint64> tableId, std::optional<qint64> guest, bool mergeOffered,
        QObject *parent = nullptr);

    // Reads every live table; until then the dialog shows neither the table box nor the seats.
    QCoro::Task<void> load();
    bool isLoaded() const { return m_loaded; }

    // The chosen table's seat count, 1 when that table is not loaded.
    qint64 getGuestCount() const;
    std::optional<qint64> chosenTableId() const { return m_tableId; }
    std::optional<qint64> chosenGuest() const { return m_guest; }
    // "Select Table" until a table was picked here.
    QString tableBoxText() const;

    void pick(const TableDataModel &table);
    void chooseGuest(qint64 guests);
    bool showsMove() const;
    bool showsMerge() const;
    // {"tableId", "guest" (null when none), "action": "update" or "merge"}.
    nlohmann::ordered_json result(const QString &action) const;

private:
    std::vector<TableModelObject> m_tables;
    std::optional<qint64> m_tableId;
    std::optional<qint64> m_guest;
    std::optional<TableDataModel> m_picked;
    bool m_mergeOffered;
    bool m_loaded = false;
};

// The guest keypad.
class SeatCountController : public ScreenController {
    Q_OBJECT
public:
    using ScreenController::ScreenController;
    const QString &text() const { return m_text; }
    void setTextFieldValue(const QString &digit);
    void clear();
    // The typed number; empty, unreadable or too long for an integer gives 1.
    qint64 count() const;

private:
    QString m_text;
};
