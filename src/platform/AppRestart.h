#pragma once
// Restarting the terminal: the process ends with exit code 0 and the terminal
// comes up again. Where a service or the user starts an ended terminal again,
// the exit alone would do; a Linux desktop starts nothing, so this machine's
// layer starts its own copy (same program, arguments, environment and
// folder) as the process ends.
//
// The copy starts only once the event loop has ended and the controllers are
// gone: the store, the settings file and the cluster head's ports are free
// then, so the copy never meets this process half-way through its exit (a new
// build may even change the store's model). The single-instance guard is
// released just before, so that the copy becomes the primary instance
// instead of handing over to this one.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

class SingleInstance;

class AppRestart {
public:
    virtual ~AppRestart() = default;
    virtual void restart() = 0;

    // The registered layer, else this machine's (RelaunchRestart::machine()).
    static AppRestart &current();
};

class RelaunchRestart final : public AppRestart {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        QProcessEnvironment environment;
        QString workingDirectory;
    };
    // Starts the copy; false when it could not be started.
    using Launcher = std::function<bool(const Launch &)>;
    using Exit = std::function<void(int)>;

    // Empty `launcher` and `exit`: a detached process and AppExit::current().
    explicit RelaunchRestart(Launcher launcher = {}, Exit exit = {});

    // This machine's layer; it outlives the locator, which is emptied before the copy starts.
    static RelaunchRestart &machine();

    // Ends the event loop with exit code 0 and asks for the copy.
    void restart() override;
    bool requested() const { return m_requested; }
    // After the event loop, when a restart was asked for: releases `guard`
    // (may be null) and starts the copy. False only when the copy could not
    // be started.
    bool relaunchIfRequested(SingleInstance *guard);

    // This process as started: its own executable, arguments, environment and folder.
    static Launch thisProcess();
    static bool startDetached(const Launch &launch);

private:
    Launcher m_launcher;
    Exit m_exit;
    bool m_requested = false;
};
