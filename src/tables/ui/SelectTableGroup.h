#pragma once
// The floor chooser: one row per floor with a thin divider under it; a tap
// closes it with that floor, a tap beside it with none. Names:
// "selectTableGroup", its rows "selectTableGroup.floor.<floor id>".
#include "shell/ui/DialogCard.h"
#include "store/TableGroupObject.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

class SelectTableGroup : public DialogCard {
    Q_OBJECT
public:
    explicit SelectTableGroup(const std::vector<TableGroupObject> &floors, QWidget *parent = nullptr);

    // Opens over `context`'s navigator; the floor tapped.
    static QCoro::Task<std::optional<TableGroupObject>> choose(QWidget *context, std::vector<TableGroupObject> floors);

protected:
    void showEvent(QShowEvent *event) override;
};
