#include "events/EventSeams.h"

#include "events/ui/WidgetEventScreens.h"

#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcEventSeams, "kovra.events")

void EventSeams::notHere(const char *feature)
{
    static QSet<QByteArray> told;
    const QByteArray key(feature);
    if (told.contains(key)) return;
    told.insert(key);
    qCInfo(lcEventSeams, "%s is not on this terminal: the event is dropped", feature);
}

EventScreens &EventScreens::current()
{
    if (auto *registered = Get::find<EventScreens>()) return *registered;
    static WidgetEventScreens widgets;
    return widgets;
}
