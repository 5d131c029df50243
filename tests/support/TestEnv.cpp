#include "support/TestEnv.h"

#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Constants.h"
#include "shell/PrefRecordSettings.h"
#include "shell/PreferenceControllder.h"

#include <QDir>
#include <QStandardPaths>

TestEnv::TestEnv(Flavor flavor)
{
    QStandardPaths::setTestModeEnabled(true);
    Get::reset();
    Clock::reset();
    IdSource::reset();
    Timing::setScale(1.0);
    Constants::resetForTest();
    AppPaths::setAppSupportDirForTest(m_dir.path());
    AppPaths::setDocumentsDirForTest(QDir(m_dir.path()).filePath(QStringLiteral("Documents")));
    Config::appFlavor = flavor;
    openSettings();
}

TestEnv::~TestEnv()
{
    Get::reset();
    Clock::reset();
    IdSource::reset();
    Timing::setScale(1.0);
    Constants::resetForTest();
    AppPaths::setAppSupportDirForTest(QString());
    AppPaths::setDocumentsDirForTest(QString());
}

QString TestEnv::settingsPath() const { return PreferenceControllder::defaultPath(); }

void TestEnv::openSettings()
{
    Get::put(new PreferenceControllder(std::make_unique<SettingsFile>(settingsPath())));
    Get::put<RecordSettings>(new PrefRecordSettings());
}

void TestEnv::restart()
{
    Get::reset();
    Constants::resetForTest();
    openSettings();
}
