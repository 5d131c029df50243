#pragma once
// The process-wide controllers, registered at start-up from the rows the
// subsystems' screens give. Each row names its type, how the locator keeps
// it, and the types it looks up while being built. A row comes after every
// row it looks up; otherwise rows keep the order they were registered in.
// The registrar makes a row's lookups before building it, so a lazy
// controller comes into being at the first row that needs it (SyncController
// during EventController's row, GlobalStateController during PrintController's);
// a lazy row's own lookups are made when it is built.
#include "shell/ControllerRow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class ScreenRegistry;

class ControllerTable {
public:
    // `rows` in their order of registration. `before`: what earlier start-up
    // steps registered that rows may look up.
    explicit ControllerTable(std::vector<ControllerRow> rows, std::map<QString, std::function<bool()>> before = {});

    // Every row the subsystems' screens register, after the store is open.
    static ControllerTable standard();
    static ControllerTable standard(const ScreenRegistry &screens);

    const std::vector<ControllerRow> &rows() const { return m_rows; }
    const ControllerRow *row(const QString &type) const;
    // Puts `row` in the place of the row of its type (tests give recording factories).
    void replaceRow(ControllerRow row);

    // Registers every row in order, each after its lookups.
    void registerAll();

    // What is wrong with the rows: a row nothing builds, a lookup nothing
    // provides, rows that look each other up, and (once registerAll ran) a
    // row that looked up another row's controller it does not declare. Each
    // is logged as it is found; the start-up goes on.
    const QStringList &faults() const { return m_faults; }

private:
    void order();
    void fault(const QString &text);

    std::vector<ControllerRow> m_rows;
    std::map<QString, std::function<bool()>> m_before;
    QStringList m_faults;
};
