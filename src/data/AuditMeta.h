#pragma once
// The description map of a gateway audit row: {"method"} or {"method", "name"}.
#include <nlohmann/json.hpp>

namespace auditmeta {
inline nlohmann::ordered_json method(const char *name) { return {{"method", name}}; }
inline nlohmann::ordered_json method(const char *name, const char *origin)
{
    return {{"method", name}, {"name", origin}};
}
}  // namespace auditmeta
