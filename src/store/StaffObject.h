#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

class PinHasher;
namespace objectstore {
template <class T> class Box;
}

// Staff member.
struct StaffObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    qint64 pin = 0;
    QString role;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;

    // Highest PIN the lock screen can type; a larger one never unlocks.
    static constexpr qint64 kMaxPin = 9999;

    // The down-sync form; every key is required ("pin" a JSON integer, "role" a
    // text). The PIN is kept only as its hash. Throws JsonConversionError.
    static StaffObject fromJson(const Json &json, const PinHasher &pins);
    // Writes the stored values (the PIN's hash, never the PIN).
    Json toJson() const;

    // The first live member, by lowest id, whose PIN is the typed one.
    static std::optional<StaffObject> findByPin(objectstore::Box<StaffObject> &box, const PinHasher &pins,
        qint64 typedPin);
    // The same for the typed digits ("0042" is PIN 42); anything but 1 to 18
    // digits finds nobody.
    static std::optional<StaffObject> findByTypedPin(objectstore::Box<StaffObject> &box, const PinHasher &pins,
        const QString &digits);

    bool operator==(const StaffObject &) const = default;

    static const objectstore::EntityBinding<StaffObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct StaffObject_ {
    static inline const objectstore::IntegerProperty<StaffObject> pin{4};
    static inline const objectstore::IntegerProperty<StaffObject> isDelete{6};
};
