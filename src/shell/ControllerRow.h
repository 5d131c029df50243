#pragma once
// One row of the start-up's controller table: a controller's type name, how
// the locator keeps it, the types it looks up while being built and how it is
// registered. Each subsystem's screens make the rows of its controllers.
#include "platform/Get.h"

#include <QString>
#include <QStringList>
#include <functional>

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
