#include "reservations/ReservationSlip.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/SlipBuilder.h"
#include "reservations/ReservationTexts.h"
#include "shell/PrintService.h"

#include <QDateTime>
#include <QtGlobal>
#include <algorithm>

namespace {
constexpr int kRule = 48;  // a full line of font A on 80 mm paper
constexpr int kFeed = 4;
constexpr int kEmptyLinesBeforeCut = 5;

const escpos::TextStyle kLarge{.bold = true, .align = escpos::Align::Center, .height = 2, .width = 2};
const escpos::TextStyle kHead{.bold = true};

QString textOf(const Json &v)
{
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    return QString::fromStdString(v.dump());
}

// The slips' own ending, whatever "PAPER_CUT_COMMAND" says.
void feedAndCut(SlipBuilder &slip)
{
    slip.commands().feed(kFeed);
    slip.commands().emptyLines(kEmptyLinesBeforeCut);
    slip.commands().cut(escpos::CutMode::Full);
}

void print(QByteArray bytes, const QString &place)
{
    auto *service = Get::find<PrintService>();
    if (!service) return;
    spawn(service->reportPrint(std::move(bytes), true), place);
}
}  // namespace

namespace ReservationSlip {

QString value(const Json &reservation, const char *cloudKey, const char *liveKey)
{
    if (!reservation.is_object()) return ReservationTexts::null;
    for (const char *key : {cloudKey, liveKey}) {
        const auto it = reservation.find(key);
        if (it != reservation.end() && !it->is_null()) return textOf(*it);
    }
    return ReservationTexts::null;
}

QByteArray bookingSlip(const Json &reservation)
{
    SlipBuilder slip = SlipBuilder::forPaper(escpos::EscPosBuilder::kDefaultWidth);
    slip.text(ReservationTexts::tableBooking, kLarge);
    slip.commands().rule(kRule);
    slip.text(QStringLiteral("On : ") + value(reservation, "reservation_date", "date"), kLarge);
    slip.text(QStringLiteral("@ : ") + value(reservation, "reservation_time", "time"), kLarge);
    slip.text(QStringLiteral("For ") + value(reservation, "person_count", "person") + QStringLiteral(" people"), kLarge);
    slip.text(value(reservation, "customer_name", "name"), kLarge);
    slip.text(value(reservation, "customer_email", "email"), kLarge);
    slip.text(value(reservation, "customer_phone", "phone"), kLarge);
    slip.text(value(reservation, "notes", "comments"), kLarge);
    feedAndCut(slip);
    return slip.take();
}

void printToPrinterTableBooking(Json reservation)
{
    print(bookingSlip(reservation), QStringLiteral("ReservationSlip.printToPrinterTableBooking"));
}

QString startText(qint64 epochMs)
{
    const QTime t = QDateTime::fromMSecsSinceEpoch(epochMs).time();
    const int hour = t.hour() > 12 ? t.hour() - 12 : t.hour();
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'))
        .arg(t.hour() >= 12 ? QStringLiteral("pm") : QStringLiteral("am"));
}

QByteArray todaysList(std::vector<TableBookingObject> bookings, const QDate &today,
    const std::function<QString(std::optional<qint64>)> &tableName)
{
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    std::erase_if(bookings, [&](const TableBookingObject &b) { return b.reservationDate.value_or(QString()) != day; });
    std::stable_sort(bookings.begin(), bookings.end(), [](const TableBookingObject &a, const TableBookingObject &b) {
        return a.reservationFrom.value_or(0) < b.reservationFrom.value_or(0);
    });

    SlipBuilder slip = SlipBuilder::forPaper(escpos::EscPosBuilder::kDefaultWidth);
    slip.text(ReservationTexts::tableBooking, kLarge);
    slip.text(QStringLiteral("Date : ") + day, kLarge);
    slip.commands().rule(kRule);
    slip.row({{3, QStringLiteral("Name"), kHead}, {2, QStringLiteral("Phone"), kHead}, {1, QStringLiteral("Guest"), kHead},
        {3, QStringLiteral("From"), kHead}, {1, QStringLiteral("Table"), kHead}, {2, QStringLiteral("Status"), kHead}});
    for (const TableBookingObject &b : bookings) {
        const QString guests = b.personCount ? QString::number(*b.personCount) : ReservationTexts::null;
        slip.row({{3, b.customerName.value_or(QString()), kHead}, {2, b.customerPhone.value_or(QString()), kHead},
            {1, guests, kHead}, {3, startText(b.reservationFrom.value_or(0)), kHead}, {1, tableName(b.tableId), kHead},
            {2, b.reservationStatus.value_or(QString()), kHead}});
    }
    feedAndCut(slip);
    return slip.take();
}

}  // namespace ReservationSlip
