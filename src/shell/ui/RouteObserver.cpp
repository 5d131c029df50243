#include "shell/ui/RouteObserver.h"

#include "platform/ui/Navigator.h"

namespace {
QPointer<RouteObserver> g_observer;
}

RouteObserver::RouteObserver(Navigator *navigator) : QObject(navigator), m_navigator(navigator)
{
    connect(navigator, &Navigator::routesChanged, this, &RouteObserver::onRoutesChanged);
}

RouteObserver *RouteObserver::current() { return g_observer; }

void RouteObserver::setCurrent(RouteObserver *observer) { g_observer = observer; }

void RouteObserver::onRoutesChanged()
{
    if (!m_navigator) return;
    QWidget *top = m_navigator->topRoute();
    QWidget *oldTop = m_stack.isEmpty() ? nullptr : m_stack.last().data();
    m_stack.removeIf([this](const QPointer<QWidget> &w) { return !w || !m_navigator->contains(w); });
    if (top == oldTop) return;
    if (oldTop && m_navigator->contains(oldTop)) emit covered(oldTop);
    if (!top) return;
    // Still known after the routes above it left: it is uncovered, not new.
    if (m_stack.contains(top))
        emit uncovered(top);
    else
        m_stack.append(top);
}
