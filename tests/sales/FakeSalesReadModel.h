#pragma once
// A tiny in-memory store behind the sales read interface: the test fills the
// lists, the helpers read them, and every read is counted.
#include "sales/OrderModel.h"
#include "sales/SalesReadModel.h"

#include <QHash>

class FakeSalesReadModel : public SalesReadModel {
public:
    QList<OrderObject> orders;
    QHash<QString, QList<OrderModel>> ticketLines;
    QList<SurchargeObject> surcharges;
    QList<ProductPriceTagObject> tagPrices;
    QList<ComboObject> combos;
    QList<CategoryObject> categories;
    QList<SubCategoryObject> subCategories;
    QList<ModifiersObject> modifiers;
    mutable int reads = 0;

    QList<OrderObject> getOrdersByTicketIdSync(const QString &ticketId) const override
    {
        ++reads;
        QList<OrderObject> out;
        for (const OrderObject &o : orders)
            if (o.ticketId == ticketId) out << o;
        return out;
    }
    QList<OrderModel> getTickets(const QString &ticketId) const override
    {
        ++reads;
        return ticketLines.value(ticketId);
    }
    QList<SurchargeObject> getSurcharges() const override
    {
        ++reads;
        return surcharges;
    }
    std::optional<ProductPriceTagObject> getProductPriceTagByTagIdSingle(qint64 tagId, qint64 productId) const override
    {
        ++reads;
        for (const auto &p : tagPrices)
            if (p.pricetagsId == tagId && p.productId == productId) return p;
        return std::nullopt;
    }
    std::optional<ComboObject> comboCoreSingle(const QString &comboId) const override
    {
        ++reads;
        for (const auto &c : combos)
            if (QString::number(c.comboId) == comboId) return c;
        return std::nullopt;
    }
    std::optional<CategoryObject> getCategoryByCategoryId(qint64 id) const override
    {
        ++reads;
        for (const auto &c : categories)
            if (c.catId == id) return c;
        return std::nullopt;
    }
    std::optional<SubCategoryObject> getSubCategoryById(qint64 id) const override
    {
        ++reads;
        for (const auto &s : subCategories)
            if (s.subId == id) return s;
        return std::nullopt;
    }
    std::optional<ModifiersObject> getModifierById(qint64 id) const override
    {
        ++reads;
        for (const auto &m : modifiers)
            if (m.id == id) return m;
        return std::nullopt;
    }
};
