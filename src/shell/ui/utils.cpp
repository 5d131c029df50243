#include "shell/ui/utils.h"

#include "shell/colors.h"
#include "shell/ui/UiUtil.h"

#include <cmath>

namespace utils {

QColor invertColor(const QColor &color)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
    return luminance > 0.5 ? UiUtil::theme().onLight : UiUtil::theme().onColour;
}

namespace {
std::optional<QString> colourText(const nlohmann::ordered_json &value)
{
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

const nlohmann::ordered_json *entry(const std::optional<nlohmann::ordered_json> &map, const char *key)
{
    if (!map || !map->is_object()) return nullptr;
    const auto it = map->find(key);
    return it == map->end() ? nullptr : &*it;
}
}  // namespace

std::optional<QColor> getKioskTextColor(const std::optional<nlohmann::ordered_json> &configurationData)
{
    const auto *value = entry(configurationData, "kiosk_font");
    if (!value || !value->is_string()) return std::nullopt;
    return getColor(colourText(*value));
}

std::optional<QColor> getKioskContainerBackground(const std::optional<nlohmann::ordered_json> &configurationData)
{
    if (!configurationData || !configurationData->is_object()) return std::nullopt;
    if (const auto *value = entry(configurationData, "container_background_color")) {
        if (auto c = getColor(colourText(*value))) return c;
    }
    return UiUtil::theme().kioskPanel;
}

}  // namespace utils
