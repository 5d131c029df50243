#pragma once
// The stored form of the till's quick buttons, the setting "dynamic_buttons":
// a JSON list of {"title", "type", "id", "color", "width", "height"}, in this
// key order. The buttons editor writes it and the till's bar reads it, both
// through here, so the two never disagree on a byte.
#include "platform/JsonQt.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

struct QuickButtonSpec {
    QString title;
    QString type = QStringLiteral("Category");  // or "Product"
    std::optional<qint64> id;                   // none: no item picked
    QRgb color = 0xFF2196F3;
    double width = 100;
    double height = 50;
};

namespace DynamicButtons {
inline const QString key = QStringLiteral("dynamic_buttons");

// The six keys in order; "color" as 8 lower-case hexadecimal digits, alpha
// first; a whole width or height as an integer (100, not 100.0).
nlohmann::ordered_json entry(const QuickButtonSpec &button);
QString colorText(QRgb color);
// The list in a text; empty for the empty text, one that is not JSON or a
// value that is not a list.
std::vector<nlohmann::ordered_json> decode(const QString &text);
QString encode(const std::vector<nlohmann::ordered_json> &buttons);

// The stored list, and storing one.
std::vector<nlohmann::ordered_json> read();
QCoro::Task<void> write(std::vector<nlohmann::ordered_json> buttons);
}  // namespace DynamicButtons
