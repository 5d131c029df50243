#pragma once
// Sellable product of the catalogue.
#include "catalogue/CatalogueRecord.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/SizesObject.h"

#include <QList>

struct ProductObject {
    qint64 id = 0;
    std::optional<qint64> categoryId;
    std::optional<qint64> subcategoryId;
    std::optional<qint64> userId;
    QString name;
    std::optional<QString> shortName;
    std::optional<QString> description;
    double salePrice = 0.0;
    std::optional<QString> photo;
    std::optional<QString> color;
    std::optional<QString> vatId;
    std::optional<QString> code;
    std::optional<QString> tags;
    std::optional<QString> banner;
    std::optional<qint64> askprice;
    std::optional<qint64> askqty;
    std::optional<qint64> kitchennote;
    std::optional<qint64> weight;
    std::optional<qint64> discountable;
    std::optional<double> cost;
    std::optional<qint64> isLoyaltyProduct;
    std::optional<qint64> loyaltyConsumable;
    std::optional<qint64> loyaltyCreditDisable;
    std::optional<qint64> isDelete;
    std::optional<DateValue> createdAt;
    std::optional<DateValue> updatedAt;
    std::optional<qint64> isInventory;
    qint64 position = 0;
    std::optional<qint64> show_only;
    std::optional<qint64> is_inactive;
    std::optional<qint64> isHidden;
    std::optional<qint64> is_sync;
    std::optional<QString> inactive_reason;
    std::optional<QString> availabilitys;

    // Working state of the kiosk screens; never stored, never in JSON.
    qint64 selectedCount = 0;
    QList<ModifiersObject> selectedModifiers;
    std::optional<SizesObject> selectedSize;

    static ProductObject fromJson(const Json &json);
    Json toJson() const;
    // The schedule in availabilitys for the present moment; none is available.
    bool isAVailable() const;
    // Every stored field, the id included, but askqty and weight 0: the price
    // dialog then asks for the price only. Working fields start afresh.
    ProductObject copyWith() const;

    static const objectstore::EntityBinding<ProductObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct ProductObject_ {
    static inline const objectstore::IntegerProperty<ProductObject> id{1};
    static inline const objectstore::IntegerProperty<ProductObject> categoryId{2};
    static inline const objectstore::IntegerProperty<ProductObject> subcategoryId{3};
    static inline const objectstore::StringProperty<ProductObject> name{5};
    static inline const objectstore::StringProperty<ProductObject> shortName{6};
    static inline const objectstore::StringProperty<ProductObject> code{12};
    static inline const objectstore::IntegerProperty<ProductObject> isDelete{24};
    static inline const objectstore::IntegerProperty<ProductObject> isHidden{31};
    static inline const objectstore::IntegerProperty<ProductObject> is_sync{32};
};
