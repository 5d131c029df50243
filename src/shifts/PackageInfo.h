#pragma once
// The application's package information, fixed when it is built.
#include <QString>

namespace PackageInfo {
QString version();      // "0.1"
QString buildNumber();  // the KOVRA_BUILD_NUMBER the build was configured with
}  // namespace PackageInfo
