#include "customer_display/ui/MyApp.h"

#include "customer_display/Config.h"
#include "customer_display/Customer.h"
#include "customer_display/DisplayConnection.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/DisplayTexts.h"
#include "customer_display/HostBridge.h"
#include "customer_display/ui/ProductScreenCustomer.h"
#include "platform/AppExit.h"
#include "platform/Assets.h"
#include "platform/Get.h"
#include "platform/Timing.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#ifndef KOVRA_SOURCE_ASSETS
#define KOVRA_SOURCE_ASSETS ""
#endif

namespace customer_display {

Q_LOGGING_CATEGORY(lcDisplayApp, "kovra.customerdisplay.app")

MyApp::MyApp(const QString &settingsPath, QObject *parent) : QObject(parent)
{
    m_settings = Get::put(new DisplaySettings(settingsPath));
    m_pictures = Get::put(new Customer());
    m_model = std::make_unique<DisplayModel>(*m_pictures);
    m_model->setAccountStore([settings = m_settings](const QString &id) { settings->setText(Keys::kAccount, id); });
    m_connection = std::make_unique<DisplayConnection>(*m_model, *m_settings, HostBridge::system(*m_settings));
    m_screen = std::make_unique<ProductScreenCustomer>(*m_model, *m_settings, m_connection.get());
    QFont font(QStringLiteral("Inter"));
    m_screen->setFont(font);
    QPalette palette = m_screen->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_screen->setPalette(palette);
    m_screen->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_screen->resize(1280, 720);
}

MyApp::~MyApp() = default;

void MyApp::start()
{
    initSystemTray();
    m_screen->setFullScreen(true);
    m_connection->initSocket();
    QTimer::singleShot(Timing::scaled(kRebuildDelayMs), m_screen.get(), &ProductScreenCustomer::rebuild);
}

namespace {
QString trayEventName(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: return QStringLiteral("click");
    case QSystemTrayIcon::Context: return QStringLiteral("right-click");
    case QSystemTrayIcon::DoubleClick: return QStringLiteral("double-click");
    case QSystemTrayIcon::MiddleClick: return QStringLiteral("middle-click");
    default: return QStringLiteral("unknown");
    }
}
}  // namespace

void MyApp::initSystemTray()
{
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("customerDisplay.tray.menu"));
    m_menu->addAction(Texts::kShow, m_screen.get(), &QWidget::show);
    m_menu->addAction(Texts::kHide, m_screen.get(), &QWidget::hide);
    m_menu->addAction(Texts::kExit, this, [] { AppExit::current().exit(0); });
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCInfo(lcDisplayApp) << "no system tray here: the display runs without its tray icon";
        return;
    }
    m_tray = new QSystemTrayIcon(QIcon(Assets::path(Config::trayIcon())), this);
    m_tray->setObjectName(Texts::kTrayTitle);
    m_tray->setContextMenu(m_menu.get());
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        qCInfo(lcDisplayApp).noquote() << "eventName: " + trayEventName(reason);
        if (reason == QSystemTrayIcon::Trigger) m_screen->show();
    });
    m_tray->show();
}

namespace {
QString assetPath(const QString &relative) { return Assets::findInstalled(relative, QString::fromUtf8(KOVRA_SOURCE_ASSETS)); }
}  // namespace

int MyApp::run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovra"));
    QCoreApplication::setApplicationName(QStringLiteral("kovra"));
    QGuiApplication::setApplicationDisplayName(Texts::kTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("kovra-customer-display"));
    QApplication::setQuitOnLastWindowClosed(true);
    Assets::setLookup(&assetPath);
    int status = 0;
    {
        MyApp display;
        display.start();
        status = app.exec();
        display.settings().flushNow();
    }
    Get::reset();
    return status;
}

}  // namespace customer_display
