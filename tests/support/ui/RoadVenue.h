#pragma once
// A new venue for a road test through the composition root: fresh folders,
// the fake back-end and the socket.io server on loopback with every base
// pointed at them, the account "owner@example.com" (user 1042, main
// terminal 7) with its free terminal 7 "Bar", and timing at a twentieth.
// Construct it in init(), check ready(), and destroy it in cleanup(): the
// terminal is shut down first, then what it was still waiting on ends.
#include "shell/Config.h"
#include "support/ui/TerminalRoad.h"

#include <QString>
#include <memory>

class FakeBackend;
struct PrinterObject;
class SocketIoPeer;
class TestEnv;

class RoadVenue {
public:
    static constexpr int kUser = 1042;
    static constexpr int kTerminal = 7;
    static inline const char *kPin = "4321";  // the staff of the back-end's fixtures

    explicit RoadVenue(Flavor flavor = Flavor::KOVRA);
    ~RoadVenue();
    RoadVenue(const RoadVenue &) = delete;
    RoadVenue &operator=(const RoadVenue &) = delete;

    // Empty when the venue is ready; otherwise why not.
    const QString &error() const { return m_error; }

    TestEnv &env() { return *m_env; }
    FakeBackend &backend() { return *m_backend; }
    SocketIoPeer &peer() { return *m_peer; }
    TerminalRoad &road() { return m_road; }

    // The start-up, then signIn() with this venue's account and terminal.
    [[nodiscard]] bool startUpTo(const QString &first);
    // The terminal closed and started again over the same folders, then the PIN.
    [[nodiscard]] bool restartTo(const QString &first);

    // startUpTo the table plan, and past its one question after a login (whether to restart).
    [[nodiscard]] bool startAtTablePlan();

    // A printer of this terminal as the back-end lists it, at a loopback port.
    static PrinterObject printer(qint64 id, const QString &name, const QString &type, quint16 port);
    // The back-end lists this one printer (id 1) for the terminal.
    void servePrinter(const QString &name, const QString &type, quint16 port);

    // The catalogue's fixtures with the flat white (tile "grid.tile.101",
    // $4.50) and its category sold at any hour, with no sizes or modifiers.
    void servePlainFlatWhites();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<SocketIoPeer> m_peer;
    std::unique_ptr<FakeBackend> m_backend;
    TerminalRoad m_road;
    QString m_error;
};
