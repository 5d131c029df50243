#include "shell/PrintCodePage.h"

#include "shell/Pref.h"

namespace UiUtil {
bool containsChineese() { return Pref::getPrefBool(QStringLiteral("CONTAINS_CHINEESE"), false); }
}  // namespace UiUtil
