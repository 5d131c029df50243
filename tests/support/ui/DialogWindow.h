#pragma once
// The terminal's window with the real dialog host, for tests that open a
// dialog through the DialogHost and tap it by object name. Make it after the
// test's TestEnv (it registers in that locator) and drop it before.
#include "app/MainWindow.h"
#include "platform/Spawn.h"

#include <QString>
#include <memory>

class Navigator;
class NavigatorBarrier;
class QWidget;

class DialogWindow {
public:
    DialogWindow();
    ~DialogWindow();

    MainWindow *window() const { return m_window.get(); }
    Navigator *nav() const;
    template <class T = QWidget>
    T *find(const QString &name) const { return m_window->findChild<T *>(name); }

    // Taps the visible button of that name; false when there is none.
    [[nodiscard]] bool tap(const QString &name) const;
    // A tap on the dimmed screen beside the top dialog.
    void tapOutside() const;
    void setDark(bool dark) const;
    // Saves the window as <name>.png when KOVRA_SCREENSHOTS is set.
    void shoot(const QString &name) const;

private:
    std::unique_ptr<MainWindow> m_window;
};

// A bool column "dark" with the rows "dark" and "light", for the screenshot cases.
void addThemeRows();

// The visible barrier of the top dialog.
NavigatorBarrier *topBarrier(Navigator *nav);

// The answer of a dialog still open, filled when its caller gets it.
template <class T>
struct Pending {
    bool done = false;
    T value{};
};

template <class T>
QCoro::Task<void> fillPending(QCoro::Task<T> task, std::shared_ptr<Pending<T>> into)
{
    into->value = co_await std::move(task);
    into->done = true;
}

// Starts the caller's task without waiting for it.
template <class T>
std::shared_ptr<Pending<T>> startPending(QCoro::Task<T> task)
{
    auto pending = std::make_shared<Pending<T>>();
    spawn(fillPending(std::move(task), pending), QStringLiteral("test"));
    return pending;
}
