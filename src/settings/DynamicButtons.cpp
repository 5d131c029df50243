#include "settings/DynamicButtons.h"

#include "shell/Pref.h"

#include <cmath>

namespace {
nlohmann::ordered_json jsonNumber(double value)
{
    // A stored 100.0 would read back as a different text from what was typed.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15) return static_cast<qint64>(value);
    return value;
}
}  // namespace

namespace DynamicButtons {

QString colorText(QRgb color) { return QStringLiteral("%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toLower(); }

nlohmann::ordered_json entry(const QuickButtonSpec &button)
{
    nlohmann::ordered_json e = nlohmann::ordered_json::object();
    e["title"] = button.title.toStdString();
    e["type"] = button.type.toStdString();
    e["id"] = button.id ? nlohmann::ordered_json(*button.id) : nlohmann::ordered_json(nullptr);
    e["color"] = colorText(button.color).toStdString();
    e["width"] = jsonNumber(button.width);
    e["height"] = jsonNumber(button.height);
    return e;
}

std::vector<nlohmann::ordered_json> decode(const QString &text)
{
    if (text.isEmpty()) return {};
    const QByteArray bytes = text.toUtf8();
    const nlohmann::ordered_json list = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (list.is_discarded() || !list.is_array()) return {};
    return std::vector<nlohmann::ordered_json>(list.begin(), list.end());
}

QString encode(const std::vector<nlohmann::ordered_json> &buttons)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const nlohmann::ordered_json &b : buttons) list.push_back(b);
    // A title that is not UTF-8 cannot reach here: titles come from QString.
    return QString::fromStdString(list.dump());
}

std::vector<nlohmann::ordered_json> read() { return decode(Pref::getPref(key, QString())); }

QCoro::Task<void> write(std::vector<nlohmann::ordered_json> buttons)
{
    const QString text = encode(buttons);
    co_await Pref::setPref(key, text);
}

}  // namespace DynamicButtons
