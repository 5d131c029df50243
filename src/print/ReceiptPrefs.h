#pragma once
// The slips' switches, read the same way by every slip.
#include "shell/Pref.h"

namespace receiptprefs {
inline bool pref(const char *key, bool fallback) { return Pref::getPrefBool(QString::fromLatin1(key), fallback); }
}  // namespace receiptprefs
