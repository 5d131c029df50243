#include "app/Startup.h"

#include "app/AppScreens.h"
#include "app/ControllerTable.h"
#include "app/Kovra.h"
#include "app/WidgetDialogHost.h"
#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "events/NetworkController.h"
#include "platform/Assets.h"
#include "platform/AppPaths.h"
#include "platform/AppRestart.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/SingleInstance.h"
#include "platform/Spawn.h"
#include "platform/StopSignal.h"
#include "platform/TrustStore.h"
#include "platform/WindowEffects.h"
#include "print/ReceiptEmail.h"
#include "settings/DigitalScale.h"
#include "settings/UpdateCenter.h"
#include "shell/Config.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/Pref.h"
#include "shell/PrefRecordSettings.h"
#include "shell/PreferenceControllder.h"
#include "shell/PrintService.h"
#include "shifts/PackageInfo.h"
#include "shifts/ShiftExchangeHandlers.h"
#include "sync/StoreDataGateway.h"
#include "sync/Sync.h"
#include "tables/TableController.h"
#include "terminals/CardPaymentRecovery.h"
#include "terminals/PaymentUtil.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#ifndef KOVRA_SOURCE_ASSETS
#define KOVRA_SOURCE_ASSETS ""
#endif

namespace {
QPointer<MainWindow> g_window;
// What a terminal that could not start ends with.
constexpr int kStartupFailedCode = 1;
// A restart whose copy could not be started is no clean end: a service
// manager set to restart failed terminals then starts it again.
constexpr int kRestartFailedCode = 1;

void bringToFront()
{
    if (!g_window) return;
    g_window->setFullScreen(true);
    g_window->raise();
    g_window->activateWindow();
}

// What logic asks of the window: dialogs, closing them, the event screens and
// the sync progress. Logic finds them in the locator and never includes a screen.
void registerScreens()
{
    Get::put<DialogHost>(new WidgetDialogHost());
    appScreens().putWindowSeams();
}

// A start-up step that cannot go on: it names itself for the log and the window.
struct StepFailed {
    int step = 0;
    QString what;
};

// Says which step failed and why, once in the log and once in a plain window;
// the process ends with a non-zero code when that window is closed (at once
// when there is no screen to show it on).
void failStartup(const StepFailed &at, const QString &reason)
{
    qCritical().noquote() << "Start-up step" << at.step << "(" + at.what + ") failed:" << reason;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QCoreApplication::exit(kStartupFailedCode);
        return;
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto *box = new QMessageBox(QMessageBox::Critical, Config::name(),
        QStringLiteral("The terminal could not start.\n\nStep %1 (%2) failed:\n%3").arg(at.step).arg(at.what, reason));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("startupError"));
    QObject::connect(box, &QDialog::finished, [] { QCoreApplication::exit(kStartupFailedCode); });
    box->show();
}

void showWindow()
{
    // The root screen starts the print queue and the sync timers itself.
    auto *window = new Kovra(&assetPath);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("mainWindow");
    window->setWindowTitle(Config::name());
    g_window = window;
    window->start();
    window->setFullScreen(true);
    window->activateWindow();
}

}  // namespace

QCoro::Task<void> launchPrecheck(SingleInstance *guard)
{
    StepFailed at{2, QStringLiteral("open the settings")};
    try {
        Assets::setLookup(&assetPath);
        // Before the store: opening it may already ask.
        registerScreens();
        Get::put(new PreferenceControllder(std::make_unique<SettingsFile>(PreferenceControllder::defaultPath())));
        Get::put<RecordSettings>(new PrefRecordSettings());
        // Every screen reads the store, so it opens before anything else is built.
        at = {4, QStringLiteral("open the store")};
        auto *db = Get::put(new DatabaseController());
        // The table list reloads from the store's first open on.
        TableController::registerIn();
        Get::put<DataGateway>(new StoreDataGateway(db));
        Get::put<ShiftExchanges>(new ShiftExchangeHandlers());
        Get::put<ReceiptEmail>(new BackEndReceiptEmail());
        Get::put<::PaymentUtil>(new terminals::PaymentUtil());
        // The home screen's start-up check finishes a card payment left in flight.
        Get::put<PaymentRecovery>(new CardPaymentRecovery());
        // The device tools: the weight dialog's and the scale panel's driver, and the update check.
        Get::put<SerialScale>(new DigitalScale());
        Get::put<UpdateCheckerFactory>(new UpdateCenterFactory([] {
            return CheckProvider::Package{PackageInfo::version(), PackageInfo::buildNumber()};
        }));
        co_await db->initialiseDbs();
        db->upkeep().startHousekeeping();
        // A crash between a payment and its ticket left paid behind.
        co_await db->tickets().repairTicketPayments();

        at = {5, QStringLiteral("prepare the window effects")};
        co_await WindowEffects::current().initialise();

        at = {6, QStringLiteral("check for a running terminal")};
        if (guard->tryBecomePrimary(SingleInstance::defaultName(), QByteArrayLiteral("[]")) == SingleInstance::Role::Secondary) {
            QCoreApplication::exit(0);
            co_return;
        }
        QObject::connect(guard, &SingleInstance::messageReceived, guard, [](const nlohmann::ordered_json &message) {
            if (message.is_array()) bringToFront();
        });

        at = {7, QStringLiteral("choose the flavour")};
        applyStoredFlavour();
        // The window follows the central state's theme, so the controllers come first.
        at = {9, QStringLiteral("register the controllers")};
        ControllerTable::standard().registerAll();
        at = {8, QStringLiteral("show the window")};
        showWindow();
    } catch (const std::exception &e) {
        failStartup(at, QString::fromUtf8(e.what()));
        co_return;
    }

    // A missing or rejected certificate is ignored: HTTPS then relies on the system roots.
    if (const QString cert = assetPath(QStringLiteral("assets/ca/lets-encrypt-r3.pem")); !cert.isEmpty())
        TrustStore::addCertificateFileInBackground(cert);
    CrashReporter::start(Config::crashReportDsn(), 1.0);
    co_return;
}

void applyStoredFlavour()
{
    const QString stored = Pref::getPref(QStringLiteral("SELECTED_FLAVOR"), flavorName(Config::flavor()));
    if (const auto chosen = flavorFromName(stored)) {
        Config::appFlavor = *chosen;
    } else {
        qWarning() << "SELECTED_FLAVOR names no flavour; keeping" << flavorName(Config::flavor());
    }
}

QString assetPath(const QString &relative) { return Assets::findInstalled(relative, QString::fromUtf8(KOVRA_SOURCE_ASSETS)); }

int runTerminal(int argc, char *argv[])
{
    Config::appFlavor = Flavor::KOVRA;
    // The back-office page's web engine shares the window's GL contexts; it
    // must be said before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovra"));
    QCoreApplication::setApplicationName(QStringLiteral("kovra"));
    SingleInstance guard;
    // A service manager's stop ends the terminal as closing its window does.
    StopSignal stop;
    QObject::connect(&stop, &StopSignal::requested, &app, [] {
        if (g_window) g_window->close();
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, &app, [&guard] { spawn(launchPrecheck(&guard), QStringLiteral("launchPrecheck")); });
    const int code = app.exec();
    Get::reset();
    // A restart's copy starts once this process has let go of everything it held.
    if (!RelaunchRestart::machine().relaunchIfRequested(&guard)) return kRestartFailedCode;
    return code;
}
