#pragma once
// The base of every screen's controller: the state a page shows, with no
// widgets, so tests drive it without a screen.
//
//  - Change the state, then call notifyChanged(). The page redraws on
//    changed(), which comes once per turn of the event loop however many
//    changes that turn made.
//  - A coroutine takes alive() before it awaits and tests it after: the
//    screen, and the controller with it, may have closed meanwhile.
//  - Work nobody waits for goes through spawn(), so a failure in it reaches
//    the crash reporter with this controller's name.
#include "platform/Spawn.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

class ScreenController : public QObject {
    Q_OBJECT
public:
    // True while the controller that gave it exists.
    class Alive {
    public:
        explicit operator bool() const { return !m_token.expired(); }

    private:
        friend class ScreenController;
        explicit Alive(std::weak_ptr<const bool> token) : m_token(std::move(token)) {}
        std::weak_ptr<const bool> m_token;
    };

    explicit ScreenController(QObject *parent = nullptr);

    Alive alive() const { return Alive(m_token); }

    // Starts `task` without waiting for it; a failure is reported at
    // "<class>.<what>".
    template <class T>
    void spawn(QCoro::Task<T> task, const QString &what) const
    {
        ::spawn(std::move(task), place(what));
    }
    QString place(const QString &what) const;

Q_SIGNALS:
    void changed();

protected:
    void notifyChanged();

private:
    std::shared_ptr<const bool> m_token = std::make_shared<const bool>(true);
    bool m_changePending = false;
};
