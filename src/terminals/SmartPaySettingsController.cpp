#include "terminals/SmartPaySettingsController.h"

#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "terminals/SmartConnectController.h"

namespace {
QCoro::Task<void> tell(QString title, QString message)
{
    const ChoiceAsk choice{.title = DisplayText(std::move(title)),
        .message = DisplayText(std::move(message)),
        .buttons = {QStringLiteral("Back")}};
    co_await DialogHost::current().ask(choice);
}
}  // namespace

SmartPaySettingsController::SmartPaySettingsController(QObject *parent)
    : ScreenController(parent), m_client(new terminals::SmartConnectController(this))
{
}

QCoro::Task<SmartPaySettingsController::Next> SmartPaySettingsController::pair(QString key)
{
    if (m_pairing) co_return Next::Stay;
    if (key.isEmpty()) {
        co_await tell(QStringLiteral("Error!!! Please enter valid pairing key"), QString());
        co_return Next::SettingsHub;
    }
    const auto alive = this->alive();
    m_pairing = true;
    notifyChanged();
    const SmartConnectResponse answer = co_await m_client->pairTerminal(key);
    if (!alive) co_return Next::Stay;
    m_pairing = false;
    notifyChanged();
    if (answer.statusCode == 200) {
        co_await tell(QStringLiteral("Pairing Success"), QString());
        co_return Next::Table;
    }
    co_await tell(QStringLiteral("Error!!!"), QString::fromUtf8(answer.body));
    co_return Next::Stay;
}
