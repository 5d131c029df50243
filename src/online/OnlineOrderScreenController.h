#pragma once
// The online-order screen without its widgets: the five lists' tab, the
// venue's online settings as read when the screen opened (ordering on, the
// order kinds offered, the buffer times) and what changing them sends, and
// the side menu of the online-ordering terminal. The lists themselves belong
// to OnlineOrderController; this screen only shows them and asks for reloads.
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class OnlineOrderController;

class OnlineOrderScreenController : public ScreenController {
    Q_OBJECT
public:
    enum class Buffer { Delivery, Pickup, Kiosk };
    enum class Form { Narrow, Wide };
    struct Tab {
        QString key;    // "pending", "accepted", ... : also the word of the empty grid
        QString label;  // "PENDING", ...
    };
    struct MenuEntry {
        QString key;  // "onlineOrder.menu.<key>"
        QString label;
        QString route;       // empty: opens no page (sync, logout)
        bool closesMenu = true;
    };
    using Registered = std::function<bool(const QString &route)>;

    // Below this width the screen takes its narrow form.
    static constexpr int kWideFrom = 850;
    static Form formFor(int width) { return width < kWideFrom ? Form::Narrow : Form::Wide; }
    static const QList<Tab> &tabs();
    // 0, 5, 10, ... 2000.
    static const QList<int> &choices();
    // The wide form's pickup and kiosk choices: the fixed ones and, when it is
    // not among them, the current value in its place.
    static QList<int> choicesWith(int current);

    explicit OnlineOrderScreenController(Registered registered, QObject *parent = nullptr);

    // After the first frame: the lists, then the venue's settings.
    QCoro::Task<void> open();

    int selectedTab() const { return m_tab; }
    void selectTab(int index);
    const QList<TicketsObject> &list(int tab) const;

    bool settingsLoaded() const { return m_loaded; }
    bool orderingActive() const { return m_active; }
    bool deliveryOffered() const { return m_delivery; }
    bool pickupOffered() const { return m_pickup; }
    int buffer(Buffer which) const;
    // The wide form's switch shows only with ONLINE_ORDER_STATUS_CONTROL on;
    // its kiosk buffer only with KIOSK_BUFFER_TIME_USAGE on.
    bool wideStatusShown() const;
    bool kioskBufferShown() const;

    // Each change publishes the settings; before they were read, or when the
    // back-end does not take them, "Please try again later".
    QCoro::Task<void> setBuffer(Buffer which, int minutes);
    QCoro::Task<void> setOrderingActive(bool on);
    // What a publish sends.
    Json metaBody() const;

    // Both reloads, not waited for.
    void sync();

    QList<MenuEntry> menuEntries() const;
    bool menuOpen() const { return m_menuOpen; }
    void openMenu();
    void closeMenu();
    QCoro::Task<void> menuTap(QString key);

private:
    enum class Published { NotRead, Taken, Refused };
    QCoro::Task<Published> publish();
    QCoro::Task<void> openRoute(QString route, QJsonObject arguments = {});
    Registered m_registered;
    OnlineOrderController *m_orders = nullptr;
    int m_tab = 0;
    bool m_loaded = false;
    bool m_active = false;
    bool m_delivery = false;
    bool m_pickup = false;
    int m_deliveryBuffer = 5;
    int m_pickupBuffer = 5;
    int m_kioskBuffer = 5;
    bool m_menuOpen = false;
};
