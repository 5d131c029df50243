#pragma once
// The terminal started in the test's own process, as main starts it once its
// event loop runs (tests/app/tst_road.cpp, tests/kiosk/tst_kiosk_order.cpp),
// the peers it talks to on loopback, and what such a test reads of its window
// and taps on it.
//
//     init():    QVERIFY(road.open(Flavor::KDS, "kds-machine"));
//                road.backend().serve...; Pref::setPref(...);
//     the test:  QVERIFY(road.launch()); QVERIFY(road.logInAndRegister(7)); ...
//     cleanup(): QVERIFY(road.close());
#include "shell/Config.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <memory>

class FakeBackend;
class Navigator;
class QLabel;
class QWidget;
class SingleInstance;
class SocketIoPeer;
class TestEnv;

class TerminalRoad {
public:
    TerminalRoad();
    ~TerminalRoad();

    // Fresh folders of `flavor`, the npm socket.io server as the event server,
    // the fake back-end as every base with the start-up's answers, `machine`
    // as the machine id, timing at a twentieth. The account "owner@example.com"
    // (password "s3cret") is the test's to add, with its terminals.
    [[nodiscard]] bool open(Flavor flavor, const QByteArray &machine);
    // The terminal shut down and the peers closed; false when requests were
    // still out after the back-end closed (they fail on it, and the waits
    // behind them resume, before the folders go).
    [[nodiscard]] bool close();
    TestEnv &env() const { return *m_env; }
    FakeBackend &backend() const { return *m_backend; }
    SocketIoPeer &peer() const { return *m_peer; }

    // The start-up over the settings written so far (the locator is emptied
    // first so that they reach the file); false when no window came of it.
    [[nodiscard]] bool launch();
    // The window closed, the locator emptied, the single-instance guard given back.
    void shutDown();

    // The account login by e-mail, then the terminal of tile `terminal`
    // registered: true once the terminal is registered.
    [[nodiscard]] static bool logInAndRegister(qint64 terminal, const QString &email = QStringLiteral("owner@example.com"),
        const QString &password = QStringLiteral("s3cret"));
    // The lock screen's keys tapped: true once it took them.
    [[nodiscard]] static bool enterPin(const QString &pin = QStringLiteral("4321"));

    static QWidget *window();  // "mainWindow", or none
    static Navigator *nav();
    static QString current();  // the route on top
    // The routes and the texts on show, for a failure's message.
    static QString state();

    // A widget of the window or of a dialog over it, shown ones first.
    template <class W = QWidget>
    static W *find(const QString &name)
    {
        W *hidden = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (W *w : top->findChildren<W *>(name)) {
                if (w->isVisible()) return w;
                hidden = w;
            }
        }
        return hidden;
    }
    static bool shown(const QString &name);
    // The name of the shown control that starts with `prefix` and ends with `suffix`.
    static QString shownName(const QString &prefix, const QString &suffix);
    // The shown label that reads `text`, or none.
    static QLabel *labelWithText(const QString &text);
    // Waits for the control to show and take taps, then taps its middle.
    [[nodiscard]] static bool tap(const QString &name, int ms = 10'000);
    // Taps `tile` of the till's product grid (it draws its tiles itself)
    // until a label reads `shows`: the grid fills in just after its screen
    // shows, and a tap before that lands on no tile. False when it never did.
    [[nodiscard]] static bool tapTileUntil(const QString &tile, const QString &shows, int tries = 3);
    // A tap beside the dialog on top, on its barrier.
    static void tapOutside();
    // Waits for `route` on top; false (said in the log) when it never came.
    [[nodiscard]] static bool reached(const QString &route, int ms = 20'000);
    // From the start to the staff PIN as a new venue goes: the account login,
    // the terminal of tile `terminal` registered, the download, the PIN; true
    // once `first` is on the navigator's stack.
    [[nodiscard]] static bool signIn(const QString &first, const QString &email, const QString &password,
        int terminal, const QString &pin);

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<SocketIoPeer> m_peer;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<SingleInstance> m_guard;
};
