// The central state as the event channels find it in the locator.
#include "state/GlobalStateController.h"

#include "events/CentralState.h"
#include "platform/Get.h"

namespace {
// The locator owns what it holds, so the seam is a forwarder: the controller
// itself is registered (and deleted) under its own type.
class CentralStateForward final : public CentralState {
public:
    QCoro::Task<void> checkUpdate() override
    {
        if (GlobalStateController *state = target()) co_await state->checkUpdate();
    }
    QCoro::Task<void> responsiveListner() override
    {
        if (GlobalStateController *state = target()) co_await state->responsiveListner();
    }
    void emitSocketDataForSlaves(const QString &event, nlohmann::ordered_json data) override
    {
        if (GlobalStateController *state = target()) state->emitSocketDataForSlaves(event, std::move(data));
    }
    void emitCustomerDisplayLocal(nlohmann::ordered_json message) override
    {
        if (GlobalStateController *state = target()) state->emitCustomerDisplayLocal(std::move(message));
    }
    QCoro::Task<void> getTheme() override
    {
        if (GlobalStateController *state = target()) co_await state->getTheme();
    }

private:
    static GlobalStateController *target() { return Get::find<GlobalStateController>(); }
};
}  // namespace

void GlobalStateController::registerSeams() { Get::putReplaceable<CentralState>(new CentralStateForward()); }
