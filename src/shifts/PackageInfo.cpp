#include "shifts/PackageInfo.h"

#include "PackageInfoValues.h"

namespace PackageInfo {
QString version() { return QStringLiteral(KOVRA_PACKAGE_VERSION); }
QString buildNumber() { return QStringLiteral(KOVRA_PACKAGE_BUILD_NUMBER); }
}  // namespace PackageInfo
