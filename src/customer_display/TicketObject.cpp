#include "customer_display/TicketObject.h"

#include <cmath>

namespace customer_display {

namespace {
const Json &field(const Json &object, const char *key)
{
    static const Json null;
    const auto it = object.find(key);
    return it == object.end() ? null : *it;
}

[[noreturn]] void fail(const char *key, const char *expected)
{
    throw ReadError(std::string("\"") + key + "\" is not " + expected);
}

double requiredNumber(const Json &object, const char *key)
{
    const Json &v = field(object, key);
    if (!v.is_number()) fail(key, "a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) fail(key, "a finite number");
    return d;
}

double optionalNumber(const Json &object, const char *key)
{
    const Json &v = field(object, key);
    if (v.is_null()) return 0;
    if (v.is_string() && v.get<std::string>().empty()) return 0;
    if (!v.is_number()) fail(key, "a number");
    const double d = v.get<double>();
    return std::isfinite(d) ? d : 0;
}

std::optional<qint64> optionalWhole(const Json &object, const char *key)
{
    const Json &v = field(object, key);
    if (v.is_null()) return std::nullopt;
    if (!v.is_number_integer()) fail(key, "a whole number");
    return v.get<qint64>();
}

std::optional<QString> optionalText(const Json &object, const char *key)
{
    const Json &v = field(object, key);
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) fail(key, "a text");
    return QString::fromStdString(v.get<std::string>());
}

Json textOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }
}  // namespace

Menu Menu::fromJson(const Json &json)
{
    if (!json.is_object()) fail("menu", "an object");
    Menu m;
    m.id = field(json, "id");
    m.categoryId = field(json, "category_id");
    m.subcategoryId = field(json, "subcategory_id");
    m.userId = optionalWhole(json, "user_id");
    m.name = optionalText(json, "name").value_or(QString());
    m.description = field(json, "description");
    m.salePrice = requiredNumber(json, "sale_price");
    m.cost = requiredNumber(json, "cost");
    m.photo = optionalText(json, "photo");
    m.color = field(json, "color");
    m.vatId = field(json, "vat_id");
    m.code = field(json, "code");
    m.askprice = field(json, "askprice");
    m.askqty = field(json, "askqty");
    m.kitchennote = field(json, "kitchennote");
    m.weight = field(json, "weight");
    m.discountable = field(json, "discountable");
    m.isDelete = field(json, "is_delete");
    m.createdAt = field(json, "created_at");
    m.updatedAt = field(json, "updated_at");
    m.isInventory = field(json, "is_inventory");
    return m;
}

Json Menu::toJson() const
{
    return Json{{"id", id}, {"category_id", categoryId}, {"subcategory_id", subcategoryId},
        {"user_id", userId ? Json(*userId) : Json(nullptr)}, {"name", name.toStdString()}, {"description", description},
        {"sale_price", salePrice}, {"photo", textOrNull(photo)}, {"color", color}, {"vat_id", vatId}, {"code", code},
        {"askprice", askprice}, {"askqty", askqty}, {"kitchennote", kitchennote}, {"weight", weight},
        {"discountable", discountable}, {"cost", cost}, {"is_delete", isDelete}, {"created_at", createdAt},
        {"updated_at", updatedAt}, {"is_inventory", isInventory}};
}

Modifier Modifier::fromJson(const Json &json)
{
    if (!json.is_object()) fail("modifiers", "a list of objects");
    Modifier m;
    m.id = optionalWhole(json, "id");
    const Json &quantity = field(json, "quantity");
    if (!quantity.is_number_integer()) fail("quantity", "a whole number");
    m.quantity = quantity.get<qint64>();
    m.name = optionalText(json, "name").value_or(QString());
    m.price = requiredNumber(json, "price");
    return m;
}

Json Modifier::toJson() const
{
    return Json{{"id", id ? Json(*id) : Json(nullptr)}, {"quantity", quantity}, {"name", name.toStdString()}, {"price", price}};
}

TicketObject TicketObject::fromJson(const Json &json)
{
    if (!json.is_object()) throw ReadError("a line is not an object");
    TicketObject t;
    const Json &id = field(json, "id");
    if (id.is_string()) t.id = QString::fromStdString(id.get<std::string>());
    t.count = requiredNumber(json, "count");
    t.voidItem = optionalWhole(json, "voidItem").value_or(0);
    t.voidReason = optionalText(json, "voidReason");
    t.kitchenNote = optionalText(json, "kitchenNote");
    t.notePrice = optionalNumber(json, "notePrice");
    t.rateOfDiscount = requiredNumber(json, "rateOfDiscount");
    t.tempRate = requiredNumber(json, "tempRate");
    const Json &menu = field(json, "menu");
    if (!menu.is_object()) fail("menu", "an object");
    t.menu = Menu::fromJson(menu);
    t.size = optionalText(json, "size");
    t.paidcount = optionalWhole(json, "paidcount").value_or(0);
    t.tag = field(json, "tag");
    t.comboName = optionalText(json, "combo_name");
    t.comboBatchId = optionalText(json, "combo_batch_id");
    if (t.comboBatchId && t.comboBatchId->isEmpty()) t.comboBatchId.reset();
    t.comboCombinedPrice = optionalNumber(json, "combo_combined_price");
    const Json &modifiers = field(json, "modifiers");
    if (!modifiers.is_array()) fail("modifiers", "a list");
    for (const Json &m : modifiers) t.modifiers.push_back(Modifier::fromJson(m));
    return t;
}

Json TicketObject::toJson() const
{
    Json mods = Json::array();
    for (const Modifier &m : modifiers) mods.push_back(m.toJson());
    return Json{{"id", id.toStdString()}, {"count", count}, {"voidItem", voidItem}, {"voidReason", textOrNull(voidReason)},
        {"kitchenNote", textOrNull(kitchenNote)}, {"notePrice", notePrice}, {"rateOfDiscount", rateOfDiscount},
        {"tempRate", tempRate}, {"menu", menu.toJson()}, {"size", textOrNull(size)}, {"paidcount", paidcount}, {"tag", tag},
        {"combo_name", textOrNull(comboName)}, {"combo_batch_id", comboBatchId.value_or(QString()).toStdString()},
        {"combo_combined_price", comboCombinedPrice}, {"modifiers", std::move(mods)}};
}

std::vector<TicketObject> readLines(const Json &orders)
{
    if (!orders.is_array()) throw ReadError("\"orders\" is not a list");
    std::vector<TicketObject> lines;
    lines.reserve(orders.size());
    for (const Json &line : orders) lines.push_back(TicketObject::fromJson(line));
    return lines;
}

}  // namespace customer_display
