#include "tables/ui/TablePickerDialogs.h"

#include "tables/ui/SeatCount.h"
#include "tables/ui/TableSelector.h"

QCoro::Task<std::optional<qint64>> TablePickerDialogs::pickTable()
{
    const std::optional<TableDataModel> table = co_await TableSelector::pick(nullptr, false);
    if (!table) co_return std::nullopt;
    co_return table->table.id;
}

QCoro::Task<std::optional<qint64>> TablePickerDialogs::askGuestCount() { co_return co_await SeatCount::ask(nullptr); }
