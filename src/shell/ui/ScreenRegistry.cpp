#include "shell/ui/ScreenRegistry.h"

#include "shell/DialogLink.h"

#include <QDebug>

void ScreenRegistry::addOpener(std::type_index type, const char *name, Opener opener)
{
    if (!m_openers.emplace(type, std::move(opener)).second)
        qWarning().noquote() << "Screens: the dialog" << name << "is registered twice; the first stays";
}

void ScreenRegistry::route(const QString &name, RouteFactory make)
{
    if (!m_routes.emplace(name, std::move(make)).second)
        qWarning().noquote() << "Screens: the route" << name << "is registered twice; the first stays";
}

void ScreenRegistry::controller(ControllerRow row)
{
    if (controllerRow(row.type)) {
        qWarning().noquote() << "Screens: the controller" << row.type << "is registered twice; the first stays";
        return;
    }
    m_controllers.push_back(std::move(row));
}

void ScreenRegistry::windowSeam(std::function<void()> put)
{
    m_windowSeams.push_back(std::move(put));
}

void ScreenRegistry::putWindowSeams() const
{
    for (const auto &put : m_windowSeams) put();
}

const ScreenRegistry::Opener *ScreenRegistry::openerFor(std::type_index type) const
{
    const auto it = m_openers.find(type);
    return it == m_openers.end() ? nullptr : &it->second;
}

const ControllerRow *ScreenRegistry::controllerRow(const QString &type) const
{
    for (const ControllerRow &row : m_controllers)
        if (row.type == type) return &row;
    return nullptr;
}

QCoro::Task<QVariant> ScreenRegistry::showLinked(Navigator &nav, QDialog *dialog, RouteOptions options,
    std::shared_ptr<DialogLink> link)
{
    if (!link) co_return co_await nav.showDialog(dialog, std::move(options));
    if (link->isCloseRequested()) {
        dialog->deleteLater();
        co_return QVariant();
    }
    // Only this dialog leaves the stack, wherever it stands in it.
    QObject::connect(link.get(), &DialogLink::closeRequested, dialog, [dialog] { Navigator::close(dialog); });
    link->setOpen(true);
    const QVariant result = co_await nav.showDialog(dialog, std::move(options));
    link->setOpen(false);
    co_return result;
}

void ScreenRegistry::wrongAnswer(const char *name, const QVariant &value)
{
    qWarning().noquote() << "Screens: the dialog" << name << "answered a" << value.metaType().name()
                         << "its request does not take; taken as no answer";
}
