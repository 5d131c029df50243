#pragma once
// One JSON file of JSON values, loaded whole; reads are served from memory and
// writes take effect at once, then reach the disk in the background through an
// atomic replace. The file is owner-only: it holds the bearer token.
#include <QCoro/QCoroTask>
#include <QObject>
#include <coroutine>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QThread;

class SettingsFile : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    // Opens (or creates) the file. A file that is not a JSON object is moved aside
    // (".damaged-<ms>") and the store starts empty.
    explicit SettingsFile(const QString &path, QObject *parent = nullptr);
    ~SettingsFile() override;

    const QString &path() const { return m_path; }
    // Path the damaged file was moved to at open, or empty.
    const QString &damagedCopy() const { return m_damagedCopy; }

    // nullptr when the key is missing. The pointer is valid until the next write.
    const Json *value(const QString &key) const;
    bool contains(const QString &key) const { return value(key) != nullptr; }
    QStringList keys() const;  // in the container's order (first written first)

    // Each returns the completion of its write to disk; the in-memory change is immediate.
    QCoro::Task<void> set(const QString &key, Json value);
    // The change is immediate, its write lazy: it reaches the disk with the next
    // write of any key, at close, or kBehindDelay later. For a value the caller
    // keeps durable some other way, so that a burst of changes costs no file
    // replace (and fsync) each.
    void setBehind(const QString &key, Json value);
    static constexpr int kBehindDelayMs = 2000;
    QCoro::Task<void> remove(const QString &key);
    QCoro::Task<void> clear();
    QCoro::Task<void> flushed();  // every write so far is on disk

    // Blocks until every write so far is on disk (used at destruction and by tests).
    void flushNow();

Q_SIGNALS:
    void persisted(quint64 generation);

private:
    void load();
    void scheduleFlush();
    void store(const QString &key, Json value);
    QByteArray serialize() const;
    QCoro::Task<void> waitFor(quint64 generation);
    // Records the generation on disk and resumes, from the event loop, every
    // write waiting for it.
    void markPersisted(quint64 generation);

    // A write waiting for its generation to reach the disk. Not a signal
    // connection: two flushes finishing before the first is delivered would
    // resume a waiter twice, the second time after its frame is gone.
    struct Waiter {
        quint64 generation;
        std::coroutine_handle<> handle;
    };
    std::vector<Waiter> m_waiters;

    QString m_path;
    QString m_damagedCopy;
    // Looked up by a view of the key too: reads build no std::string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Json, KeyHash, std::equal_to<>> m_values;
    std::vector<std::string> m_order;
    quint64 m_generation = 0;    // bumped on every change
    quint64 m_scheduled = 0;     // generation handed to the writer
    quint64 m_persistedGen = 0;  // generation known to be on disk
    bool m_flushPending = false;
    bool m_behindPending = false;  // a lazy write's timer is running
    QThread *m_thread = nullptr;
    QObject *m_writer = nullptr;  // lives on m_thread
};
