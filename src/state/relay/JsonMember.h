#pragma once
// A member of a frame's JSON object, or none when the frame is not an object.
#include <nlohmann/json.hpp>

namespace relayjson {
inline const nlohmann::ordered_json *member(const nlohmann::ordered_json &object, const char *key)
{
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace relayjson
