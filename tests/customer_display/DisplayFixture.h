#pragma once
// What the customer display's tests share: a display settings container in a
// folder of its own, registered as the display registers it, and cart lines
// in the till's line form.
#include "customer_display/DisplaySettings.h"
#include "platform/Get.h"
#include "support/TestEnv.h"

#include <nlohmann/json.hpp>

namespace displaytest {

using Json = nlohmann::ordered_json;

// A product of account `userId` in the till's form.
inline Json product(const QString &name, qint64 userId = 12, const Json &photo = nullptr)
{
    return Json{{"id", 7}, {"category_id", 1}, {"subcategory_id", nullptr}, {"user_id", userId}, {"name", name.toStdString()},
        {"description", ""}, {"sale_price", 5.0}, {"photo", photo}, {"color", nullptr}, {"vat_id", nullptr}, {"code", ""},
        {"askprice", 0}, {"askqty", 0}, {"kitchennote", 0}, {"weight", 0}, {"discountable", 1}, {"cost", 1.0},
        {"is_delete", 0}, {"created_at", "2024-06-01 10:00:00"}, {"updated_at", "2024-06-01 10:00:00"}, {"is_inventory", 0}};
}

// One cart line as the till's OrderModel writes it.
inline Json line(const QString &name, double rate, double count, double discount = 0, const Json &modifiers = Json::array(),
    qint64 userId = 12)
{
    return Json{{"id", "L-" + name.toStdString()}, {"count", count}, {"voidItem", 0}, {"voidReason", nullptr},
        {"kitchenNote", nullptr}, {"notePrice", nullptr}, {"rateOfDiscount", discount}, {"tempRate", rate},
        {"menu", product(name, userId)}, {"size", nullptr}, {"paidcount", 0}, {"tag", ""}, {"combo_name", ""},
        {"combo_batch_id", ""}, {"combo_combined_price", ""}, {"modifiers", modifiers}};
}

inline Json modifier(const QString &name, double price, qint64 quantity)
{
    return Json{{"id", 3}, {"quantity", quantity}, {"name", name.toStdString()}, {"price", price}};
}

// A fresh process's folders and locator (TestEnv), with the display's
// container in the application-support folder, registered as the display does.
class DisplayEnv : public TestEnv {
public:
    DisplayEnv() : settings(Get::put(new customer_display::DisplaySettings())) {}
    customer_display::DisplaySettings *settings;
};

}  // namespace displaytest
