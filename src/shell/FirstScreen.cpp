#include "shell/FirstScreen.h"

FirstScreen firstScreen(Flavor flavor, bool isSelfKios)
{
    using namespace FirstScreenRoutes;
    if (flavor == Flavor::KOVRA_RETAIL || flavor == Flavor::KOVRA_RETAIL_DEV) {
        // The flag delivery and takeout callers set stays off.
        return {1, product, QJsonObject{{QStringLiteral("orderType"), QStringLiteral("retail")}, {QStringLiteral("fromDeliveryOrTakeout"), false}}, false};
    }
    if (flavor == Flavor::FENDO || flavor == Flavor::KOVRA_ONLINE_ORDERING) return {2, onlineOrder, {}, true};
    if (flavor == Flavor::TIME_CLOCK) return {3, attendance, QJsonObject{{QStringLiteral("shiftPanel"), false}}, true};
    // The setting is tested before the kitchen display: a KDS box can serve as a kiosk.
    if (isSelfKios) return {4, landing, {}, false};
    if (flavor == Flavor::KIOSK) return {5, landing, {}, false};
    if (flavor == Flavor::KDS) return {6, kds, {}, true};
    return {7, table, {}, false};
}
