#include "shell/Pref.h"

#include "platform/Spawn.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/PreferenceControllder.h"

#include <QDateTime>
#include <QDebug>

namespace {
SettingsFile *container()
{
    auto *controller = Get::find<PreferenceControllder>();
    if (!controller) {
        qWarning() << "settings read before the settings store was opened";
        return nullptr;
    }
    return &controller->store();
}

QString toQString(const nlohmann::ordered_json &v) { return QString::fromStdString(v.get_ref<const std::string &>()); }

QCoro::Task<void> done() { co_return; }

QCoro::Task<void> write(const QString &key, nlohmann::ordered_json value)
{
    if (auto *store = container()) return store->set(key, std::move(value));
    return done();
}
}  // namespace

QString Pref::getPref(const QString &key, const QString &def)
{
    const SettingsFile *store = container();
    const auto *v = store ? store->value(key) : nullptr;
    if (!v || !v->is_string()) return def;
    return toQString(*v);
}

QString Pref::getPrefDef(const QString &key, const QString &def)
{
    const SettingsFile *store = container();
    const auto *v = store ? store->value(key) : nullptr;
    if (!v) return def;
    if (!v->is_string()) {
        qWarning() << "setting" << key << "does not hold a text; using the default";
        return def;
    }
    return toQString(*v);
}

bool Pref::getPrefBool(const QString &key, bool defaultValue)
{
    const SettingsFile *store = container();
    const auto *v = store ? store->value(key) : nullptr;
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) return toQString(*v).toLower() == QLatin1String("true");
    return defaultValue;
}

bool Pref::getPrefBoolDef(const QString &key, bool def)
{
    const SettingsFile *store = container();
    const auto *v = store ? store->value(key) : nullptr;
    if (!v) return def;
    if (!v->is_boolean()) {
        qWarning() << "setting" << key << "does not hold a boolean; using the default";
        return def;
    }
    return v->get<bool>();
}

QCoro::Task<void> Pref::setPref(const QString &key, const QString &value)
{
    if (key == QLatin1String("STAFF_ID")) {
        bool ok = false;
        const qint64 staff = value.toLongLong(&ok);
        if (!ok) {
            qWarning() << "STAFF_ID written with a value that is not a whole number; the current staff stays";
        } else {
            emit notifier()->staffIdWritten(staff);
        }
    }
    return write(key, value.toStdString());
}

PrefNotifier *Pref::notifier()
{
    static PrefNotifier instance;
    return &instance;
}

QCoro::Task<void> Pref::setPrefBool(const QString &key, bool value) { return write(key, value); }

void Pref::setPrefBehind(const QString &key, const QString &value)
{
    if (auto *store = container()) store->setBehind(key, value.toStdString());
}

QCoro::Task<void> Pref::removePref(const QString &key)
{
    if (auto *store = container()) return store->remove(key);
    return done();
}

QCoro::Task<void> Pref::clearAll()
{
    if (auto *store = container()) return store->clear();
    return done();
}

QStringList Pref::getPreferenceValues()
{
    const SettingsFile *store = container();
    return store ? store->keys() : QStringList();
}

QCoro::Task<void> Pref::persisted()
{
    if (SettingsFile *store = container()) co_await store->flushed();
}

namespace {
QString dayCountKey() { return QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toString(QStringLiteral("dd-MM-yyyy")); }

qint64 dayCount(const SettingsFile &store, const QString &key)
{
    const auto *v = store.value(key);
    if (!v) return 0;
    if (v->is_number_integer()) return v->get<qint64>();
    if (!v->is_string()) return 0;
    bool ok = false;
    const qint64 count = toQString(*v).trimmed().toLongLong(&ok);
    return ok ? count : 0;
}
}  // namespace

QCoro::Task<void> Pref::raiseBatchId(qint64 atLeast)
{
    const QString key = dayCountKey();
    SettingsFile *store = container();
    if (!store || dayCount(*store, key) >= atLeast) co_return;
    co_await store->set(key, atLeast);
}

QCoro::Task<qint64> Pref::getBatchId(bool waitForDisk)
{
    const QString key = dayCountKey();
    SettingsFile *store = container();
    if (!store) co_return 0;
    const qint64 next = dayCount(*store, key) + 1;
    // Read and write happen before the first suspension, so two calls never share a number.
    if (!waitForDisk) {
        // No file replace behind every ticket: the ticket's commit keeps the number.
        store->setBehind(key, next);
        co_return next;
    }
    co_await store->set(key, next);
    co_return next;
}

std::optional<nlohmann::ordered_json> Pref::getPrefJson(const QString &key)
{
    const SettingsFile *store = container();
    const auto *v = store ? store->value(key) : nullptr;
    if (!v) return std::nullopt;
    return *v;
}

QCoro::Task<void> Pref::setPrefJson(const QString &key, nlohmann::ordered_json value) { return write(key, std::move(value)); }

qint64 Pref::getPrefInt(const QString &key, qint64 def)
{
    const SettingsFile *store = container();
    const auto *v = store ? store->value(key) : nullptr;
    if (!v) return def;
    if (v->is_number_integer()) return v->get<qint64>();
    if (v->is_string()) {
        bool ok = false;
        const qint64 parsed = toQString(*v).trimmed().toLongLong(&ok);
        if (ok) return parsed;
    }
    qWarning() << "setting" << key << "does not hold a whole number; using the default";
    return def;
}
