#include "platform/ui/RouteMisses.h"

namespace {
RouteMisses::Watch &watch()
{
    static RouteMisses::Watch w;
    return w;
}
}  // namespace

void RouteMisses::setWatch(Watch w) { watch() = std::move(w); }

void RouteMisses::tell(const QString &name)
{
    if (watch()) watch()(name);
}
