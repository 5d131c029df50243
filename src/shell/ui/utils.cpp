#include "shell/ui/utils.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/UiUtil.h"

#include <cmath>

namespace utils {

QCoro::Task<void> alertAlert(QString text)
{
    DialogRequest r;
    r.kind = DialogKind::AlertAlert;
    r.message = DisplayText(std::move(text));
    co_await DialogHost::current().show(std::move(r));
}

QCoro::Task<bool> validateClick(QString name)
{
    DialogRequest r;
    r.kind = DialogKind::ValidateClick;
    r.message = DisplayText(ShellTexts::validateClickPrefix + name + ShellTexts::validateClickSuffix, 25);
    const QVariant answer = co_await DialogHost::current().show(std::move(r));
    co_return answer.typeId() == QMetaType::Bool && answer.toBool();
}

void closeOnce()
{
    Navigator *nav = Navigator::root();
    if (!nav || nav->previousRouteName() == ShellTexts::homeRoute) return;
    nav->pop();
}

bool closeGetDialog()
{
    Navigator *nav = Navigator::root();
    while (nav && nav->isDialogOpen() && nav->previousRouteName() != ShellTexts::homeRoute) {
        if (!nav->pop()) break;
    }
    return true;
}

void showLoadingDialog(std::optional<DisplayText> text)
{
    DialogRequest r;
    r.kind = DialogKind::LoadingDialog;
    r.loadingText = std::move(text);
    spawn(DialogHost::current().show(std::move(r)), QStringLiteral("utils.showLoadingDialog"));
}

void showCustomLoadingWidget(QWidget *element)
{
    DialogRequest r;
    r.kind = DialogKind::CustomLoading;
    r.content = element;
    spawn(DialogHost::current().show(std::move(r)), QStringLiteral("utils.showCustomLoadingWidget"));
}

std::optional<QColor> getColor(const std::optional<QString> &text)
{
    if (!text || text->isEmpty()) return std::nullopt;
    QString hex = *text;
    if (hex.size() == 6 || hex.size() == 7) hex.prepend(QLatin1String("ff"));
    if (const int hash = hex.indexOf(QLatin1Char('#')); hash >= 0) hex.remove(hash, 1);
    // Up to a 64-bit number; the colour is its low 32 bits.
    if (hex.isEmpty() || hex.size() > 16) return std::nullopt;
    for (const QChar c : hex) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))) return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = hex.toULongLong(&ok, 16);
    if (!ok) return std::nullopt;
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFull));
}

QColor invertColor(const QColor &color)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
    return luminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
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
    return UiUtil::color(UiUtil::isDarkTheme() ? UiUtil::Colors::kioskDarkPanel : UiUtil::Colors::white);
}

}  // namespace utils
