#pragma once

#include "sales/DiscountMeta.h"
#include "platform/objectstore/Model.h"
#include "store/RecordJson.h"

#include <QList>

#include <optional>

// Membership tier of customers.
struct MembershipModel {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> desc;
    std::optional<qint64> restaurantId;
    std::optional<qint64> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    // The tier's discount rules as their JSON text, stored so that a tier read
    // back from the store still has them (property 8, added to the model).
    std::optional<QString> discount_meta;

    static const objectstore::EntityBinding<MembershipModel> &binding();
    static const recordfields::RecordTable &fieldTable();

    // The rules decoded from the stored text; none when there are none.
    std::optional<DiscountMeta> discountMeta() const;
    void setDiscountMeta(const std::optional<DiscountMeta> &meta);

    // Object id = the back office's id; a missing "id" reads as 0. A value of the
    // wrong kind fails; "discount_meta" must be an object when present.
    static MembershipModel fromJson(const Json &json);
    // "discount_meta" is written as a nested object, and only when there are rules.
    Json toJson() const;

    // The tiers of a download's "data" list. A tier without an "id" would be
    // stored under id 0, a new duplicate row on every download: it is skipped
    // and logged, the others are kept. Any other bad element fails the list.
    static QList<MembershipModel> listFromJson(const Json &data);
};
