#pragma once
// The screen-side colour helpers of utils (the back-end's colour texts are
// read by shell/colors.h).
#include <QColor>
#include <nlohmann/json.hpp>
#include <optional>

namespace utils {

// Black on colours whose relative luminance is above 0.5, else white.
QColor invertColor(const QColor &color);
// The kiosk's text colour from the account configuration ("kiosk_font").
std::optional<QColor> getKioskTextColor(const std::optional<nlohmann::ordered_json> &configurationData);
// The kiosk's panel colour ("container_background_color"), else the theme's.
std::optional<QColor> getKioskContainerBackground(const std::optional<nlohmann::ordered_json> &configurationData);

}  // namespace utils
