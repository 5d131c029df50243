#include "data/StaffPinKey.h"

#include "platform/Spawn.h"
#include "platform/objectstore/Store.h"
#include "shell/Pref.h"
#include "shell/PreferenceControllder.h"
#include "store/StaffObject.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace StaffPinKey {

QString defaultKeyPath()
{
    return QFileInfo(PreferenceControllder::defaultPath()).dir().filePath(QStringLiteral("pin.key"));
}

PinHasher openForStore(objectstore::Store &store, const QString &keyPath)
{
    PinHasher hasher = PinHasher::open(keyPath);
    if (hasher.keyCreated()) {
        const qint64 removed = store.box<StaffObject>().removeAll();
        // The in-memory value counts at once; the disk write finishes on its own.
        spawn(Pref::setPref(QStringLiteral("STAFF_TIME"), QStringLiteral("0")), QStringLiteral("StaffPinKey.openForStore"));
        qInfo() << "new PIN key: cleared" << removed << "staff records; staff download again";
    }
    return hasher;
}

}  // namespace StaffPinKey
