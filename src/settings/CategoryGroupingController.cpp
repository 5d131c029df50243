#include "settings/CategoryGroupingController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "settings/MultiSelectPrompt.h"
#include "settings/SettingsTexts.h"
#include "shell/Pref.h"

#include <nlohmann/json.hpp>

const QList<CategoryGroupingController::Group> &CategoryGroupingController::groups()
{
    static const QList<Group> table{
        {QStringLiteral("Delivery"), QStringLiteral("Delivery"), QStringLiteral("DELIVERY_CATEGORY"), QStringLiteral("assets/images/delivery.png")},
        {QStringLiteral("Takeout"), QStringLiteral("Takeout"), QStringLiteral("TAKEOUT_CATEGORY"), QStringLiteral("assets/images/takeaway.png")},
        {QStringLiteral("Dine-in "), QStringLiteral("Dine-in"), QStringLiteral("DINE-IN_CATEGORY"), QStringLiteral("assets/images/table_ico.png")},
        {QStringLiteral("Bar"), QStringLiteral("Bar"), QStringLiteral("BAR_CATEGORY"), QStringLiteral("assets/images/cocktail.png")},
        // No separator between the word and "CATEGORY" here.
        {QStringLiteral("Pick Up"), QStringLiteral("PICKUP"), QStringLiteral("PICKUPCATEGORY"), QStringLiteral("assets/delivery-man.png")},
    };
    return table;
}

void CategoryGroupingController::loadAllCategory()
{
    if (auto *db = Get::find<DatabaseController>()) m_categories = db->menu().getAllCategory();
    notifyChanged();
}

QList<qint64> CategoryGroupingController::storedSelection(const QString &key)
{
    const QString stored = Pref::getPref(key, QStringLiteral("[]"));
    if (stored == u"[]") return {};
    const nlohmann::json list = nlohmann::json::parse(stored.toStdString(), nullptr, false);
    if (!list.is_array()) return {};
    QList<qint64> ids;
    for (const nlohmann::json &e : list) {
        if (!e.is_number_integer()) return {};
        if (e.is_number_unsigned() && e.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) return {};
        ids << e.get<qint64>();
    }
    return ids;
}

QString CategoryGroupingController::encode(const QList<qint64> &ids)
{
    QStringList parts;
    for (qint64 id : ids) parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QCoro::Task<void> CategoryGroupingController::showMultiSelect(QString word)
{
    const Group *group = nullptr;
    for (const Group &g : groups())
        if (g.word == word) group = &g;
    auto *prompt = Get::find<MultiSelectPrompt>();
    if (!group || !prompt) co_return;
    const QString key = group->key;
    m_selection = storedSelection(key);
    QList<MultiSelectPrompt::Choice> choices;
    for (const CategoryObject &c : m_categories) choices.append({c.catId, c.catName});
    const auto alive = this->alive();
    // Ids of categories no longer listed stay in the picker's selection and are written back.
    const std::optional<QList<qint64>> answer = co_await prompt->select(SettingsTexts::selectCategories, choices, m_selection);
    if (!answer) co_return;
    co_await Pref::setPref(key, encode(*answer));
    if (!alive) co_return;
    m_selection = *answer;
    notifyChanged();
}
