#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// Table reservation.
struct TableBookingObject {
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<QString> customerEmail;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<qint64> personCount;
    std::optional<QString> reservationDate;
    std::optional<QString> reservationTime;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> reservationId;
    std::optional<QString> reservationStatus;
    std::optional<qint64> tableId;
    std::optional<qint64> reservationFrom;
    std::optional<qint64> reservationUpto;
    std::optional<qint64> custMailAccept;
    std::optional<qint64> shopMail;
    std::optional<qint64> custMailRemind;
    std::optional<qint64> isSync;
    // 1 while a change made on this terminal waits for its up-sync; a
    // download then leaves the row alone. Ours: not in the JSON form.
    std::optional<qint64> changedHere;

    static const objectstore::EntityBinding<TableBookingObject> &binding();
    static const recordfields::RecordTable &fieldTable();

    // Nineteen keys, nulls written, no sync mark.
    Json toJson() const;
    // Strict reader; object id = the back-end's booking id. `isSync` is 0
    // whatever the map holds. A missing start or end is filled in from
    // "reservation_date" and "reservation_time" (local time; the end is 15
    // minutes after those texts, not after a given start).
    static TableBookingObject fromJson(const Json &json);
};

struct TableBookingObject_ {
    static inline const objectstore::IntegerProperty<TableBookingObject> isSync{20};
    static inline const objectstore::StringProperty<TableBookingObject> reservationId{12};
    static inline const objectstore::StringProperty<TableBookingObject> reservationDate{7};
    static inline const objectstore::IntegerProperty<TableBookingObject> reservationFrom{15};
    static inline const objectstore::IntegerProperty<TableBookingObject> tableId{14};
    static inline const objectstore::StringProperty<TableBookingObject> reservationStatus{13};
};
