#include "app/Startup.h"

#include "data/DatabaseController.h"
#include "events/ui/WidgetEventScreens.h"
#include "events/EventController.h"
#include "events/NetworkController.h"
#include "platform/AppPaths.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/SingleInstance.h"
#include "platform/Spawn.h"
#include "platform/TrustStore.h"
#include "print/PrintController.h"
#include "print/PrintSeams.h"
#include "shell/Config.h"
#include "shell/GlobalStateController.h"
#include "shell/Pref.h"
#include "shell/PrefRecordSettings.h"
#include "shell/PreferenceControllder.h"
#include "shell/relay/RelaySeams.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/WidgetDialogHost.h"
#include "sync/LoopedController.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncDataSeams.h"
#include "sync/SyncServiceAdapter.h"
#include "sync/ui/SyncUI.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#ifndef KOVRA_SOURCE_ASSETS
#define KOVRA_SOURCE_ASSETS ""
#endif

namespace {
QPointer<QMainWindow> g_window;

void bringToFront()
{
    if (!g_window) return;
    g_window->showFullScreen();
    g_window->raise();
    g_window->activateWindow();
}

// What logic asks of the window: dialogs, closing them, the event screens and
// the sync progress. Logic finds them in the locator and never includes a screen.
void registerScreens()
{
    Get::put<DialogHost>(new WidgetDialogHost());
    Get::put<WindowRoutes>(new NavigatorRoutes());
    Get::put<EventScreens>(new WidgetEventScreens());
    Get::put<SyncProgressScreen>(new SyncUIScreen());
}

void registerControllers()
{
    // The registration order is binding: a controller comes after every
    // controller it looks up while being built. The rest join as they exist.
    Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    GlobalStateController::registerSeams();
    // The store's relays and short numbers reach the central state's relay client.
    RelaySeams::registerIn();
    Get::put(new NetworkController());
    // Reads the effective flavour's event server, so it comes after the flavour.
    EventController::registerInLocator();
    // The cloud sync; the event channels and the store gateway reach it through their seams.
    auto *syncController = Get::put(new SyncController());
    auto *sync = Get::put(new Sync(syncController));
    Get::put<SyncService>(new SyncServiceAdapter(syncController, sync));
    SyncDataSeams::registerIn(syncController);
    // Finds the store gateway and the event server at each print.
    PrintSeams::registerIn(new PrintController());
    // Finds the sync controller and the store gateway when first used.
    Get::lazyPut<LoopedController>([] { return new LoopedController(); });
}

void showWindow()
{
    auto *window = new MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("mainWindow");
    window->setWindowTitle(Config::name());
    g_window = window;
    window->showFullScreen();
    window->activateWindow();
}

QCoro::Task<void> launchPrecheck(SingleInstance *guard)
{
    // Before the store: opening it may already ask.
    registerScreens();
    Get::put(new PreferenceControllder(std::make_unique<SettingsFile>(PreferenceControllder::defaultPath())));
    Get::put<RecordSettings>(new PrefRecordSettings());
    // Every screen reads the store, so it opens before anything else is built.
    auto *db = Get::put(new DatabaseController());
    try {
        co_await db->initialiseDbs();
        db->startHousekeeping();
        // A crash between a payment and its ticket left paid behind.
        co_await db->repairTicketPayments();
    } catch (const std::exception &e) {
        qCritical("the store did not open: %s", e.what());
    }

    if (guard->tryBecomePrimary(QStringLiteral("KOVRA"), QByteArrayLiteral("[]")) == SingleInstance::Role::Secondary) {
        QCoreApplication::exit(0);
        co_return;
    }
    QObject::connect(guard, &SingleInstance::messageReceived, guard, [](const nlohmann::ordered_json &message) {
        if (message.is_array()) bringToFront();
    });

    applyStoredFlavour();
    // The window follows the central state's theme, so the controllers come first.
    registerControllers();
    showWindow();
    // The root screen's step: the periodic sync jobs start once the window is up.
    Get::find<Sync>()->initSync();
    spawn(Get::find<PrintService>()->init(), QStringLiteral("PrintController.init"));

    // A missing or rejected certificate is ignored: HTTPS then relies on the system roots.
    if (const QString cert = assetPath(QStringLiteral("assets/ca/lets-encrypt-r3.pem")); !cert.isEmpty())
        TrustStore::addCertificateFileInBackground(cert);
    CrashReporter::start(Config::crashReportDsn(), 1.0);
    co_return;
}
}  // namespace

void applyStoredFlavour()
{
    const QString stored = Pref::getPref(QStringLiteral("SELECTED_FLAVOR"), flavorName(Config::flavor()));
    if (const auto chosen = flavorFromName(stored)) {
        Config::appFlavor = *chosen;
    } else {
        qWarning() << "SELECTED_FLAVOR names no flavour; keeping" << flavorName(Config::flavor());
    }
}

QString assetPath(const QString &relative)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &root : {appDir, appDir + "/..", QString::fromUtf8(KOVRA_SOURCE_ASSETS) + "/.."}) {
        const QString candidate = QDir(root).filePath(relative);
        if (QFileInfo::exists(candidate)) return QDir::cleanPath(candidate);
    }
    return {};
}

int runTerminal(int argc, char *argv[])
{
    Config::appFlavor = Flavor::KOVRA;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovra"));
    QCoreApplication::setApplicationName(QStringLiteral("kovra"));
    SingleInstance guard;
    QTimer::singleShot(0, &app, [&guard] { spawn(launchPrecheck(&guard), QStringLiteral("launchPrecheck")); });
    const int code = app.exec();
    Get::reset();
    return code;
}
