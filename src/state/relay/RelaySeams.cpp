#include "state/relay/RelaySeams.h"

#include "data/DataSeams.h"
#include "platform/Get.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelayClient.h"

namespace {
RelayClient *client()
{
    auto *state = Get::find<GlobalStateController>();
    return state ? &state->relay() : nullptr;
}

class SlaveRelayForward final : public SlaveRelay {
public:
    void emitSocketDataForSlaves(const QString &event, const nlohmann::ordered_json &data) override
    {
        if (RelayClient *relay = client()) relay->emitSocketDataForSlaves(event, data);
    }
};

class ShortIdForward final : public ShortIdExchange {
public:
    bool isSocketConnected() const override
    {
        RelayClient *relay = client();
        return relay && relay->isLocalSyncConnected();
    }
    void addPendingShortId(qint64 requestedAt, ShortIdAnswer answer) override
    {
        if (RelayClient *relay = client()) relay->addPendingShortId(requestedAt, std::move(answer));
    }
    void removePendingShortId(qint64 requestedAt) override
    {
        if (RelayClient *relay = client()) relay->removePendingShortId(requestedAt);
    }
};
}  // namespace

void RelaySeams::registerIn()
{
    Get::putReplaceable<SlaveRelay>(new SlaveRelayForward());
    Get::putReplaceable<ShortIdExchange>(new ShortIdForward());
}
