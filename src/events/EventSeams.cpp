#include "events/EventScreens.h"
#include "events/EventSeams.h"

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

namespace {
// No window on this process: as the real screens do without a navigator.
class NoEventScreens : public EventScreens {
public:
    bool isMounted() override { return false; }
    QCoro::Task<bool> commandPrompt(QString, std::shared_ptr<DialogLink>) override { co_return false; }
    QCoro::Task<void> noNetworkDialog(std::shared_ptr<DialogLink>) override { co_return; }
    void openLogin() override { qCInfo(lcEventSeams, "no window to open the login on"); }
};
}  // namespace

EventScreens &EventScreens::current()
{
    if (auto *registered = Get::find<EventScreens>()) return *registered;
    static NoEventScreens none;
    return none;
}
