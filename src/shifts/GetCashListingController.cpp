#include "shifts/GetCashListingController.h"

#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "data/TicketStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/PinGate.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "shifts/CashUpTexts.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcGetCash, "kovra.shifts.getcash")

GetCashListingController::GetCashListingController(DatabaseController *db, QObject *parent)
    : ScreenController(parent), m_db(db ? db : Get::find<DatabaseController>())
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), Qt::LocalTime).date();
    m_lower = QDateTime(today, QTime(0, 0), Qt::LocalTime);
    m_upper = QDateTime(today.addDays(1), QTime(0, 0), Qt::LocalTime);
}

DatabaseController *GetCashListingController::database()
{
    if (!m_db) m_db = Get::find<DatabaseController>();
    return m_db;
}

void GetCashListingController::setLowerBound(const QDateTime &bound)
{
    m_lower = bound;
    loadData();
}

void GetCashListingController::setUpperBound(const QDateTime &bound)
{
    m_upper = bound;
    loadData();
}

QDateTime GetCashListingController::boundAt(QDate day, std::optional<QTime> time)
{
    return QDateTime(day, time.value_or(QTime(0, 0)), Qt::LocalTime);
}

void GetCashListingController::loadData()
{
    if (DatabaseController *db = database()) m_records = db->tickets().withdrawCashRecord(m_lower, m_upper);
    notifyChanged();
}

GetCashListingController::Row GetCashListingController::rowOf(const PaymentRecordObject &record)
{
    return Row{record.recordId, record.date ? DatePattern::format(*record.date, CashUpTexts::rowDatePattern) : QString(),
        utils::fixed2(std::fabs(record.amount)), record.reason,
        std::signbit(record.amount) ? CashUpTexts::cashOutType : CashUpTexts::cashInType};
}

QCoro::Task<bool> GetCashListingController::addCash(CashFlowResult result)
{
    DatabaseController *db = database();
    if (!db) co_return false;
    const Alive alive = this->alive();
    const bool out = result.type == CashFlowState::kCashOut;
    const double amount = out ? -result.amount : result.amount;
    bool stored = true;
    try {
        co_await db->upkeep().withdrawCash(result.reason, amount);
    } catch (const std::exception &e) {
        qCWarning(lcGetCash).noquote() << "cash record not stored:" << e.what();
        stored = false;
    }
    // Only a stored record is announced: staff must not believe a payout was recorded.
    const QString message = !stored ? CashUpTexts::notStored : out ? CashUpTexts::cashWithdrawn
                                                                   : CashUpTexts::cashAdded;
    co_await utils::alertAlert(message);
    if (alive && stored) loadData();
    co_return stored;
}

QCoro::Task<void> GetCashListingController::openDrawer()
{
    std::optional<QString> permission = CashUpTexts::openDrawerPermission;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!allowed) co_return;
    if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(true);
}
