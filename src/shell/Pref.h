#pragma once
// Typed access to the settings store. Every reader passes its own default; a
// write changes the value in memory at once and returns the completion of its
// write to disk (callers may ignore it).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// What settings writes tell those who keep a copy, at the write itself.
class PrefNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // "STAFF_ID" was written with a whole number.
    void staffIdWritten(qint64 staffId);
};

class Pref {
public:
    // Text read: a missing key, a value of another type or any error gives the default.
    static QString getPref(const QString &key, const QString &def = QString());
    // Text read whose default covers a missing key; a stored value of another type
    // is logged (key only) and also gives the default, never an error.
    static QString getPrefDef(const QString &key, const QString &def);
    // Boolean read: a stored text counts as true when its lower case is "true".
    static bool getPrefBool(const QString &key, bool defaultValue = false);
    // Boolean read whose default covers a missing key; a stored non-boolean is
    // logged (key only) and gives the default.
    static bool getPrefBoolDef(const QString &key, bool def);

    static QCoro::Task<void> setPref(const QString &key, const QString &value);
    static QCoro::Task<void> setPrefBool(const QString &key, bool value);
    // Set at once, written lazily (SettingsFile::setBehind): for a value that a
    // power cut may take back to its last written state at no cost.
    static void setPrefBehind(const QString &key, const QString &value);
    static QCoro::Task<void> removePref(const QString &key);
    static QCoro::Task<void> clearAll();
    // The keys of every setting, in the container's order.
    static QStringList getPreferenceValues();
    // The next running number of the day (key: today's local date "dd-MM-yyyy").
    // Taken at once; with waitForDisk false the write runs behind the caller,
    // which then keeps the number durable some other way (the ticket that
    // carries it, see raiseBatchId).
    static QCoro::Task<qint64> getBatchId(bool waitForDisk = true);
    // Makes the day's count at least the given number, on disk before it completes.
    static QCoro::Task<void> raiseBatchId(qint64 atLeast);
    // Every settings write so far is on disk.
    static QCoro::Task<void> persisted();

    // Raw JSON access for values pushed by the back-end (lists, objects, numbers).
    static std::optional<nlohmann::ordered_json> getPrefJson(const QString &key);
    static QCoro::Task<void> setPrefJson(const QString &key, nlohmann::ordered_json value);

    // Whole number stored as text (ids, counters); an unparsable text gives the
    // default and logs the key.
    static qint64 getPrefInt(const QString &key, qint64 def);

    static PrefNotifier *notifier();
};
