#pragma once
// The table picker: the shown floor's tables in the table grid, "Close" at the
// top right and the floor control at the bottom left. A tap on an active table
// closes it with that table. Names: "tableSelector", "tableSelector.close",
// "tableSelector.floor", "tableSelector.chip.<floor id>".
#include "data/TableDataModel.h"
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QHBoxLayout;
class TableGrid;
class TableSelectorController;
class TouchButton;

class TableSelector : public DialogCard {
    Q_OBJECT
public:
    explicit TableSelector(std::function<void(const TableDataModel &)> onPick, QWidget *parent = nullptr);
    TableSelectorController *controller() const { return m_controller; }

    // Opens the picker over `context`'s navigator (the window's when none);
    // `dismissible`: a tap beside it closes it with nothing.
    static QCoro::Task<std::optional<TableDataModel>> pick(QWidget *context, bool dismissible = true);

    // The floor button: the floor chooser, and the floor chosen remembered.
    QCoro::Task<void> selectGroup();

    QSize sizeHint() const override;

private:
    void refresh();
    void rebuildFloors();

    TableSelectorController *m_controller = nullptr;
    TouchButton *m_close = nullptr;
    TableGrid *m_grid = nullptr;
    QHBoxLayout *m_floors = nullptr;
    QList<QWidget *> m_floorWidgets;
};
