#pragma once
#include <QString>

// The application-support directory (where the settings file and "obj" live).
// Tests point it at a temporary folder.
namespace AppPaths {
QString appSupportDir();
void setAppSupportDirForTest(const QString &dir);  // empty restores the platform's
}  // namespace AppPaths
