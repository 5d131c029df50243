#pragma once
// The customer display application: its settings container, picture holder,
// message model and connections, the one window with ProductScreenCustomer,
// and the tray icon.
#include <QObject>
#include <memory>

class QSystemTrayIcon;
class QMenu;

namespace customer_display {

class Customer;
class DisplayConnection;
class DisplayModel;
class DisplaySettings;
class ProductScreenCustomer;

class MyApp : public QObject {
    Q_OBJECT
public:
    static constexpr int kRebuildDelayMs = 5'000;

    // `settingsPath` empty: the container in the application-support folder.
    explicit MyApp(const QString &settingsPath = QString(), QObject *parent = nullptr);
    ~MyApp() override;

    // Shows the window and starts listening.
    void start();
    ProductScreenCustomer &screen() const { return *m_screen; }
    DisplayModel &model() const { return *m_model; }
    DisplayConnection &connection() const { return *m_connection; }
    DisplaySettings &settings() const { return *m_settings; }
    QSystemTrayIcon *tray() const { return m_tray; }
    QMenu *trayMenu() const { return m_menu.get(); }

    // The entry point: the toolkit, then MyApp until "Exit" or the host ends it.
    static int run(int argc, char **argv);

private:
    void initSystemTray();

    DisplaySettings *m_settings;
    Customer *m_pictures;
    std::unique_ptr<DisplayModel> m_model;
    std::unique_ptr<DisplayConnection> m_connection;
    std::unique_ptr<ProductScreenCustomer> m_screen;
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_tray = nullptr;
};

}  // namespace customer_display
