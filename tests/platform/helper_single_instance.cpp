// A stand-in terminal for the single-instance tests. Usage: helper_single_instance <name>
// Prints "PRIMARY" once it listens and "MESSAGE <json>" for every message; a
// secondary start hands over "[]" and exits with code 0.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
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
    });
    std::printf(guard.isListening() ? "PRIMARY\n" : "PRIMARY NOT LISTENING\n");
    std::fflush(stdout);
    return app.exec();
}
