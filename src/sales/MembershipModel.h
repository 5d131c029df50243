#pragma once

#include "platform/objectstore/Model.h"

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

    static const objectstore::EntityBinding<MembershipModel> &binding();
};
