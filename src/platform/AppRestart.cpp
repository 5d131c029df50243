#include "platform/AppRestart.h"

#include "platform/AppExit.h"
#include "platform/Get.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtDebug>

AppRestart &AppRestart::current()
{
    if (auto *registered = Get::find<AppRestart>()) return *registered;
    return RelaunchRestart::machine();
}

RelaunchRestart::RelaunchRestart(Launcher launcher, Exit exit) : m_launcher(std::move(launcher)), m_exit(std::move(exit))
{
    if (!m_launcher) m_launcher = &RelaunchRestart::startDetached;
    if (!m_exit) m_exit = [](int code) { AppExit::current().exit(code); };
}

RelaunchRestart &RelaunchRestart::machine()
{
    static RelaunchRestart layer;
    return layer;
}

void RelaunchRestart::restart()
{
    m_requested = true;
    m_exit(0);
}

bool RelaunchRestart::relaunchIfRequested(SingleInstance *guard)
{
    if (!m_requested) return true;
    m_requested = false;
    // Before the copy starts: it must find nobody to hand over to.
    if (guard) guard->release();
    const Launch launch = thisProcess();
    if (!m_launcher(launch)) {
        qCritical().noquote() << "restart: could not start" << launch.program;
        return false;
    }
    return true;
}

RelaunchRestart::Launch RelaunchRestart::thisProcess()
{
    Launch launch;
    launch.program = QCoreApplication::applicationFilePath();
    launch.arguments = QCoreApplication::arguments().mid(1);
    launch.environment = QProcessEnvironment::systemEnvironment();
    launch.workingDirectory = QDir::currentPath();
    return launch;
}

bool RelaunchRestart::startDetached(const Launch &launch)
{
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    process.setProcessEnvironment(launch.environment);
    process.setWorkingDirectory(launch.workingDirectory);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return false;
    qInfo().noquote() << "restart: started" << launch.program << "as process" << pid;
    return true;
}
