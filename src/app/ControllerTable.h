#pragma once
// The process-wide controllers, registered at start-up in one ordered table.
// Each row names its type, how the locator keeps it, and the types it looks up
// while being built. The order is binding: a row comes after every row it
// looks up. The registrar makes a row's lookups before building it, so a lazy
// controller comes into being at the first row that needs it (SyncController
// during EventController's row, GlobalStateController during PrintController's).
// A row whose controller is not on this terminal yet keeps its place without a
// factory; its lookups are still made.
#include "platform/Get.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

struct ControllerRow {
    QString type;
    Get::Kind kind = Get::Kind::Permanent;
    QStringList looksUp;
    std::function<void()> add;   // registers it with its kind; empty: not built yet
    std::function<bool()> find;  // looks it up (building a lazy one); true when there

    bool hasFactory() const { return bool(add); }

    // A row registering `make()`'s result as T with `kind`; `alongside` runs
    // right after the registration (the seams that lead to it).
    template <class T>
    static ControllerRow of(QString type, Get::Kind kind, QStringList looksUp, std::function<T *()> make,
        std::function<void()> alongside = {})
    {
        ControllerRow row{std::move(type), kind, std::move(looksUp), {}, [] { return Get::find<T>() != nullptr; }};
        row.add = [kind, make = std::move(make), alongside = std::move(alongside)] {
            switch (kind) {
            case Get::Kind::Permanent: Get::put<T>(make()); break;
            case Get::Kind::Replaceable: Get::putReplaceable<T>(make()); break;
            case Get::Kind::Lazy: Get::lazyPut<T>(make); break;
            }
            if (alongside) alongside();
        };
        return row;
    }
    // A row whose registration is the controller's own.
    template <class T>
    static ControllerRow registeredBy(QString type, QStringList looksUp, std::function<void()> add)
    {
        return ControllerRow{std::move(type), Get::Kind::Permanent, std::move(looksUp), std::move(add),
            [] { return Get::find<T>() != nullptr; }};
    }
    static ControllerRow notBuilt(QString type, Get::Kind kind, QStringList looksUp = {})
    {
        return ControllerRow{std::move(type), kind, std::move(looksUp), {}, {}};
    }
};

class ControllerTable {
public:
    // `before`: what earlier start-up steps registered that rows may look up.
    explicit ControllerTable(std::vector<ControllerRow> rows, std::map<QString, std::function<bool()>> before = {});

    // The terminal's 22 rows.
    static ControllerTable standard();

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
