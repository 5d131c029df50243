#pragma once
// The window's stack of routes: pages and dialogs, bottom to top.
//
// Every route is a child widget of the navigator covering its area (dialogs are
// centred over a barrier that covers it), so a dialog never opens a window or
// an event loop of its own: it is shown with QDialog::open() and awaited.
//  - An opaque page hides everything beneath it; a non-opaque page (and every
//    dialog) lets the routes beneath show through.
//  - A dialog's barrier swallows every touch meant for the routes beneath; a tap
//    on it closes a barrier-dismissible dialog with no result.
//  - A route leaves the stack through pop(), removeRoute(), replace() or
//    removeAllAndPush(); the task of its push completes then, with the result
//    given (an invalid QVariant when none was given).
// Routes are owned by the navigator: never delete one directly.
#include <QCoro/QCoroTask>
#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDialog;

struct RouteOptions {
    // Route name. Empty: a page opened by type is named "/" + its class name, a
    // dialog stays unnamed.
    QString name;
    bool opaque = true;                          // pages
    bool barrierDismissible = true;              // dialogs
    QColor barrierColor = QColor(0, 0, 0, 138);  // dialogs
};

// A named route's page factory. A route's arguments are one JSON object (empty
// when the caller gives none), so any caller can pass what a screen needs
// without the navigator knowing the screen's types.
using RouteFactory = std::function<QWidget *(const QJsonObject &arguments)>;
using RouteTable = std::map<QString, RouteFactory>;

// A navigation to a name that no screen is registered under.
struct MissingRoute {
    QString name;
    QJsonObject arguments;
};

// Emits closed() once when its page leaves the stack (what a page's push
// awaits). The push owns it: the waiter resumes through a queued call to it, so
// it must outlive that call, whatever deferred deletes run in between.
class NavigatorRouteHandle : public QObject {
    Q_OBJECT
public:
    void close()
    {
        if (m_closed) return;
        m_closed = true;
        emit closed();
    }
    bool isClosed() const { return m_closed; }
Q_SIGNALS:
    void closed();

private:
    bool m_closed = false;
};

// The dimmed area around a dialog.
class NavigatorBarrier : public QWidget {
    Q_OBJECT
public:
    NavigatorBarrier(QColor color, QWidget *parent);
    QColor color() const { return m_color; }
Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    bool m_pressed = false;
};

class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    // The application's top-level navigator: the latest one made that still exists.
    static Navigator *root();
    // The navigator that holds `context` (a page, a dialog or a widget inside
    // one); root() when it is held by none.
    static Navigator *of(const QWidget *context);

    // Named routes: each navigation to a name builds a new screen. An entry
    // without a factory counts as not registered.
    void setRouteTable(RouteTable table);
    // What a tap entry point asks before it shows itself.
    bool hasRoute(const QString &name) const;

    QCoro::Task<QVariant> push(QWidget *page, RouteOptions options = {});
    // Replaces the top route (which completes with no result).
    QCoro::Task<QVariant> replace(QWidget *page, RouteOptions options = {});
    // Removes every route (each completes with no result), then shows `page`.
    QCoro::Task<QVariant> removeAllAndPush(QWidget *page, RouteOptions options = {});
    // The named forms hand `arguments` to the route's factory. A name missing
    // from the table opens nothing (the current page stays), is recorded
    // (lastMissingRoute(), routeMissing()) and completes at once with no result.
    QCoro::Task<QVariant> pushNamed(QString name, QJsonObject arguments = {});
    QCoro::Task<QVariant> replaceNamed(QString name, QJsonObject arguments = {});
    QCoro::Task<QVariant> removeAllAndPushNamed(QString name, QJsonObject arguments = {});
    // The latest navigation to a missing name; an empty name when there was none.
    MissingRoute lastMissingRoute() const { return m_lastMissing; }

    // Shows a dialog over the top route; completes when it has closed.
    QCoro::Task<QVariant> showDialog(QDialog *dialog, RouteOptions options = {});

    // Removes the top route with `result`. The last page stays: false then.
    bool pop(QVariant result = {});
    // Removes every route above the nearest one named `name`, dialogs too,
    // each with no result; with none of that name it stops at the bottom
    // route (false then).
    bool popUntil(const QString &name);
    // Removes the given route wherever it lies; false when it is not in the stack.
    bool removeRoute(QWidget *route, QVariant result = {});
    // Takes `route` off the navigator that holds it, with `result`; false when
    // none holds it (a dialog already answered, a page already gone).
    static bool close(QWidget *route, QVariant result = {});

    bool isDialogOpen() const;  // the top route is a dialog
    bool contains(const QWidget *route) const;
    // A page (not only dialogs) lies above `route`; false when it is not in the stack.
    bool isCoveredByPage(const QWidget *route) const;
    QString currentRouteName() const;   // the top route's name
    QString previousRouteName() const;  // the name of the route beneath the top
    int depth() const { return static_cast<int>(m_routes.size()); }
    QWidget *topRoute() const;
    QStringList routeNames() const;  // bottom to top

Q_SIGNALS:
    void routesChanged();
    void routeMissing(const QString &name, const QJsonObject &arguments);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        const QObject *key = nullptr;  // identity, valid while the widget is being destroyed
        QPointer<QWidget> widget;
        QPointer<NavigatorBarrier> barrier;     // dialogs only
        QPointer<NavigatorRouteHandle> handle;  // pages only
        QString name;
        bool dialog = false;
        bool opaque = true;
        bool dismissible = false;
        std::shared_ptr<QVariant> result;
        QPointer<QWidget> focus;  // where the focus was when this route was covered
    };
    enum class Mode {
        Push,
        Replace,
        RemoveAll
    };

    QCoro::Task<QVariant> pushPage(QWidget *page, RouteOptions options, Mode mode);
    QCoro::Task<QVariant> pushNamedPage(QString name, QJsonObject arguments, Mode mode);
    QWidget *build(const QString &name, const QJsonObject &arguments);
    void addRoute(Entry entry, Mode mode);
    int indexOf(const QObject *route) const;
    void removeAt(int index, QVariant result, bool finishDialog = true);
    void onDialogFinished(QDialog *dialog);
    void placeDialog(const Entry &entry);
    void restack();
    void focusTop();

    std::vector<Entry> m_routes;
    RouteTable m_table;
    MissingRoute m_lastMissing;
    QSet<QString> m_loggedMissing;  // a repeated tap on a missing name logs nothing more
};
