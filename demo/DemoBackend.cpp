// The demo venue's outside world on 127.0.0.1, for `scripts/run --demo`: the
// back-end, the event server (the npm socket.io peer, run by Node), a receipt
// and a kitchen printer that keep their jobs as files, and a card terminal
// that approves every sale. It writes the terminal's deployment settings into
// the settings file it is given, prints what to type, then "ready", and runs
// until it is stopped (SIGINT, SIGTERM).
//
//     kovra_demo_backend --state <folder> --settings <terminal's settings.json>
//
// The folder keeps the printed jobs (prints/) and the requests the back-end
// received (requests.log).
#include "demo/DemoVenue.h"
#include "platform/Get.h"
#include "platform/SettingsFile.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/PreferenceControllder.h"
#include "support/EscPosDecoder.h"
#include "support/FakeBackend.h"
#include "support/FakeCardTerminal.h"
#include "support/FakePrinter.h"
#include "support/SocketIoPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int g_stopPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_stopPipe[1], &byte, 1);
}

// Saves each job a printer has finished receiving as <n>-<name>.bin, with
// what the paper shows beside it as <n>-<name>.txt.
class JobSaver {
public:
    JobSaver(const FakePrinter &printer, QString name, QDir folder, int *counter)
        : m_printer(printer), m_name(std::move(name)), m_folder(std::move(folder)), m_counter(counter)
    {
    }

    void saveFinished()
    {
        const QList<FakePrinter::Connection> &jobs = m_printer.connections();
        while (m_saved < jobs.size() && jobs[m_saved].closedAt >= 0) {
            const QByteArray &bytes = jobs[m_saved++].bytes;
            if (bytes.isEmpty()) continue;  // a status probe, not a job
            const QString base = m_folder.filePath(QStringLiteral("%1-%2").arg(++*m_counter, 3, 10, QLatin1Char('0')).arg(m_name));
            QFile bin(base + QStringLiteral(".bin"));
            if (bin.open(QIODevice::WriteOnly)) bin.write(bytes);
            const DecodedSlip slip = decodeEscPos(bytes);
            QFile text(base + QStringLiteral(".txt"));
            if (text.open(QIODevice::WriteOnly | QIODevice::Text)) {
                QTextStream out(&text);
                for (const QString &line : slip.grids()) out << line << '\n';
                if (!slip.eventsOf(DecodedEvent::Pulse).isEmpty()) out << "[cash drawer opened]\n";
                if (!slip.error.isEmpty()) out << "[not understood: " << slip.error << "]\n";
            }
            std::printf("printed: %s.txt\n", qPrintable(base));
            std::fflush(stdout);
        }
    }

private:
    const FakePrinter &m_printer;
    QString m_name;
    QDir m_folder;
    int *m_counter;
    qsizetype m_saved = 0;
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kovra_demo_backend"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The demo venue's back-end, event server, printers and card terminal on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption stateOption(QStringLiteral("state"), QStringLiteral("The demo's own folder (its printed jobs)."),
        QStringLiteral("folder"));
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("The terminal's settings file to write the demo's deployment settings into."), QStringLiteral("file"));
    parser.addOption(stateOption);
    parser.addOption(settingsOption);
    parser.process(app);
    if (!parser.isSet(stateOption) || !parser.isSet(settingsOption)) {
        std::fprintf(stderr, "kovra_demo_backend: --state and --settings are both needed\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("KOVRA_SOURCE_DIR")) qputenv("KOVRA_SOURCE_DIR", KOVRA_SOURCE_ROOT);

    const QDir state(parser.value(stateOption));
    if (!state.mkpath(QStringLiteral("prints"))) {
        std::fprintf(stderr, "kovra_demo_backend: cannot make %s\n", qPrintable(state.filePath(QStringLiteral("prints"))));
        return 1;
    }
    const QDir prints(state.filePath(QStringLiteral("prints")));
    const QString settingsPath = parser.value(settingsOption);
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());

    Config::appFlavor = Flavor::KOVRA;
    Get::put(new PreferenceControllder(std::make_unique<SettingsFile>(settingsPath)));

    SocketIoPeer events;
    QString error;
    if (!events.start(error)) {
        std::fprintf(stderr, "kovra_demo_backend: the event server did not start: %s\n", qPrintable(error));
        return 1;
    }
    FakeBackend backend;
    FakePrinter receipts;
    FakePrinter kitchen;
    FakeCardTerminal card;
    // No answer to the sale itself: its status check finds it approved.
    card.script(QStringLiteral("RS?"), {FakeCardTerminal::Reply::code(QStringLiteral("00"))});

    QCoro::waitFor(backend.configureTerminal());
    QCoro::waitFor(Pref::setPref(QStringLiteral("HOST_EVENT_SERVER"), events.url().toString()));
    QCoro::waitFor(Pref::setPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("EFTPOS")));
    QCoro::waitFor(Pref::setPref(QStringLiteral("IP"), FakeCardTerminal::host()));
    QCoro::waitFor(Pref::setPref(QStringLiteral("PORT"), QString::number(card.port())));
    QCoro::waitFor(Pref::setPref(QStringLiteral("DEMO_LOGIN_EMAIL"), DemoVenue::kEmail));
    QCoro::waitFor(Pref::setPref(QStringLiteral("DEMO_LOGIN_PASSWORD"), DemoVenue::kPassword));
    DemoVenue::serve(backend, receipts.port(), kitchen.port());
    // The settings reach the file before the terminal opens it.
    Get::reset();

    int printed = 0;
    JobSaver receiptJobs(receipts, QStringLiteral("receipt"), prints, &printed);
    JobSaver kitchenJobs(kitchen, QStringLiteral("kitchen"), prints, &printed);
    // What the terminal asked of the back-end, a line a request, kept with the jobs.
    QFile requestLog(state.filePath(QStringLiteral("requests.log")));
    if (!requestLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "kovra_demo_backend: cannot write %s\n", qPrintable(requestLog.fileName()));
        return 1;
    }
    qsizetype logged = 0;
    const auto keepUp = [&] {
        receiptJobs.saveFinished();
        kitchenJobs.saveFinished();
        for (const QList<FakeBackend::Request> &all = backend.requests(); logged < all.size(); ++logged)
            requestLog.write(QStringLiteral("%1 %2\n").arg(all[logged].method, all[logged].path).toUtf8());
        requestLog.flush();
    };
    QTimer saver;
    QObject::connect(&saver, &QTimer::timeout, keepUp);
    saver.start(200);

    if (::pipe(g_stopPipe) != 0) return 1;
    QSocketNotifier stop(g_stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, [&] {
        keepUp();
        QCoreApplication::quit();
    });
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    std::printf("Kovra demo: %s at %s\n", qPrintable(DemoVenue::kVenueName), qPrintable(backend.baseUrl()));
    std::printf("  login:   %s / %s (or tap the login page's countdown six times)\n", qPrintable(DemoVenue::kEmail),
        qPrintable(DemoVenue::kPassword));
    std::printf("  terminal: \"Counter\" or \"Bar\"\n");
    std::printf("  PINs:    %lld %s (%s), %lld %s (%s)\n", DemoVenue::kManager.pin, DemoVenue::kManager.name,
        DemoVenue::kManager.role, DemoVenue::kFloor.pin, DemoVenue::kFloor.name, DemoVenue::kFloor.role);
    std::printf("  prints:  %s\n", qPrintable(prints.absolutePath()));
    std::printf("  back-end requests: %s\n", qPrintable(QFileInfo(requestLog).absoluteFilePath()));
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
