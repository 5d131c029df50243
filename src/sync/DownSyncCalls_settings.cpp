// The settings down-sync and the last-sync times every down-sync keeps.
#include "sync/DownSyncCalls.h"

#include "sync/UpSyncCalls.h"

#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "sync/NetworkUtil.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSettingsDown, "kovra.sync.settings")

namespace {
const QString kPrefTime = QStringLiteral("PREF_TIME");

// The one key the back-end may not set, besides what never leaves or enters
// this machine through the cloud (deployment hosts, secrets).
bool keptLocal(const QString &key)
{
    return key == QLatin1String("MAIN_TERMINAL") || UpSyncCalls::isPrivateSetting(key);
}
}  // namespace

QString DownSyncCalls::getLastSyncTime(const QString &key)
{
    const QString value = Pref::getPref(key, QString());
    return value.isEmpty() ? QStringLiteral("0") : value;
}

QCoro::Task<void> DownSyncCalls::setLastSyncedTime(const QString &key, Json value)
{
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                           : QString::fromStdString(value.dump());
    co_await Pref::setPref(key, text);
}

QCoro::Task<bool> DownSyncCalls::prefDownSync()
{
    const QString base = Config::endPoint();
    if (base.isEmpty()) {
        qCInfo(lcSettingsDown) << "settings download skipped: the back-end is not configured";
        co_return false;
    }
    // The values go in percent-encoded: a stored text must not add query keys.
    const QString url = NetworkUtil::apiUrl(base + QLatin1String(EndpointPath::SETTINGS_DOWN_SYNC),
        {{QStringLiteral("timestamp"), getLastSyncTime(kPrefTime)},
            {QStringLiteral("terminalId"),
                Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0"))}});
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!answer.ok()) co_return false;  // the client has logged the exchange
    const Json &body = answer.value();
    if (!body.is_object()) co_return false;
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) co_return false;
    const auto prefdata = data->find("prefdata");
    if (prefdata == data->end() || !prefdata->is_object()) {
        qCInfo(lcSettingsDown) << "settings download: the answer holds no settings object";
        co_return false;
    }
    int skipped = 0;
    for (const auto &[name, value] : prefdata->items()) {
        const QString key = QString::fromStdString(name);
        if (keptLocal(key)) {
            ++skipped;
            continue;
        }
        // Straight into the store: the typed setters' side effects do not run.
        if (value.is_string() || value.is_boolean()) co_await Pref::setPrefJson(key, value);
    }
    if (skipped) qCInfo(lcSettingsDown) << "settings download: kept" << skipped << "local keys";
    // An answer without its time keeps the old one: "null" would be sent next time.
    const auto updated = body.find("lastUpdatedTime");
    if (updated != body.end() && !updated->is_null()) {
        const Json time = *updated;
        co_await setLastSyncedTime(kPrefTime, time);
    }
    co_await Pref::setPrefBool(QStringLiteral("PREFDOWN"), true);
    co_return true;
}
