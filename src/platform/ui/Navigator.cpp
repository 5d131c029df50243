#include "platform/ui/Navigator.h"

#include "platform/ui/RouteMisses.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
std::vector<QPointer<Navigator>> &navigators()
{
    static std::vector<QPointer<Navigator>> all;
    return all;
}

QString routeNameOf(const QWidget *page)
{
    QString cls = QString::fromLatin1(page->metaObject()->className());
    if (const int sep = cls.lastIndexOf(QLatin1String("::")); sep >= 0) cls = cls.mid(sep + 2);
    return QLatin1Char('/') + cls;
}
}  // namespace

NavigatorBarrier::NavigatorBarrier(QColor color, QWidget *parent) : QWidget(parent), m_color(color)
{
    setObjectName(QStringLiteral("nav.barrier"));
}

void NavigatorBarrier::paintEvent(QPaintEvent *)
{
    if (m_color.alpha() == 0) return;
    QPainter(this).fillRect(rect(), m_color);
}

void NavigatorBarrier::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void NavigatorBarrier::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool tap = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tap) emit tapped();
}

Navigator::Navigator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navigator"));
    auto &all = navigators();
    std::erase_if(all, [](const QPointer<Navigator> &n) { return n.isNull(); });
    all.push_back(this);
}

Navigator::~Navigator()
{
    // Pages hidden while the widget part goes must not find this one as root.
    std::erase_if(navigators(), [this](const QPointer<Navigator> &n) { return n.isNull() || n.data() == this; });
    // Every awaiting push completes (with no result) once the event loop runs again.
    auto routes = std::move(m_routes);
    m_routes.clear();
    for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
        if (it->widget) {
            it->widget->removeEventFilter(this);
            disconnect(it->widget, nullptr, this, nullptr);
            if (it->dialog) {
                auto *dialog = static_cast<QDialog *>(it->widget.data());
                dialog->hide();
                dialog->setParent(nullptr);
                dialog->done(QDialog::Rejected);
            }
        }
        if (it->handle) it->handle->close();
    }
}

Navigator *Navigator::root()
{
    auto &all = navigators();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (*it) return it->data();
    return nullptr;
}

Navigator *Navigator::of(const QWidget *context)
{
    for (const QWidget *w = context; w; w = w->parentWidget())
        if (auto *nav = qobject_cast<Navigator *>(const_cast<QWidget *>(w))) return nav;
    return root();
}

void Navigator::setRouteTable(RouteTable table) { m_table = std::move(table); }

bool Navigator::hasRoute(const QString &name) const
{
    const auto it = m_table.find(name);
    const bool there = it != m_table.end() && it->second;
    if (!there) RouteMisses::tell(name);
    return there;
}

QWidget *Navigator::build(const QString &name, const QJsonObject &arguments)
{
    if (hasRoute(name)) return m_table.at(name)(arguments);
    if (!m_loggedMissing.contains(name)) {
        m_loggedMissing.insert(name);
        qWarning() << "Navigator: no screen is registered for route" << name;
    }
    m_lastMissing = MissingRoute{name, arguments};
    emit routeMissing(name, arguments);
    return nullptr;
}

QCoro::Task<QVariant> Navigator::push(QWidget *page, RouteOptions options)
{
    return pushPage(page, std::move(options), Mode::Push);
}

QCoro::Task<QVariant> Navigator::replace(QWidget *page, RouteOptions options)
{
    return pushPage(page, std::move(options), Mode::Replace);
}

QCoro::Task<QVariant> Navigator::removeAllAndPush(QWidget *page, RouteOptions options)
{
    return pushPage(page, std::move(options), Mode::RemoveAll);
}

QCoro::Task<QVariant> Navigator::pushNamed(QString name, QJsonObject arguments)
{
    return pushNamedPage(std::move(name), std::move(arguments), Mode::Push);
}

QCoro::Task<QVariant> Navigator::replaceNamed(QString name, QJsonObject arguments)
{
    return pushNamedPage(std::move(name), std::move(arguments), Mode::Replace);
}

QCoro::Task<QVariant> Navigator::removeAllAndPushNamed(QString name, QJsonObject arguments)
{
    return pushNamedPage(std::move(name), std::move(arguments), Mode::RemoveAll);
}

QCoro::Task<QVariant> Navigator::pushNamedPage(QString name, QJsonObject arguments, Mode mode)
{
    QWidget *page = build(name, arguments);
    if (!page) co_return QVariant();
    RouteOptions options;
    options.name = name;
    co_return co_await pushPage(page, std::move(options), mode);
}

QCoro::Task<QVariant> Navigator::pushPage(QWidget *page, RouteOptions options, Mode mode)
{
    if (!page) co_return QVariant();
    Entry entry;
    entry.widget = page;
    entry.name = options.name.isEmpty() ? routeNameOf(page) : options.name;
    entry.opaque = options.opaque;
    entry.result = std::make_shared<QVariant>();
    auto result = entry.result;
    const auto handle = std::make_unique<NavigatorRouteHandle>();
    entry.handle = handle.get();
    addRoute(std::move(entry), mode);
    if (!handle->isClosed()) co_await qCoro(handle.get(), &NavigatorRouteHandle::closed);
    co_return *result;
}

QCoro::Task<QVariant> Navigator::showDialog(QDialog *dialog, RouteOptions options)
{
    if (!dialog) co_return QVariant();
    Entry entry;
    entry.widget = dialog;
    entry.name = options.name;
    entry.dialog = true;
    entry.opaque = false;
    entry.dismissible = options.barrierDismissible;
    entry.result = std::make_shared<QVariant>();
    auto result = entry.result;
    entry.barrier = new NavigatorBarrier(options.barrierColor, this);
    addRoute(std::move(entry), Mode::Push);
    QPointer<QDialog> guard(dialog);
    co_await qCoro(dialog, &QDialog::finished);
    // A dialog outlives its route until here: its caller is resumed through it.
    if (guard) guard->deleteLater();
    co_return *result;
}

void Navigator::addRoute(Entry entry, Mode mode)
{
    QWidget *w = entry.widget;
    entry.key = w;
    if (!m_routes.empty()) {
        QWidget *focused = QApplication::focusWidget();
        Entry &covered = m_routes.back();
        if (focused && covered.widget && covered.widget->isAncestorOf(focused)) covered.focus = focused;
    }
    if (entry.barrier) {
        entry.barrier->setGeometry(rect());
        connect(entry.barrier, &NavigatorBarrier::tapped, this, [this, w] {
            const int i = indexOf(w);
            if (i >= 0 && m_routes[i].dismissible) removeAt(i, QVariant());
        });
    }
    w->setParent(this, Qt::Widget);
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject *gone) {
        const int i = indexOf(gone);
        if (i < 0) return;
        if (m_routes[i].dialog) qWarning() << "Navigator: a dialog was deleted while open; its caller gets no answer";
        removeAt(i, QVariant(), false);
    });
    const bool dialog = entry.dialog;
    m_routes.push_back(std::move(entry));
    if (dialog) {
        auto *d = static_cast<QDialog *>(w);
        connect(d, &QDialog::finished, this, [this, d] { onDialogFinished(d); });
        d->open();
    } else {
        w->setGeometry(rect());
        w->show();
    }
    if (mode == Mode::Replace && m_routes.size() >= 2) {
        removeAt(static_cast<int>(m_routes.size()) - 2, QVariant());
    } else if (mode == Mode::RemoveAll) {
        while (m_routes.size() > 1) removeAt(static_cast<int>(m_routes.size()) - 2, QVariant());
    }
    restack();
    focusTop();
    emit routesChanged();
}

int Navigator::indexOf(const QObject *route) const
{
    if (!route) return -1;
    for (int i = 0; i < depth(); ++i)
        if (m_routes[i].key == route) return i;
    return -1;
}

void Navigator::removeAt(int index, QVariant result, bool finishDialog)
{
    if (index < 0 || index >= depth()) return;
    const bool wasTop = index == depth() - 1;
    Entry entry = std::move(m_routes[index]);
    m_routes.erase(m_routes.begin() + index);
    if (entry.result) *entry.result = std::move(result);
    if (entry.barrier) {
        entry.barrier->hide();
        entry.barrier->deleteLater();
    }
    if (entry.widget) {
        entry.widget->removeEventFilter(this);
        disconnect(entry.widget, nullptr, this, nullptr);
        entry.widget->hide();
        if (entry.dialog) {
            if (finishDialog) static_cast<QDialog *>(entry.widget.data())->done(QDialog::Rejected);
        } else {
            entry.widget->deleteLater();
        }
    }
    if (entry.handle) entry.handle->close();
    restack();
    if (wasTop) focusTop();
    emit routesChanged();
}

void Navigator::onDialogFinished(QDialog *dialog)
{
    // Closed by its own code (accept(), reject(), done()): no result.
    removeAt(indexOf(dialog), QVariant(), false);
}

bool Navigator::pop(QVariant result)
{
    if (m_routes.empty()) return false;
    if (depth() == 1 && !m_routes.back().dialog) return false;
    removeAt(depth() - 1, std::move(result));
    return true;
}

bool Navigator::popUntil(const QString &name)
{
    while (depth() > 1) {
        if (m_routes.back().name == name) return true;
        removeAt(depth() - 1, QVariant());
    }
    return !m_routes.empty() && m_routes.back().name == name;
}

bool Navigator::removeRoute(QWidget *route, QVariant result)
{
    const int i = route ? indexOf(route) : -1;
    if (i < 0) return false;
    removeAt(i, std::move(result));
    return true;
}

bool Navigator::close(QWidget *route, QVariant result)
{
    Navigator *nav = route ? of(route) : nullptr;
    return nav && nav->removeRoute(route, std::move(result));
}

bool Navigator::isDialogOpen() const { return !m_routes.empty() && m_routes.back().dialog; }

bool Navigator::isCoveredByPage(const QWidget *route) const
{
    const int i = route ? indexOf(route) : -1;
    if (i < 0) return false;
    for (int j = i + 1; j < depth(); ++j)
        if (!m_routes[j].dialog) return true;
    return false;
}

bool Navigator::contains(const QWidget *route) const
{
    if (!route) return false;
    for (const Entry &e : m_routes)
        if (e.widget == route) return true;
    return false;
}

QString Navigator::currentRouteName() const { return m_routes.empty() ? QString() : m_routes.back().name; }

QString Navigator::previousRouteName() const { return depth() < 2 ? QString() : m_routes[depth() - 2].name; }

QWidget *Navigator::topRoute() const { return m_routes.empty() ? nullptr : m_routes.back().widget.data(); }

QStringList Navigator::routeNames() const
{
    QStringList names;
    for (const Entry &e : m_routes) names << e.name;
    return names;
}

void Navigator::placeDialog(const Entry &entry)
{
    QWidget *w = entry.widget;
    if (!w) return;
    QRect area = rect().adjusted(40, 24, -40, -24);
    if (area.width() <= 0 || area.height() <= 0) area = rect();
    QSize size = w->sizeHint().expandedTo(w->minimumSizeHint()).boundedTo(area.size());
    if (w->hasHeightForWidth()) size.setHeight(qMin(area.height(), qMax(size.height(), w->heightForWidth(size.width()))));
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(rect().center());
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (entry.barrier) entry.barrier->setGeometry(rect());
}

void Navigator::restack()
{
    int firstShown = 0;
    for (int i = depth() - 1; i >= 0; --i) {
        if (!m_routes[i].dialog && m_routes[i].opaque) {
            firstShown = i;
            break;
        }
    }
    for (int i = 0; i < depth(); ++i) {
        const Entry &e = m_routes[i];
        const bool shown = i >= firstShown;
        if (e.barrier) {
            e.barrier->setVisible(shown);
            e.barrier->raise();
        }
        if (!e.widget) continue;
        if (e.widget->isVisible() != shown) e.widget->setVisible(shown);
        e.widget->raise();
        if (e.dialog) placeDialog(e);
    }
}

void Navigator::focusTop()
{
    if (m_routes.empty()) return;
    const Entry &top = m_routes.back();
    if (top.focus) top.focus->setFocus(Qt::OtherFocusReason);
    else if (top.widget) top.widget->setFocus(Qt::OtherFocusReason);
}

void Navigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const Entry &e : m_routes) {
        if (e.dialog) placeDialog(e);
        else if (e.widget) e.widget->setGeometry(rect());
    }
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    const int i = indexOf(watched);
    if (i >= 0 && m_routes[i].dialog) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Escape stands for a tap outside: only a dismissible dialog goes.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                if (m_routes[i].dismissible) removeAt(i, QVariant());
                return true;
            }
            break;
        case QEvent::LayoutRequest:
        case QEvent::Show:
            placeDialog(m_routes[i]);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
