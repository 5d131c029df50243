#pragma once
// The process-wide controllers, registered at start-up in one ordered table.
// Each row names its type, how the locator keeps it, and the types it looks up
// while being built. The order is binding: a row comes after every row it
// looks up. The registrar makes a row's lookups before building it, so a lazy
// controller comes into being at the first row that needs it (SyncController
// during EventController's row, GlobalStateController during PrintController's).
// A row whose controller is not on this terminal yet keeps its place without a
// factory; its lookups are still made.
#include "shell/ControllerRow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class ScreenRegistry;

class ControllerTable {
public:
    // `before`: what earlier start-up steps registered that rows may look up.
    explicit ControllerTable(std::vector<ControllerRow> rows, std::map<QString, std::function<bool()>> before = {});

    // The terminal's 22 rows, in their binding order, from what the
    // subsystems' screens register.
    static ControllerTable standard();
    static ControllerTable standard(const ScreenRegistry &screens);

    const std::vector<ControllerRow> &rows() const { return m_rows; }
    const ControllerRow *row(const QString &type) const;
    // Puts `row` in the place of the row of its type (tests give recording factories).
    void replaceRow(ControllerRow row);

    // Registers every row in order, each after its lookups. A lookup of a type
    // that is neither an earlier row nor registered before is a fault of the
    // table: it is logged and the start-up goes on.
    void registerAll() const;

private:
    std::vector<ControllerRow> m_rows;
    std::map<QString, std::function<bool()>> m_before;
};
