#pragma once
// Reads the frames the cluster head relays and applies them. Records, split
// plans and bulk wake-up payloads are applied one at a time in arrival order
// through one apply queue, so an older copy never lands over a newer one; the
// short-number answer, the table layout, a waking member's request and prints
// do not wait behind it.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

class JobQueue;
class RelayClient;
class WakeUpExchange;

class RelayFrames : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    // A relayed kitchen print waits for the sender's own print to be under way.
    static constexpr std::chrono::milliseconds kKitchenPrintDelay{4'000};

    RelayFrames(RelayClient &client, WakeUpExchange &wakeUp);
    ~RelayFrames() override;

    // One incoming text message.
    void read(const QString &message);

    // Sends the table-position settings to the other terminals.
    void upSyncTableMapping();
    // Writes received table positions; entries other than a table edge with a
    // finite decimal value are skipped.
    QCoro::Task<void> saveTableMapping(Json entries);
    // A table id in decimal followed by "LEFT", "TOP", "RIGHT" or "BOTTOM".
    static bool isTableMappingKey(const QString &key);

    // The apply queue (tests wait for it to go idle).
    JobQueue &applyQueue() const { return *m_applyQueue; }

private:
    void apply(QString event, Json data);
    QCoro::Task<void> recordEvent(QString event, Json data);
    QCoro::Task<void> _print_data_event(Json data);
    void shortIdResponse(const Json &data);

    RelayClient &m_client;
    WakeUpExchange &m_wakeUp;
    std::unique_ptr<JobQueue> m_applyQueue;
};

// "last_refresh" := now, in epoch ms: this terminal heard from the cluster.
void writeLastRefresh();
