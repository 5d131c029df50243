#pragma once
// The terminal started in the test's own process, as main starts it once its
// event loop runs (tests/app/tst_road.cpp, tests/kiosk/tst_kiosk_order.cpp),
// and what such a test reads of its window and taps on it.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <memory>

class Navigator;
class QLabel;
class SingleInstance;

class TerminalRoad {
public:
    TerminalRoad();
    ~TerminalRoad();

    // The start-up over the settings written so far (the locator is emptied
    // first so that they reach the file); false when no window came of it.
    [[nodiscard]] bool launch();
    // The window closed, the locator emptied, the single-instance guard given back.
    void shutDown();

    static QWidget *window();  // "mainWindow", or none
    static Navigator *nav();
    static QString current();  // the route on top
    // The routes and the texts on show, for a failure's message.
    static QString state();

    // A control of the window or of a dialog over it, by objectName, shown ones first.
    template <class W = QWidget>
    static W *find(const QString &name)
    {
        W *hidden = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (W *w : top->findChildren<W *>(name)) {
                if (w->isVisible()) return w;
                hidden = w;
            }
        return hidden;
    }
    static bool shown(const QString &name);
    // Waits for the control to show, then taps its middle; false (and the
    // screen said in the log) when it never showed.
    [[nodiscard]] static bool tap(const QString &name, int ms = 10'000);
    // A tap beside the dialog on top, on its barrier.
    static void tapOutside();
    // The shown label of exactly this text, or none.
    static QLabel *labelWithText(const QString &text);
    // Waits for the lock screen, then taps the PIN's keys; false (said in the log) when either never showed.
    [[nodiscard]] static bool enterPin(const QString &pin);
    // Waits for `route` on top; false (said in the log) when it never came.
    [[nodiscard]] static bool reached(const QString &route, int ms = 20'000);

    // From the start to the staff PIN as a new venue goes: the account login
    // by e-mail, the terminal of tile `terminal` registered, the download,
    // the PIN; true once `first` is on the navigator's stack.
    [[nodiscard]] static bool signIn(const QString &first, const QString &email, const QString &password,
        int terminal, const QString &pin);

private:
    std::unique_ptr<SingleInstance> m_guard;
};
