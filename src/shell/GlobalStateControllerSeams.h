#pragma once
// What the central state needs of subsystems built above it, each behind a
// small interface its owner registers in the locator. Without one, the job
// that wanted it logs once that it is not on this terminal.
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

// The cluster head's relay and HTTP servers, started on the head terminal
// ("CLUSTER_HEAD" on) before its own member connects.
class ClusterHeadStart {
public:
    virtual ~ClusterHeadStart() = default;
    virtual QCoro::Task<void> initServer() = 0;
};

// The update check of the device tools: true when a newer build exists.
class UpdateChecker {
public:
    virtual ~UpdateChecker() = default;
    virtual QCoro::Task<bool> check() = 0;
};

// Builds the update checker once, with its notification icon; the device
// tools take the navigator's context themselves.
class UpdateCheckerFactory {
public:
    virtual ~UpdateCheckerFactory() = default;
    virtual std::unique_ptr<UpdateChecker> createUpdateCenter(const QString &notificationIcon) = 0;
};
