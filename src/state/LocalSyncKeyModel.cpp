#include "state/LocalSyncKeyModel.h"

#include "platform/Get.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/relay/RelayClient.h"
#include "sync/RelayKey.h"

LocalSyncKeyModel::LocalSyncKeyModel(GlobalStateController *state, QObject *parent) : ScreenController(parent)
{
    follow(state ? state : Get::find<GlobalStateController>());
}

void LocalSyncKeyModel::follow(GlobalStateController *state)
{
    m_state = state;
    if (m_state) connect(&m_state->relay(), &RelayClient::keyRefusedChanged, this, &LocalSyncKeyModel::notifyChanged);
}

QString LocalSyncKeyModel::endpoint() const { return Pref::getPref(kEndpointKey, QString()); }

bool LocalSyncKeyModel::keyRefused() const { return m_state && m_state->relay().keyRefused(); }

QString LocalSyncKeyModel::message() const
{
    if (m_notAKey) return LocalSyncKeyTexts::notAKey;
    if (keyRefused()) return LocalSyncKeyTexts::refused;
    return QString();
}

QCoro::Task<bool> LocalSyncKeyModel::save(QString text)
{
    const auto live = alive();
    const std::optional<QString> key = RelayKey::normalise(text);
    m_notAKey = !key.has_value();
    notifyChanged();
    if (!key) co_return false;
    co_await Pref::setPref(kKeyKey, *key);
    if (!live) co_return true;
    // The link in place presents the old key; a new one presents this one.
    if (m_state) co_await m_state->loacSyncInit();
    if (live) notifyChanged();
    co_return true;
}
