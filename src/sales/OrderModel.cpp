#include "sales/OrderModel.h"

#include "sales/SalesReadModel.h"

namespace {

template <class T>
void apply(T &field, const std::optional<T> &change)
{
    if (change) field = *change;
}
template <class T>
void apply(std::optional<T> &field, const Replace<T> &change)
{
    if (change) field = *change;
}

}  // namespace

// --- ModifierModel -----------------------------------------------------------

Json ModifierModel::toJson() const
{
    Json j;
    j["id"] = id;
    j["quantity"] = quantity;
    j["name"] = name;
    j["price"] = jsonReal(price);
    return j;
}

ModifierModel ModifierModel::fromJson(const Json &json)
{
    const JsonReader r(json);
    ModifierModel m;
    m.id = r.reqInt("id");
    m.quantity = r.reqInt("quantity");
    m.name = r.reqText("name");
    m.price = r.reqReal("price");
    m.categoryId = r.optInt("categoryId");
    m.ordermodifierId = r.optText("ordermodifierId");
    return m;
}

// --- OrderModel --------------------------------------------------------------

Json OrderModel::toJson(const SalesReadModel *store) const
{
    Json j;
    j["id"] = id;
    j["count"] = jsonReal(count);
    j["voidItem"] = voidItem;
    j["voidReason"] = voidReason;
    j["kitchenNote"] = kitchenNote;
    j["notePrice"] = jsonReal(notePrice);
    j["rateOfDiscount"] = jsonReal(rateOfDiscount);
    j["tempRate"] = jsonReal(tempRate);
    j["menu"] = menu.toJson();
    j["size"] = size;
    j["paidcount"] = paidCount;
    j["tag"] = tag ? tag->toJson() : Json("");
    j["price_tag_name"] = tag ? Json(tag->tagName.toStdString()) : Json("");
    j["promoId"] = promoId;
    j["customerPromoId"] = customerPromoId;
    j["combo_id"] = comboId;
    if (!comboId || comboId->isEmpty()) {
        j["combo_name"] = "";
    } else {
        // "null" is what a missing combo id became in text: no combo, no name.
        std::optional<ComboObject> combo;
        if (*comboId != QLatin1String("null"))
            if (const SalesReadModel *reader = SalesReadModel::orCurrent(store))
                combo = reader->comboCoreSingle(*comboId);
        j["combo_name"] = combo ? Json(combo->comboName.toStdString()) : Json(nullptr);
    }
    j["combo_batch_id"] = comboBatch.value_or(QString());
    j["combo_combined_price"] = comboCombinedPrice ? Json(*comboCombinedPrice) : Json("");
    Json mods = Json::array();
    for (const ModifierModel &m : modifiers) mods.push_back(m.toJson());
    j["modifiers"] = std::move(mods);
    j["type_of_wallet_discount"] = typeOfWalletDiscount;
    j["wallet_point_consumed"] = walletPointsConsumed;
    return j;
}

OrderModel OrderModel::fromJson(const Json &json)
{
    const JsonReader r(json);
    OrderModel m;
    m.id = r.optText("id");
    m.count = r.realOr("count", 0.0);
    m.voidItem = r.intOr("voidItem", 0);
    m.voidReason = r.optText("voidReason");
    m.batch = r.textOr("batch", QString());
    m.kitchenNote = r.optText("kitchenNote");
    m.notePrice = r.realOr("notePrice", 0.0);
    m.rateOfDiscount = r.reqReal("rateOfDiscount");
    m.tempRate = r.reqReal("tempRate");

    const Json *menu = r.get("menu");
    if (!menu) throw JsonConversionError("menu", "required but missing or null");
    if (!menu->is_object()) throw JsonConversionError("menu", "an object expected");
    m.menu = ProductObject::fromJson(*menu);

    m.size = r.optText("size");
    if (const Json *tag = r.get("tag")) {
        const bool none = (tag->is_string() && tag->get_ref<const std::string &>().empty())
            || (tag->is_object() && tag->empty());
        if (!none) {
            if (!tag->is_object()) throw JsonConversionError("tag", "an object expected");
            m.tag = PriceTagObject::fromJson(*tag);
        }
    }
    m.promoId = r.optText("promoId");
    m.customerPromoId = r.optInt("customerPromoId");
    m.comboId = r.optText("combo_id");
    m.comboBatch = r.optText("combo_batch_id");
    if (const Json *price = r.get("combo_combined_price")) {
        if (!(price->is_string() && price->get_ref<const std::string &>().empty()))
            m.comboCombinedPrice = jsonToReal(*price, "combo_combined_price");
    }
    m.printKot = r.intOr("printKot", 0);
    m.createBy = r.intOr("createBy", 0);

    const Json *mods = r.get("modifiers");
    if (!mods) throw JsonConversionError("modifiers", "required but missing or null");
    if (!mods->is_array()) throw JsonConversionError("modifiers", "a list expected");
    for (const Json &mod : *mods) m.modifiers.append(ModifierModel::fromJson(mod));

    // toJson writes "paidcount"; older senders wrote "paidCount".
    m.paidCount = r.has("paidcount") ? r.reqInt("paidcount") : r.intOr("paidCount", 0);
    m.refund = r.optInt("refund");
    m.typeOfWalletDiscount = r.optInt("type_of_wallet_discount");
    m.walletPointsConsumed = r.optInt("wallet_point_consumed");
    return m;
}

OrderModel OrderModel::copyWith(const Changes &c) const
{
    OrderModel m;
    m.id = id;
    m.count = count;
    m.voidItem = voidItem;
    m.batch = batch;
    m.voidReason = voidReason;
    m.kitchenNote = kitchenNote;
    m.notePrice = notePrice;
    m.rateOfDiscount = rateOfDiscount;
    m.tempRate = tempRate;
    m.menu = menu;
    m.tag = tag;
    m.sizeId = sizeId;
    m.size = size;
    m.modifiers = modifiers;
    m.printKot = printKot;
    m.paidCount = paidCount;
    m.refund = refund;
    m.createBy = createBy;
    m.refundReason = refundReason;
    m.promoId = promoId;
    m.comboId = comboId;
    m.comboBatch = comboBatch;
    m.comboCombinedPrice = comboCombinedPrice;
    m.selectedComboCore = selectedComboCore;
    m.selectedProductsCategory = selectedProductsCategory;
    m.customerPromoId = customerPromoId;
    m.customerId = customerId;
    m.typeOfWalletDiscount = typeOfWalletDiscount;
    m.walletPointsConsumed = walletPointsConsumed;

    apply(m.id, c.id);
    apply(m.count, c.count);
    apply(m.voidItem, c.voidItem);
    apply(m.voidReason, c.voidReason);
    apply(m.kitchenNote, c.kitchenNote);
    apply(m.batch, c.batch);
    apply(m.notePrice, c.notePrice);
    apply(m.rateOfDiscount, c.rateOfDiscount);
    apply(m.tempRate, c.tempRate);
    apply(m.menu, c.menu);
    apply(m.printKot, c.printKot);
    apply(m.createBy, c.createBy);
    apply(m.tag, c.tag);
    apply(m.size, c.size);
    apply(m.sizeId, c.sizeId);
    apply(m.modifiers, c.modifiers);
    apply(m.paidCount, c.paidCount);
    apply(m.refund, c.refund);
    apply(m.refundReason, c.refundReason);
    apply(m.promoId, c.promoId);
    apply(m.comboId, c.comboId);
    apply(m.comboBatch, c.comboBatch);
    apply(m.comboCombinedPrice, c.comboCombinedPrice);
    apply(m.selectedComboCore, c.selectedComboCore);
    apply(m.selectedProductsCategory, c.selectedProductsCategory);
    apply(m.customerPromoId, c.customerPromoId);
    apply(m.customerId, c.customerId);
    apply(m.typeOfWalletDiscount, c.typeOfWalletDiscount);
    apply(m.walletPointsConsumed, c.walletPointsConsumed);
    // Its own list: a copy edited on the payment screen must not edit the source.
    m.modifiers.detach();
    return m;
}

OrderModel OrderModel::copyWithCount(double newCount) const
{
    Changes c;
    c.count = newCount;
    return copyWith(c);
}

OrderModel OrderModel::copyWithId(const std::optional<QString> &newId) const
{
    Changes c;
    c.id = Replace<QString>(std::in_place, newId);
    return copyWith(c);
}

std::optional<CategoryObject> OrderModel::getCategory(const SalesReadModel *store) const
{
    store = SalesReadModel::orCurrent(store);
    if (!store || !menu.categoryId)
        return std::nullopt;
    return store->getCategoryByCategoryId(*menu.categoryId);
}

std::optional<SubCategoryObject> OrderModel::getSubCategoryById(const SalesReadModel *store) const
{
    if (!menu.subcategoryId)
        return std::nullopt;
    store = SalesReadModel::orCurrent(store);
    if (!store)
        return std::nullopt;
    return store->getSubCategoryById(*menu.subcategoryId);
}
