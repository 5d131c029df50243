#pragma once
// Told of every route name a navigator is asked for and does not have (a tap
// entry point's hasRoute, a navigation by name): what a whole terminal's
// check watches. One watch at a time; an empty one stops it.
#include <QString>
#include <functional>

namespace RouteMisses {
using Watch = std::function<void(const QString &name)>;
void setWatch(Watch watch);
void tell(const QString &name);
}  // namespace RouteMisses
