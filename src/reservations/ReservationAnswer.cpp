#include "reservations/ReservationAnswer.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "reservations/ReservationTexts.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/SnackBarAsk.h"
#include "shell/dialogs.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QColor>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAnswer, "kovra.reservations.answer")

namespace ReservationAnswer {

QCoro::Task<bool> send(QString reservationId, QString status)
{
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog();
    bool taken = false;
    if (QPointer<SyncController> sync = Get::find<SyncController>()) {
        const ApiResult<Json> answer = co_await sync->backOffice().acceptOrRejectTableBooking(reservationId, status);
        taken = answer.ok() && answer.status() >= 200 && answer.status() < 300;
        if (!taken) {
            const QString why = answer.ok() ? QStringLiteral("status %1").arg(answer.status()) : answer.error().message;
            qCWarning(lcAnswer).noquote() << "the answer" << status << "to reservation" << reservationId << "was not taken:" << why;
        }
    } else {
        qCWarning(lcAnswer) << "no sync controller: the reservation answer is not sent";
    }
    waiting->close();
    if (!taken) {
        SnackBarAsk snack{.title = ReservationTexts::alert, .message = ReservationTexts::answerFailed};
        snack.textColor = QColor::fromRgba(0xFFF44336);
        spawn(DialogHost::current().ask(std::move(snack)), QStringLiteral("ReservationAnswer.failed"));
    }
    co_return taken;
}

}  // namespace ReservationAnswer
