#include "shell/CancelToken.h"

namespace UiUtil {

CancelToken tokenCheck(const CancelToken &) { return CancelToken(); }

}  // namespace UiUtil
