#include "shell/Constants.h"

#include "shell/Config.h"

#include <string>
#include <unordered_map>

namespace {
enum class BaseKind {
    Api,
    Node
};

// Node-based, so references handed out stay valid as the map grows.
std::unordered_map<std::string, QString> &fixedValues()
{
    static std::unordered_map<std::string, QString> values;
    return values;
}

const QString &empty()
{
    static const QString none;
    return none;
}

template <class Compute>
const QString &fixAtFirstUse(const char *name, Compute compute)
{
    auto &values = fixedValues();
    auto it = values.find(name);
    if (it != values.end()) return it->second;
    QString value = compute();
    if (value.isEmpty()) return empty();  // not configured yet: do not fix
    return values.emplace(name, std::move(value)).first->second;
}

const QString &endpoint(const char *name, const char *path, BaseKind kind)
{
    return fixAtFirstUse(name, [&] {
        const QString base = kind == BaseKind::Api ? Constants::END_POINT_V2() : Config::kovraNode();
        return base.isEmpty() ? QString() : base + QLatin1String(path);
    });
}
}  // namespace

// clang-format off
const QString &Constants::END_POINT_V2() { return fixAtFirstUse("END_POINT_V2", [] { return Config::endPoint(); }); }
const QString &Constants::CURRENCY() { return fixAtFirstUse("CURRENCY", [] { return Config::currency(); }); }
// clang-format on

#define KOVRA_ENDPOINT(name, path, base) \
    const QString &Constants::name() { return endpoint(#name, path, BaseKind::base); }
#include "shell/Endpoints.def"
#undef KOVRA_ENDPOINT

// clang-format off
void Constants::resetForTest() { fixedValues().clear(); }
// clang-format on
