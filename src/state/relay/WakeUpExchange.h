#pragma once
// The catch-up after a fresh connection to the cluster head: this terminal
// pushes what it changed since it last heard from the cluster
// ("WAKE_UP_DATA") and asks the others for what they changed ("I_AM_AWAKE");
// each of them answers with "I_AM_AWAKE_RESPONSE" after a random pause.
#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

class RelayClient;

class WakeUpExchange {
public:
    using Json = nlohmann::ordered_json;

    // The request follows the push by this much.
    static constexpr std::chrono::milliseconds kRequestDelay{5'000};
    static constexpr int kMaxAnswerPauseSeconds = 9;
    // How far the request reaches back before "last_refresh". That mark is
    // when a record last arrived here, while the others select by the time
    // each ticket was stamped where it was made; the lines of a ticket travel
    // before it, one queue step apart, so a terminal stopped between them has
    // a mark past the ticket it never got. The reach covers that queue and
    // the clocks of the terminals being a little apart; what comes again is
    // stored again, unchanged, under the usual replace rules.
    static constexpr std::chrono::milliseconds kAskReachBack{5 * 60'000};

    explicit WakeUpExchange(RelayClient &client);

    // Whole seconds to wait before answering, 0..9; tests pin it.
    void setRandomSource(std::function<int()> seconds) { m_randomSeconds = std::move(seconds); }

    // On a fresh connection.
    QCoro::Task<void> onConnected();
    QCoro::Task<void> emitMyDataFrom(QString since);
    QCoro::Task<void> _i_am_awake(Json data);
    QCoro::Task<void> _i_am_awake_response(Json data);
    QCoro::Task<void> _wakeupDate(Json data);

private:
    RelayClient &m_client;
    std::function<int()> m_randomSeconds;
};
