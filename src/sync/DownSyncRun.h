#pragma once
// The common steps of a per-entity down-sync, for the files that define the
// kinds: the kinds are spread over several files so that no one file
// compiles them all.
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "data/DatabaseHelper.h"
#include "platform/Get.h"
#include "sync/DownSyncCalls.h"
#include "sync/DownloadEnvelopes.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <type_traits>

namespace downsync {
// How one kind is asked for and when its last-sync time moves.
struct Kind {
    const char *name;  // the operation, for the log
    const char *path;
    const char *timeKey;
    bool fromZero = false;              // asks for every row on every run
    const char *terminalKey = nullptr;  // the query key that carries TERMINAL_ID
    bool absentTimeStoresZero = false;  // else an absent time keeps the old one
    bool timeOnlyWithData = false;      // an envelope without rows keeps the time
};

// What a run stored: how many rows, and whether the time moved.
struct Outcome {
    std::size_t rows = 0;
    bool timeStored = false;
};

// The answer of one run of a kind; none when the request failed (the client
// logged the exchange).
QCoro::Task<std::optional<QByteArray>> fetchKind(Kind kind);
// Moves the kind's last-sync time on once its rows are stored.
QCoro::Task<Outcome> storeTime(Kind kind, std::optional<QString> time, Outcome outcome);
void logFailure(const Kind &kind, const QString &failure);

// Store operations are tasks or, for a few, plain calls; both throw on failure.
template <class Store, class Rows>
QCoro::Task<void> storeRows(Store store, DatabaseController *db, Rows rows)
{
    DownloadStore *downloads = &db->downloads();
    if constexpr (std::is_void_v<std::invoke_result_t<Store, DownloadStore *, Rows>>)
        std::invoke(store, downloads, std::move(rows));
    else
        co_await std::invoke(store, downloads, std::move(rows));
}

// One run of one kind. Nothing when the run failed (already logged, or
// reported as the kind asks); the caller reports nothing further. Only the
// reading and storing depend on the kind, so that is all each kind compiles.
template <class Envelope, class Store>
QCoro::Task<std::optional<Outcome>> download(Kind kind, Store store)
{
    const std::optional<QByteArray> body = co_await fetchKind(kind);
    if (!body) co_return std::nullopt;
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    Outcome outcome;
    std::optional<QString> time;
    QString failure;
    try {
        Envelope envelope = Envelope::fromText(*body);
        time = envelope.lastUpdatedText();
        const bool hasRows = envelope.data.has_value();
        if (hasRows) {
            if (!db) throw StoreNotInitialised("DatabaseController");
            outcome.rows = envelope.data->size();
            co_await storeRows(store, db.data(), std::move(*envelope.data));
        }
        if (kind.timeOnlyWithData && !hasRows) co_return outcome;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        logFailure(kind, failure);
        co_return std::nullopt;
    }
    co_return co_await storeTime(kind, std::move(time), outcome);
}

inline void announce(const std::optional<Outcome> &outcome, bool needsTime, auto event)
{
    if (outcome && outcome->rows > 0 && (outcome->timeStored || !needsTime)) DatabaseHelper::databaseEvents().post(event);
}
}  // namespace downsync

// The members that follow the common steps with nothing of their own.
#define KOVRA_DOWNSYNC(op, Envelope, store, ...) \
    QCoro::Task<bool> DownSyncCalls::op() \
    { \
        static const downsync::Kind kind{#op, __VA_ARGS__}; \
        const auto outcome = co_await downsync::download<Envelope>(kind, store); \
        co_return outcome.has_value(); \
    }
