#pragma once
// The install's PIN key file, kept beside the settings, and what a new key
// means for the stored staff.
#include "store/PinHasher.h"

namespace objectstore {
class Store;
}

namespace StaffPinKey {
// "pin.key" beside the settings file.
QString defaultKeyPath();

// Opens the hasher for the open store. When the key is new, every stored PIN
// hash is useless: the staff box is cleared and "STAFF_TIME" reset to "0", so
// the next staff download brings every member again. The data gateway calls
// this once after opening the store.
PinHasher openForStore(objectstore::Store &store, const QString &keyPath = defaultKeyPath());
}  // namespace StaffPinKey
