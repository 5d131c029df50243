#pragma once
// The root screen: the one window of the process over KovraController. It
// applies the theme to the whole application, restarts the idle period on
// every pointer event anywhere, opens the splash as the first page, and draws
// above every page the tool strip, the training mark, the relay notice and
// the line for a screen this terminal does not have.
#include "app/MainWindow.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/RouteObserver.h"

#include <QPointer>
#include <functional>
#include <memory>

class KovraController;
class KovraNotice;
class QLabel;
class TouchButton;

class Kovra : public MainWindow {
    Q_OBJECT
public:
    // `assets` finds an application asset ("assets/images/...") on disk; empty when it is missing.
    using AssetLookup = std::function<QString(const QString &)>;
    explicit Kovra(AssetLookup assets = {}, QWidget *parent = nullptr);
    ~Kovra() override;

    KovraController *controller() const { return m_controller; }
    // Replaces the named routes (tests give their own pages).
    void setRouteTable(RouteTable table);
    const RouteTable &routeTable() const { return m_table; }

    // The controller's start and the splash as the first page.
    void start();
    void openSplash();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOverlays();
    void render();
    void layoutOverlays();
    void raiseOverlays();

    KovraController *m_controller;
    AssetLookup m_assets;
    RouteTable m_table;
    RouteObserver *m_observer;
    TouchButton *m_fullScreen = nullptr;
    TouchButton *m_keyboard = nullptr;
    QWidget *m_shiftDot = nullptr;
    QLabel *m_training = nullptr;
    QWidget *m_relayNotice = nullptr;
    QLabel *m_relayAt = nullptr;
    KovraNotice *m_kioskNotice = nullptr;
    QLabel *m_kioskPassive = nullptr;
    QLabel *m_missing = nullptr;
};
