#include "settings/DefaultPriceTagController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "shell/Pref.h"

const QList<DefaultPriceTagController::OrderType> &DefaultPriceTagController::orderTypes()
{
    static const QList<OrderType> table{
        {QStringLiteral("Delivery"), QStringLiteral("PRICETAG_DEFAULTDELIVERY_CATEGORY")},
        {QStringLiteral("Takeout"), QStringLiteral("PRICETAG_DEFAULTTAKEOUT_CATEGORY")},
        {QStringLiteral("Dine-in"), QStringLiteral("PRICETAG_DEFAULTDINE-IN_CATEGORY")},
        {QStringLiteral("Bar"), QStringLiteral("PRICETAG_DEFAULTBAR_CATEGORY")},
    };
    return table;
}

QString DefaultPriceTagController::selected(const QString &key) { return Pref::getPref(key, QString()); }

QCoro::Task<void> DefaultPriceTagController::loadAllCategory()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const auto alive = this->alive();
    std::vector<PriceTagObject> tags = co_await db->menu().getPriceTags();
    if (!alive) co_return;
    m_tags = std::move(tags);
    notifyChanged();
}

QCoro::Task<void> DefaultPriceTagController::choose(QString key, QString id)
{
    const auto alive = this->alive();
    co_await Pref::setPref(key, id);
    if (alive) notifyChanged();
}

QCoro::Task<void> DefaultPriceTagController::remove(QString key)
{
    const auto alive = this->alive();
    co_await Pref::removePref(key);
    if (alive) notifyChanged();
}
