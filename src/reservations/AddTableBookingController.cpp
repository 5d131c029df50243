#include "reservations/AddTableBookingController.h"

#include "platform/Clock.h"
#include "reservations/ReservationTexts.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shell/dialogs.h"
#include "sync/NetworkUtil.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBookingForm, "kovra.reservations.form")

namespace {
const QString kDayPattern = QStringLiteral("dd/MM/yyyy");

QDateTime local(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }
QString label(qint64 ms) { return QLocale(QLocale::English).toString(local(ms), QStringLiteral("hh:mm AP")); }
qint64 at(qint64 ms, QTime time) { return QDateTime(local(ms).date(), time).toMSecsSinceEpoch(); }
}  // namespace

AddTableBookingController::AddTableBookingController(QString dayText, std::function<void(bool)> done, QObject *parent)
    : ScreenController(parent), m_done(std::move(done))
{
    const qint64 now = Clock::nowMs();
    m_today = local(now).date();
    m_start = now;
    m_end = now;
    if (!dayText.isEmpty()) {
        m_dayText = dayText;
        const QDate day = QDate::fromString(dayText, kDayPattern);
        if (day.isValid()) {
            m_start = QDateTime(day, local(now).time()).toMSecsSinceEpoch();
            m_end = m_start;
        }
    }
}

void AddTableBookingController::pickDay(QDate day)
{
    if (!day.isValid()) return;
    m_dayText = day.toString(kDayPattern);
    m_start = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
    m_end = m_start;
    m_startLabel = label(m_start);
    m_endLabel = label(m_end);
    notifyChanged();
}

void AddTableBookingController::pickStart(QTime time)
{
    m_start = at(m_start, QTime(time.hour(), time.minute()));
    m_startText = label(m_start);
    m_startLabel = label(m_start);
    notifyChanged();
}

void AddTableBookingController::pickEnd(QTime time)
{
    m_end = at(m_end, QTime(time.hour(), time.minute()));
    m_endLabel = label(m_end);
    notifyChanged();
}

QTime AddTableBookingController::startTime() const { return local(m_start).time(); }
QTime AddTableBookingController::endTime() const { return local(m_end).time(); }

void AddTableBookingController::setPeople(const QString &people)
{
    m_people = people;
    notifyChanged();
}

void AddTableBookingController::setTable(TableModelObject table)
{
    m_table = std::move(table);
    notifyChanged();
}

AddTableBookingController::Refusal AddTableBookingController::check() const
{
    if (name.isEmpty()) return Refusal::Name;
    if (!m_people) return Refusal::People;
    if (!m_startText) return Refusal::TimeSlot;
    if (m_end < m_start) return Refusal::EndBeforeStart;
    if (!m_table) return Refusal::Table;
    return Refusal::None;
}

QString AddTableBookingController::refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Name: return QStringLiteral("Enter Name");
    case Refusal::People: return QStringLiteral("Please select number of people");
    case Refusal::TimeSlot: return QStringLiteral("Please select time slot");
    case Refusal::EndBeforeStart: return QStringLiteral("End time should be greater than start time");
    case Refusal::Table: return QStringLiteral("Please select a table");
    case Refusal::None: break;
    }
    return QString();
}

nlohmann::ordered_json AddTableBookingController::body() const
{
    bool ok = false;
    const qint64 user = Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("0")).toLongLong(&ok);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["user_id"] = ok ? user : 0;
    j["name"] = name.toStdString();
    j["phone"] = phone.toStdString();
    j["email"] = email.toStdString();
    j["person"] = m_people.value_or(QString()).toStdString();
    j["reservation_from"] = m_start;
    j["reservation_upto"] = m_end;
    j["date"] = m_dayText.value_or(QString()).toStdString();
    j["time"] = m_startText.value_or(QString()).toLower().toStdString();
    j["table_id"] = m_table ? m_table->id : 0;
    j["comments"] = comments.toStdString();
    return j;
}

QCoro::Task<bool> AddTableBookingController::submit()
{
    const Refusal refusal = check();
    // An empty name is said under its field.
    if (refusal == Refusal::Name) co_return false;
    if (refusal != Refusal::None) {
        SnackBarAsk snack{.title = ReservationTexts::alert, .message = refusalText(refusal)};
        co_await DialogHost::current().ask(std::move(snack));
        co_return false;
    }
    if (m_busy) co_return false;
    const auto alive = this->alive();
    m_busy = true;
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog();
    const QString url = Constants::TABLE_BOOKING();
    nlohmann::ordered_json booking = body();
    // Sent again after a dropped connection it would book the table twice.
    const ApiResult<Json> answer = co_await NetworkUtil::post(url, std::move(booking), NetworkUtil::Sending::Once);
    waiting->close();
    if (!alive) co_return false;
    m_busy = false;
    const bool booked = answer.ok() && answer.value().is_object() && answer.value().contains("status")
        && answer.value().at("status").is_boolean() && answer.value().at("status").get<bool>();
    if (booked) {
        if (m_done) m_done(true);
        co_return true;
    }
    qCWarning(lcBookingForm).noquote() << "the booking was refused:"
                                       << (answer.ok() ? QStringLiteral("status %1").arg(answer.status()) : answer.error().message);
    SnackBarAsk snack{.title = ReservationTexts::alert, .message = QStringLiteral("Couldnt finish booking")};
    co_await DialogHost::current().ask(std::move(snack));
    co_return false;
}
