#include "events/NetworkController.h"

#include "events/EventScreens.h"
#include "events/EventSeams.h"
#include "events/SyncService.h"
#include "platform/Spawn.h"

#include <QPointer>

NetworkController::NetworkController(std::unique_ptr<ConnectivitySource> source)
    : m_source(source ? std::move(source) : ConnectivitySource::system())
{
}

NetworkController::~NetworkController() = default;

void NetworkController::onInit()
{
    if (m_started) return;
    m_started = true;
    connect(m_source.get(), &ConnectivitySource::changed, this, [this](const QList<ConnectionKind> &kinds) {
        spawn(updateConnectionStatus(kinds), QStringLiteral("NetworkController.updateConnectionStatus"));
    });
    m_source->start();
}

void NetworkController::setDialogShown(bool shown)
{
    m_dialogShown = shown;
    emit dialogShownChanged(shown);
}

QCoro::Task<void> NetworkController::updateConnectionStatus(QList<ConnectionKind> kinds)
{
    QPointer<NetworkController> self(this);
    bool closed = false;  // at most one close per event
    for (const ConnectionKind kind : kinds) {
        if (!self) co_return;
        if (kind == ConnectionKind::None && !m_dialogShown) {
            setDialogShown(true);
            EventScreens &screens = EventScreens::current();
            if (screens.isMounted()) {
                auto link = std::make_shared<DialogLink>();
                m_dialog = link;
                co_await screens.noNetworkDialog(link);
                if (!self) co_return;
                if (m_dialog == link) m_dialog.reset();
            }
            setDialogShown(false);
            continue;
        }
        // The watch neither waits for the down-sync nor looks at its outcome.
        if (auto *sync = EventSeams::find<SyncService>("Cloud sync"))
            spawn(sync->downSync(), QStringLiteral("NetworkController.downSync"));
        if (!closed && m_dialogShown && m_dialog) {
            closed = true;
            m_dialog->close();
        }
    }
}
