#pragma once
// Catalogue records as the back office sends them, for a road's own menu
// served over FakeBackend::serveEmptyCatalogue(): live, shown, always on sale.
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SizesObject.h"
#include "platform/DateValue.h"

#include <nlohmann/json.hpp>

namespace menurows {

inline nlohmann::ordered_json rows(std::initializer_list<nlohmann::ordered_json> list) { return nlohmann::ordered_json(list); }

inline ProductObject product(qint64 id, const QString &name, qint64 category, double price, std::optional<qint64> userId = std::nullopt)
{
    ProductObject p;
    p.id = id;
    p.name = name;
    p.categoryId = category;
    p.salePrice = price;
    p.cost = 0.0;
    p.userId = userId;
    p.createdAt = DateValue::parseIso(u"2024-05-01T10:00:00.000");
    p.updatedAt = p.createdAt;
    p.isDelete = 0;
    p.isHidden = 0;
    p.is_inactive = 0;
    return p;
}

inline CategoryObject category(qint64 id, const QString &name, qint64 position)
{
    CategoryObject c;
    c.catId = id;
    c.catName = name;
    c.position = position;
    c.hideFromMenu = 0;
    c.isDelete = 0;
    return c;
}

inline SizesObject size(qint64 id, qint64 productId, const QString &name, double amount)
{
    SizesObject s;
    s.id = id;
    s.productId = productId;
    s.sizeName = name;
    s.sizeAmount = amount;
    s.multiplier = 1.0;
    s.is_delete = 0;
    return s;
}

}  // namespace menurows
