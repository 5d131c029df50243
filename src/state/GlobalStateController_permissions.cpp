// The back-end's permission map with its operator alert, and the account configuration.
#include "state/GlobalStateController.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/CheckUser.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/ShellTexts.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {
QString userId() { return Pref::getPref(QStringLiteral("USER_ID"), QString()); }

QCoro::Task<void> acknowledgeAlert(QString message)
{
    // The print and the report do not wait for each other: either may fail alone.
    if (auto *print = Get::find<PrintService>()) spawn(print->messagePrint(message), QStringLiteral("alert print"));
    if (auto *sync = Get::find<SyncController>()) {
        const ApiResult<Json> reported = co_await sync->backOffice().acknowledged();
        if (!reported.ok()) qWarning().noquote() << "the alert's acknowledgement was not taken:" << reported.error().message;
    }
}
}  // namespace

void GlobalStateController::setPermissionMap(nlohmann::ordered_json map)
{
    m_permissionMap = map.is_object() ? std::move(map) : nlohmann::ordered_json::object();
    emit permissionMapChanged();
}

void GlobalStateController::listienForResponse()
{
    if (!userId().isEmpty()) {
        spawn(responsiveListner(), QStringLiteral("GlobalStateController.responsiveListner"));
        return;
    }
    QTimer *poll = startPeriodic(kPermissionPoll);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (userId().isEmpty()) return;
        poll->stop();
        poll->deleteLater();
        spawn(responsiveListner(), QStringLiteral("GlobalStateController.responsiveListner"));
    });
}

QCoro::Task<void> GlobalStateController::responsiveListner()
{
    QPointer<GlobalStateController> self(this);
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const ApiResult<Json> answer = co_await sync->backOffice().getpermissions();
    if (!self || !answer.ok()) co_return;
    const Json &body = answer.value();
    const auto data = body.is_object() ? body.find("data") : body.end();
    // Only an object is a map: anything else leaves the last one, as no answer would.
    if (!body.is_object() || data == body.end() || !data->is_object()) co_return;
    self->setPermissionMap(*data);
    const auto alert = self->m_permissionMap.find("alert_message");
    if (alert != self->m_permissionMap.end() && alert->is_string() && !alert->get<std::string>().empty())
        self->showAlert(QString::fromStdString(alert->get<std::string>()));
    self->update();
}

void GlobalStateController::showAlert(const QString &message)
{
    const ChoiceAsk ask{.message = message, .buttons = {ShellTexts::acknowledge}};
    spawn(
        [](ChoiceAsk ask, QString message) -> QCoro::Task<void> {
            const std::optional<int> answer = co_await DialogHost::current().ask(ask);
            if (answer == 0) co_await acknowledgeAlert(message);
        }(ask, message),
        QStringLiteral("GlobalStateController alert"));
}

void GlobalStateController::getCongigurationData()
{
    if (!CheckUser::checkUser()) return;
    auto *sync = Get::find<SyncController>();
    if (!sync) return;
    QPointer<GlobalStateController> self(this);
    spawn(
        [](QPointer<GlobalStateController> self, QCoro::Task<ApiResult<Json>> request) -> QCoro::Task<void> {
            const ApiResult<Json> answer = co_await std::move(request);
            if (!self || !answer.ok()) co_return;
            const Json &body = answer.value();
            const auto data = body.is_object() ? body.find("data") : body.end();
            self->m_configurationData = data != body.end() ? *data : Json(nullptr);
        }(self, sync->backOffice().getConfigurationData(userId())),
        QStringLiteral("GlobalStateController.getCongigurationData"));
}
