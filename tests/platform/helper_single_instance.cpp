// A stand-in terminal for the single-instance tests. Usage: helper_single_instance <name> [<log>]
// Prints "PRIMARY" once it listens and "MESSAGE <json>" for every message; a
// secondary start hands over "[]" and exits with code 0.
// With <log>: a primary start appends "PRIMARY <pid> <KOVRA_TEST_MARK>" to it;
// the message "restart" restarts it as the terminal does, "quit" ends it.
#include "platform/AppRestart.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    SingleInstance guard;
    if (guard.tryBecomePrimary(QString::fromLocal8Bit(argv[1])) == SingleInstance::Role::Secondary) return 0;
    QObject::connect(&guard, &SingleInstance::messageReceived, [](const nlohmann::ordered_json &message) {
        std::printf("MESSAGE %s\n", message.dump().c_str());
        std::fflush(stdout);
        if (message == "restart") AppRestart::current().restart();
        if (message == "quit") QCoreApplication::quit();
    });
    if (argc > 2) {
        QFile log(QString::fromLocal8Bit(argv[2]));
        if (!log.open(QIODevice::Append | QIODevice::Text)) return 3;
        log.write(QStringLiteral("PRIMARY %1 %2\n")
                      .arg(QCoreApplication::applicationPid())
                      .arg(qEnvironmentVariable("KOVRA_TEST_MARK"))
                      .toUtf8());
    }
    std::printf(guard.isListening() ? "PRIMARY\n" : "PRIMARY NOT LISTENING\n");
    std::fflush(stdout);
    const int code = app.exec();
    if (!RelaunchRestart::machine().relaunchIfRequested(&guard)) return 1;
    return code;
}
