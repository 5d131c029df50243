#pragma once
// The screen-side helpers of utils: short messages, the yes/no check before a
// setting changes, closing dialogs, waiting indicators, and colour helpers.
#include "platform/ui/DisplayText.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

class QWidget;

namespace utils {

// The standard alert dialog with `text`; completes when it is closed.
QCoro::Task<void> alertAlert(QString text);
// "Are you sure to change <name> ?" with "Ok" (true) and "Cancel"; a tap outside gives false.
QCoro::Task<bool> validateClick(QString name);
// One back step, unless the route beneath the current one is "/Home".
void closeOnce();
// Closes dialogs while one is on top, stopping at one directly over "/Home"; true.
bool closeGetDialog();
// A transparent dialog with `text` (when given) above a busy indicator; returns
// at once; a tap outside closes it.
void showLoadingDialog(std::optional<DisplayText> text = std::nullopt);
// A transparent dialog showing `element` (it takes the element).
void showCustomLoadingWidget(QWidget *element);

// "rrggbb" (opaque), "#rrggbb" or "aarrggbb"; none when absent, empty or unreadable.
std::optional<QColor> getColor(const std::optional<QString> &text);
// Black on colours whose relative luminance is above 0.5, else white.
QColor invertColor(const QColor &color);
// The kiosk's text colour from the account configuration ("kiosk_font").
std::optional<QColor> getKioskTextColor(const std::optional<nlohmann::ordered_json> &configurationData);
// The kiosk's panel colour ("container_background_color"), else the theme's.
std::optional<QColor> getKioskContainerBackground(const std::optional<nlohmann::ordered_json> &configurationData);

}  // namespace utils
