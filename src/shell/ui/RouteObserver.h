#pragma once
// Tells each page when another route covers it and when it is uncovered again.
// The root window makes the one observer of its navigator; pages find it here.
#include <QList>
#include <QObject>
#include <QPointer>

class Navigator;
class QWidget;

class RouteObserver : public QObject {
    Q_OBJECT
public:
    explicit RouteObserver(Navigator *navigator);

    // The observer of the root navigator (none before a root exists).
    static RouteObserver *current();
    static void setCurrent(RouteObserver *observer);

Q_SIGNALS:
    void covered(QWidget *route);
    void uncovered(QWidget *route);

private:
    void onRoutesChanged();
    QPointer<Navigator> m_navigator;
    QList<QPointer<QWidget>> m_stack;  // bottom to top, as last seen
};
