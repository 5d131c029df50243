#pragma once
// The cart line: one product on a ticket as the till, the payment screen, the
// ticket lists, the kitchen display and the receipts hold it in memory. Its
// 22-key JSON form is what the customer display reads, so keys and value kinds
// are fixed. Lines have no value equality: look-ups keyed by a line use the
// line object itself (compare addresses, never fields).
#include "catalogue/CategoryObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"
#include "sales/ComboChoices.h"
#include "store/RecordJson.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <optional>

class SalesReadModel;

// One modifier chosen on a line; `quantity` is for the whole line.
struct ModifierModel {
    qint64 id = 0;  // the catalogue modifier's id
    qint64 quantity = 0;
    std::optional<qint64> categoryId;
    QString name;
    double price = 0.0;                      // one unit
    std::optional<QString> ordermodifierId;  // key of its stored row, when read from the store

    // {"id", "quantity", "name", "price"}: the category and the stored key stay behind.
    Json toJson() const;
    static ModifierModel fromJson(const Json &json);
};

// One modifier category with its modifiers, as the modifier panel shows them.
struct ModifierGroup {
    std::optional<qint64> count;  // forced count of a direct mapping; nothing reads it
    ModifierCategoryObject category;
    QList<ModifiersObject> modifier;
};

// Tri-state argument of OrderModel::copyWith for a field that may be null:
// unset keeps the source's value, set to an empty optional clears it.
template <class T>
using Replace = std::optional<std::optional<T>>;
template <class T>
Replace<T> setNull() { return Replace<T>(std::in_place, std::nullopt); }

struct OrderModel {
    // The builder's choices of the combo this line belongs to.
    using ComboChoices = ::ComboChoices;

    std::optional<QString> id;
    double count = 0.0;
    qint64 voidItem = 0;
    QString batch;
    std::optional<QString> voidReason;
    std::optional<QString> kitchenNote;
    std::optional<double> notePrice;
    std::optional<double> rateOfDiscount;
    double tempRate = 0.0;
    ProductObject menu;
    std::optional<PriceTagObject> tag;
    std::optional<qint64> sizeId;
    std::optional<QString> size;
    QList<ModifierModel> modifiers;
    qint64 printKot = 0;
    qint64 paidCount = 0;
    std::optional<qint64> refund;
    qint64 createBy = 0;
    std::optional<QString> refundReason;  // no path sets it
    std::optional<QString> promoId;
    std::optional<QString> comboId;
    std::optional<QString> comboBatch;
    std::optional<double> comboCombinedPrice;
    std::optional<ComboChoices> selectedComboCore;
    std::optional<Json> selectedProductsCategory;  // nothing sets or reads it
    std::optional<qint64> customerPromoId;
    bool isFreeProduct = false;  // set by the caller; not carried by copyWith
    std::optional<QString> customerId;
    std::optional<QStringList> consumedEligibleProducts;  // not carried by copyWith
    std::optional<QString> discountReason;                // not carried by copyWith
    std::optional<qint64> typeOfWalletDiscount;
    std::optional<qint64> walletPointsConsumed;
    // The promotion that added this line free; in memory only: not in JSON or
    // the store, not carried by copyWith.
    std::optional<qint64> addedByPromotion;

    // tempRate x count: before discount, note price and modifiers.
    double baseAmount() const { return tempRate * count; }

    // The 22 keys in their fixed order. "combo_name" is looked up in the store,
    // only for a line that belongs to a combo.
    Json toJson(const SalesReadModel *store = nullptr) const;
    // Strict: a required key missing or a value of the wrong kind fails the whole
    // line (JsonConversionError). The paid count is read from "paidcount", the
    // key toJson writes, falling back to "paidCount".
    static OrderModel fromJson(const Json &json);

    // Every field the constructor takes; unset members keep the source's value.
    // Nullable fields take Replace<T> so that a copy can clear them explicitly.
    struct Changes {
        Replace<QString> id = {};
        std::optional<double> count = {};
        std::optional<qint64> voidItem = {};
        Replace<QString> voidReason = {};
        Replace<QString> kitchenNote = {};
        std::optional<QString> batch = {};
        Replace<double> notePrice = {};
        Replace<double> rateOfDiscount = {};
        std::optional<double> tempRate = {};
        std::optional<ProductObject> menu = {};
        std::optional<qint64> printKot = {};
        std::optional<qint64> createBy = {};
        Replace<PriceTagObject> tag = {};
        Replace<QString> size = {};
        Replace<qint64> sizeId = {};
        std::optional<QList<ModifierModel>> modifiers = {};
        std::optional<qint64> paidCount = {};
        Replace<qint64> refund = {};
        Replace<QString> refundReason = {};
        Replace<QString> promoId = {};
        Replace<QString> comboId = {};
        Replace<QString> comboBatch = {};
        Replace<double> comboCombinedPrice = {};
        Replace<ComboChoices> selectedComboCore = {};
        Replace<Json> selectedProductsCategory = {};
        Replace<qint64> customerPromoId = {};
        Replace<QString> customerId = {};
        Replace<qint64> typeOfWalletDiscount = {};
        Replace<qint64> walletPointsConsumed = {};
    };
    // A new line with its own modifier list (editing the copy never edits the
    // source). isFreeProduct, consumedEligibleProducts, discountReason and
    // addedByPromotion are not carried: false, null, null and null.
    OrderModel copyWith(const Changes &changes) const;
    OrderModel copyWith() const { return copyWith(Changes{}); }
    OrderModel copyWithCount(double newCount) const;
    OrderModel copyWithId(const std::optional<QString> &newId) const;

    // The product's stored category (the product must carry a category id).
    std::optional<CategoryObject> getCategory(const SalesReadModel *store = nullptr) const;
    // None without a store query when the product has no sub-category.
    std::optional<SubCategoryObject> getSubCategoryById(const SalesReadModel *store = nullptr) const;
};
