#pragma once
// The terminal started in the test's own process, as main starts it once its
// event loop runs (tests/app/tst_road.cpp, tests/kiosk/tst_kiosk_order.cpp),
// and what such a test reads of its window.
#include <QString>
#include <memory>

class Navigator;
class QWidget;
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

private:
    std::unique_ptr<SingleInstance> m_guard;
};
