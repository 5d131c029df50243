#pragma once
// Seams of the event channels that record what reached them.
#include "events/CentralState.h"
#include "events/DataGateway.h"
#include "events/DeviceTools.h"
#include "events/EventScreens.h"
#include "events/SyncService.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>

struct Calls {
    QStringList names;
    QList<nlohmann::ordered_json> data;
    void add(const QString &name, nlohmann::ordered_json d = {})
    {
        names << name;
        data << std::move(d);
    }
};

class FakeSync : public SyncService {
public:
    Calls calls;
    QCoro::Task<void> ticketDownSync() override { calls.add("ticketDownSync"); co_return; }
    QCoro::Task<void> ticketDownSyncLater() override { calls.add("ticketDownSyncLater"); co_return; }
    QCoro::Task<void> orderDownSync() override { calls.add("orderDownSync"); co_return; }
    QCoro::Task<void> orderModifierDownSync() override { calls.add("orderModifierDownSync"); co_return; }
    QCoro::Task<void> customerDownSync() override { calls.add("customerDownSync"); co_return; }
    QCoro::Task<void> paymentRecordDownSync() override { calls.add("paymentRecordDownSync"); co_return; }
    QCoro::Task<void> attendanceDownSync() override { calls.add("attendanceDownSync"); co_return; }
    QCoro::Task<void> tableBookingDownSync() override { calls.add("tableBookingDownSync"); co_return; }
    // Records the cloud has not taken: a call that may not ask refuses.
    bool unsentRemain = false;
    QCoro::Task<bool> sync(bool force, bool dropTables, bool mayAsk) override
    {
        calls.add(QStringLiteral("sync(%1,%2)").arg(force).arg(dropTables));
        co_return !(dropTables && unsentRemain && !mayAsk);
    }
    QCoro::Task<void> downSync() override { calls.add("downSync"); co_return; }
    QCoro::Task<bool> logout(bool mayAsk) override
    {
        calls.add("logout");
        co_return !(unsentRemain && !mayAsk);
    }
    void openSyncProgress() override { calls.add("openSyncProgress"); }
};

class FakeData : public DataGateway {
public:
    Calls calls;
    QCoro::Task<void> refreshTicket(nlohmann::ordered_json r) override { calls.add("refreshTicket", std::move(r)); co_return; }
    QCoro::Task<void> exportStore() override { calls.add("exportStore"); co_return; }
};

class FakeCentral : public CentralState {
public:
    Calls calls;
    // Where the theme is read again, when a test has a real one.
    std::function<QCoro::Task<void>()> theme;
    QCoro::Task<void> checkUpdate() override { calls.add("checkUpdate"); co_return; }
    QCoro::Task<void> responsiveListner() override { calls.add("responsiveListner"); co_return; }
    QCoro::Task<void> getTheme() override
    {
        if (theme) co_await theme();
    }
    void emitSocketDataForSlaves(const QString &event, nlohmann::ordered_json data) override { calls.add(event, std::move(data)); }
    void emitCustomerDisplayLocal(nlohmann::ordered_json message) override { calls.add("emitCustomerDisplayLocal", std::move(message)); }
};

class FakeTools : public DeviceTools {
public:
    int restarts = 0;
    void openRestartDialog() override { ++restarts; }
};

class FakeScreens : public EventScreens {
public:
    bool mounted = true;
    bool cancelPrompts = false;  // answer every prompt with "Cancel" at once
    QStringList prompts;
    int noNetworkDialogs = 0;
    int logins = 0;
    std::shared_ptr<DialogLink> lastLink;

    bool isMounted() override { return mounted; }
    QCoro::Task<bool> commandPrompt(QString message, std::shared_ptr<DialogLink> link) override
    {
        prompts << message;
        if (cancelPrompts) co_return true;
        co_return co_await wait(link);
    }
    QCoro::Task<void> noNetworkDialog(std::shared_ptr<DialogLink> link) override
    {
        ++noNetworkDialogs;
        co_await wait(link);
    }
    void openLogin() override { ++logins; }

private:
    QCoro::Task<bool> wait(std::shared_ptr<DialogLink> link)
    {
        lastLink = link;
        link->setOpen(true);
        if (!link->isCloseRequested()) co_await qCoro(link.get(), &DialogLink::closeRequested);
        link->setOpen(false);
        co_return false;
    }
};
