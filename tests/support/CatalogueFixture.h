#pragma once
// A small catalogue written straight into a real gateway's store: products
// with their flags, sizes, price tags, modifier groups, customer promotions
// and customers. Each call stores its record and gives it back.
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/OrderModel.h"

#include <optional>

class DatabaseController;

// A product's ask flags (on at 2).
struct ProductFlags {
    qint64 askprice = 0;
    qint64 askqty = 0;
    qint64 weight = 0;
    qint64 kitchennote = 0;
};

class CatalogueFixture {
public:
    using Flags = ProductFlags;
    explicit CatalogueFixture(DatabaseController &db) : m_db(db) {}

    // Named "Product <id>", of category 1 unless told; a category of none
    // leaves it without one.
    ProductObject product(qint64 id, double salePrice, Flags flags = {}, std::optional<qint64> categoryId = 1,
        std::optional<QString> code = std::nullopt);
    void size(qint64 id, qint64 productId, const QString &name, double amount);

    PriceTagObject priceTag(qint64 id, const QString &name);
    void tagPrice(qint64 tagId, qint64 productId, double price);

    // A modifier category offered to the product.
    ModifierCategoryObject modifierGroup(qint64 modicatId, qint64 productId, const QString &name,
        std::optional<qint64> min, std::optional<qint64> max, bool mandatory = false, qint64 position = 0);
    ModifiersObject modifier(qint64 id, qint64 modicatId, const QString &name, double price, bool preselect = false);

    // A promotion named "Promo <id>" unless told, live and active unless told.
    PromotionsObject promotion(qint64 id, const QString &type, const QString &clause, std::optional<QString> name = std::nullopt,
        qint64 isInactive = 0, qint64 isDelete = 0);
    // A rule asking `quantity` of one product, or of a group (productIds).
    PromotionRulesObject promotionRule(qint64 id, qint64 promoId, std::optional<qint64> productId, qint64 quantity,
        std::optional<QString> productIds = std::nullopt, qint64 isDelete = 0);

    // Combos: a grouping (a chip), a combo named "Combo <id>" at its price,
    // its choice groups, and a group's products.
    ComboCategoryGroupingObject comboGrouping(qint64 id, const QString &name, qint64 isActive = 1, qint64 isDelete = 0);
    ComboObject combo(qint64 comboId, double price, std::optional<qint64> groupingId = std::nullopt,
        std::optional<QString> name = std::nullopt);
    ComboGroupObject comboGroup(qint64 id, qint64 comboId, const QString &name, qint64 min, qint64 max);
    ComboGroupProductObject groupProduct(qint64 groupId, qint64 productId, bool isDefault = false,
        std::optional<double> extraPrice = std::nullopt);

    CustomerPromotions customerPromotion(qint64 id, const QString &ruleSet, qint64 ruleCount, const QString &resultSet,
        const QString &name = QStringLiteral("Coffee Club"), bool live = true);
    CustomerObject customer(const QString &customerId, std::optional<QString> counts, qint64 isSync = 1);

private:
    DatabaseController &m_db;
};
