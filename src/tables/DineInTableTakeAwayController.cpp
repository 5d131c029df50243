#include "tables/DineInTableTakeAwayController.h"

#include "shell/Pref.h"
#include "shell/dialogs.h"

const QList<DineInTableTakeAwayController::Row> &DineInTableTakeAwayController::rows()
{
    using C = Control;
    // The stored keys are "enable" switches; the titles say "Disable".
    static const QList<Row> table{
        {1, QStringLiteral("No: of Tables buttons in a Single Row"), QStringLiteral("TABLE_COLUMNS"), C::Columns, false},
        {2, QStringLiteral("Disable TABLE LAYOUT in Home Screen"), QStringLiteral("ENABLE_TABLE"), C::Inverted, true},
        {3, QStringLiteral("Disable BAR in Home Screen"), QStringLiteral("ENABLE_BAR"), C::Inverted, true},
        {4, QStringLiteral("Disable DELIVERY in Home Screen"), QStringLiteral("ENABLE_DELIVERY"), C::Inverted, true},
        {5, QStringLiteral("Disable TAKEOUT in Home Screen"), QStringLiteral("ENABLE_TAKEOUT"), C::Inverted, true},
        {6, QStringLiteral("Disable PICKUP in Home Screen"), QStringLiteral("ENABLE_PICKUP"), C::Inverted, false},
        // Read on as unset here, off by the table plan: until touched the two disagree.
        {7, QStringLiteral("Select Tables from Order Screen"), QStringLiteral("alt_table_option"), C::Plain, true},
        {8, QStringLiteral("Hide Dine In Button From OrderType Pop up in Order Screen"), QStringLiteral("hide_dine_in_from_home"), C::Plain, false},
        {9, QStringLiteral("Automatically Select First Table Name in Dine In Orders"), QStringLiteral("DONT_SHOW_TABLES"), C::Plain, false},
        {10, QStringLiteral("Dynamic Table View"), QStringLiteral("DynamicTableView"), C::Plain, false},
        {11, QStringLiteral("Show Floor names in Table Screen"), QStringLiteral("ShowFloorButtons"), C::Plain, false},
    };
    return table;
}

QStringList DineInTableTakeAwayController::columnChoices()
{
    QStringList out{QStringLiteral("auto")};
    for (int i = 1; i <= 10; ++i) out << QString::number(i);
    return out;
}

QString DineInTableTakeAwayController::columns() const
{
    return Pref::getPref(QStringLiteral("TABLE_COLUMNS"), QStringLiteral("auto"));
}

bool DineInTableTakeAwayController::isOn(const Row &row) const
{
    const bool stored = Pref::getPrefBool(row.key, row.unset);
    return row.control == Control::Inverted ? !stored : stored;
}

QCoro::Task<void> DineInTableTakeAwayController::setColumns(QString choice)
{
    const auto alive = this->alive();
    co_await Pref::setPref(QStringLiteral("TABLE_COLUMNS"), choice);
    if (alive) notifyChanged();
}

QCoro::Task<bool> DineInTableTakeAwayController::toggle(int rowNumber, bool position)
{
    const Row *row = nullptr;
    for (const Row &r : rows())
        if (r.number == rowNumber && r.control != Control::Columns) row = &r;
    if (!row) co_return false;
    const Row chosen = *row;
    const auto alive = this->alive();
    if (!co_await utils::validateClick(chosen.title)) {
        if (alive) notifyChanged();  // the switch goes back to what is stored
        co_return false;
    }
    const bool stored = chosen.control == Control::Inverted ? !position : position;
    co_await Pref::setPrefBool(chosen.key, stored);
    if (alive) notifyChanged();
    co_return true;
}
