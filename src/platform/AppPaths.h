#pragma once
#include <QString>

// The application-support directory (where the settings file and "obj" live)
// and the user's documents directory (where the card terminals' exchange log
// lives). Tests point them at a temporary folder: Qt's test mode moves the
// first but leaves the documents location alone.
namespace AppPaths {
QString appSupportDir();
void setAppSupportDirForTest(const QString &dir);  // empty restores the platform's
QString documentsDir();
void setDocumentsDirForTest(const QString &dir);  // empty restores the platform's
}  // namespace AppPaths
