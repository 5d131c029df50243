#include "reservations/TableBookingAlertController.h"

#include "reservations/ReservationAnswer.h"
#include "reservations/ReservationSlip.h"
#include "reservations/ReservationTexts.h"
#include "reservations/ReservationsAsks.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/UiSeams.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBookingAlert, "kovra.reservations.alert")

TableBookingAlertController::TableBookingAlertController(QString id, Json data)
    : m_id(std::move(id)), m_data(std::move(data)), m_link(std::make_shared<DialogLink>())
{
}

std::shared_ptr<TableBookingAlertController> TableBookingAlertController::fromPayload(const Json &payload)
{
    if (!payload.is_object()) return nullptr;
    const auto id = payload.find("reserve_id");
    if (id == payload.end()) return nullptr;
    QString text;
    if (id->is_string()) {
        text = QString::fromStdString(id->get<std::string>());
    } else if (id->is_number_integer()) {
        text = QString::fromStdString(id->dump());
    } else {
        return nullptr;
    }
    if (text.isEmpty()) return nullptr;
    const auto data = payload.find("data");
    Json kept = data != payload.end() && data->is_object() ? *data : Json();
    return std::shared_ptr<TableBookingAlertController>(new TableBookingAlertController(std::move(text), std::move(kept)));
}

QCoro::Task<void> TableBookingAlertController::show(Json payload)
{
    std::shared_ptr<TableBookingAlertController> alert = fromPayload(payload);
    if (!alert) {
        qCWarning(lcBookingAlert) << "reservation event without a usable \"reserve_id\" (a" << payload.type_name()
                                  << "payload): no alert";
        co_return;
    }
    AlertSounds::playNotificationSingle();
    TableBookingAlertAsk ask;
    ask.alert = alert;
    DialogPlace place(nullptr, alert->m_link);
    co_await DialogHost::current().ask(std::move(ask), std::move(place));
}

QList<TableBookingAlertController::Row> TableBookingAlertController::rows() const
{
    const auto v = [this](const char *key) { return ReservationSlip::value(m_data, key, key); };
    return {{QStringLiteral("Number of people"), v("person")}, {QStringLiteral("Date"), v("date")},
        {QStringLiteral("Time"), v("time")}, {QStringLiteral("Notes"), v("notes")},
        {QStringLiteral("Customer Name"), v("name")}, {QStringLiteral("Customer Email"), v("email")},
        {QStringLiteral("Customer Phone"), v("phone")}};
}

QCoro::Task<void> TableBookingAlertController::accept()
{
    if (m_answering) co_return;
    ReservationSlip::printToPrinterTableBooking(m_data);
    co_await answer(ReservationTexts::statusAccept);
}

QCoro::Task<void> TableBookingAlertController::decline()
{
    if (m_answering) co_return;
    co_await answer(ReservationTexts::statusReject);
}

QCoro::Task<void> TableBookingAlertController::answer(QString status)
{
    m_answering = true;
    std::shared_ptr<DialogLink> link = m_link;
    const QString id = m_id;
    (void)co_await ReservationAnswer::send(id, status);
    link->close();
}
