#include "platform/KioskLock.h"

#include "platform/PlatformLayer.h"

KioskLock &KioskLock::current() { return platformLayer<KioskLock, NoKioskLock>(); }

void NoKioskLock::setLocked(bool) {}
