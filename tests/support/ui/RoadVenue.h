#pragma once
// A venue on loopback for a road through the composition root: fresh
// folders, every base at the fake back-end, the event server at the npm
// socket.io server, timing scaled down, and the account "owner@example.com"
// (1042, "Cafe", main terminal 7) whose free terminal "Bar" (7) this machine
// registers; terminal 8 "Patio" is held by another computer. The staff of the
// back-end's fixtures open the lock with the PIN 4321.
//
//     RoadVenue venue;             // in init()
//     QVERIFY(venue.open());
//     ... serve what the road needs on venue.backend ...
//     venue.startAtTablePlan();    // launch, login, register, PIN, table plan
//     if (QTest::currentTestFailed()) return;
//     ...
//     venue.close();               // in cleanup()
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/TerminalRoad.h"

#include <QString>
#include <memory>

class PrinterObject;

class RoadVenue {
public:
    static constexpr qint64 kUser = 1042;
    static constexpr qint64 kTerminal = 7;
    static inline const char *kPin = "4321";

    RoadVenue();
    ~RoadVenue();

    // The folders, the peers and the back-end's answers of a start; false
    // (with the reason logged) when the event server did not start.
    [[nodiscard]] bool open();
    // The terminal shut, the requests still out ended, the folders gone.
    void close();

    // What main does once the event loop runs, over the settings written so far.
    void launch();
    void shutDown() { road.shutDown(); }
    // The account login by e-mail, then "Bar" registered when its countdown runs out.
    void loginAndRegister();
    // The lock, then the PIN's keys.
    void enterPin(const QString &pin = QString::fromLatin1(kPin));
    // The table plan on top; after a login it asks once whether to restart, and the road stays.
    void reachTablePlan(bool afterLogin);
    // A first start on fresh folders up to the table plan.
    void startAtTablePlan();

    // A printer of this terminal as the back-end lists it, at a loopback port.
    static PrinterObject printer(qint64 id, const QString &name, const QString &type, quint16 port);

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SocketIoPeer> peer;
    TerminalRoad road;
};
