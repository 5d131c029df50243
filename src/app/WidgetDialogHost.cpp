#include "app/WidgetDialogHost.h"

#include "app/AppScreens.h"
#include "platform/ui/Navigator.h"
#include "shell/DialogLink.h"
#include "shell/ui/ScreenRegistry.h"

#include <QDebug>

WidgetDialogHost::WidgetDialogHost(const ScreenRegistry *screens) : m_screens(screens ? *screens : appScreens()) {}

bool WidgetDialogHost::showsType(std::type_index type) const { return m_screens.openerFor(type) != nullptr; }

QCoro::Task<std::any> WidgetDialogHost::open(DialogAsking asking)
{
    auto *context = qobject_cast<QWidget *>(asking.place.context.data());
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    const auto drop = [&asking] {
        if (asking.discard) asking.discard();
    };
    if (!nav) {
        qWarning().noquote() << "No window to show the dialog" << asking.name << "on:" << asking.message;
        drop();
        co_return std::any();
    }
    if (asking.place.link && asking.place.link->isCloseRequested()) {
        drop();
        co_return std::any();
    }
    const ScreenRegistry::Opener *opener = m_screens.openerFor(asking.type);
    if (!opener) {
        qWarning().noquote() << "No dialog drawn for" << asking.name;
        drop();
        co_return std::any();
    }
    co_return co_await (*opener)(asking, *nav);
}
