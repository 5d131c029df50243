#include "settings/ScreenConfigureController.h"

#include "platform/Spawn.h"
#include "settings/SettingsTexts.h"
#include "shell/dialogs.h"

#include <cmath>

void ScreenConfigureController::load()
{
    m_buttons = DynamicButtons::read();
    notifyChanged();
}

void ScreenConfigureController::add(nlohmann::ordered_json button)
{
    m_buttons.push_back(std::move(button));
    notifyChanged();
}

void ScreenConfigureController::remove(int index)
{
    if (index < 0 || index >= int(m_buttons.size())) return;
    m_buttons.erase(m_buttons.begin() + index);
    notifyChanged();
}

void ScreenConfigureController::move(int from, int to)
{
    const int count = int(m_buttons.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
    nlohmann::ordered_json taken = std::move(m_buttons[size_t(from)]);
    m_buttons.erase(m_buttons.begin() + from);
    m_buttons.insert(m_buttons.begin() + to, std::move(taken));
    notifyChanged();
}

QCoro::Task<void> ScreenConfigureController::save()
{
    spawn(DynamicButtons::write(m_buttons), QStringLiteral("ScreenConfigure.save"));
    co_await utils::alertAlert(SettingsTexts::savedSuccessfully);
}

void AddButtonState::setType(const QString &chosen)
{
    type = chosen;
    notifyChanged();
}

void AddButtonState::setSize(const QString &typedWidth, const QString &typedHeight)
{
    width = typedWidth;
    height = typedHeight;
    notifyChanged();
}

void AddButtonState::setColor(QRgb chosen)
{
    color = chosen;
    notifyChanged();
}

void AddButtonState::pickProduct(Picked picked)
{
    title = picked.name;
    product = std::move(picked);
    notifyChanged();
}

void AddButtonState::pickCategory(Picked picked)
{
    title = picked.name;
    category = std::move(picked);
    notifyChanged();
}

QString AddButtonState::itemLabel() const
{
    const std::optional<Picked> &picked = type == QLatin1String("Product") ? product : category;
    return picked ? picked->name : SettingsTexts::pickItem;
}

std::optional<qint64> AddButtonState::itemId() const
{
    const std::optional<Picked> &picked = type == QLatin1String("Product") ? product : category;
    if (!picked) return std::nullopt;
    return picked->id;
}

namespace {
std::optional<double> buttonSize(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}
}  // namespace

QString AddButtonState::sizeMessage() const { return buttonSize(width) && buttonSize(height) ? QString() : SettingsTexts::sizeAboveZero; }

std::optional<nlohmann::ordered_json> AddButtonState::build() const
{
    const std::optional<double> w = buttonSize(width), h = buttonSize(height);
    if (!w || !h) return std::nullopt;
    QuickButtonSpec spec;
    spec.title = title;
    spec.type = type;
    spec.id = itemId();
    spec.color = color;
    spec.width = *w;
    spec.height = *h;
    return DynamicButtons::entry(spec);
}
