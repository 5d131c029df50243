#include "customers/PaylaterTabController.h"

#include "platform/Decimals.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/CustomerCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <cmath>

PaylaterTabController::PaylaterTabController(QObject *parent) : ScreenController(parent) {}

QString amountAsSent(double amount)
{
    if (std::isfinite(amount) && amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return QString::number(qint64(amount));
    return utils::shortestDecimal(amount);
}

bool PaylaterTabController::readRows(const nlohmann::ordered_json &answer, std::vector<BalanceRow> &rows)
{
    rows.clear();
    if (!answer.is_object()) return false;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) return false;
    // One row that cannot be read spoils the answer: a list without it would
    // show totals lower than the accounts hold.
    for (const auto &row : *data) {
        const auto id = row.is_object() ? row.find("customer_id") : row.end();
        const auto balance = row.is_object() ? row.find("BalanceAmount") : row.end();
        if (!row.is_object() || id == row.end() || balance == row.end() || !balance->is_number()) {
            qWarning() << "customer balance: a row without customer or amount; the answer is not used";
            rows.clear();
            return false;
        }
        BalanceRow r;
        if (id->is_string()) {
            r.customerId = QString::fromStdString(id->get<std::string>());
        } else if (id->is_number_integer()) {
            r.customerId = QString::number(id->get<qint64>());
        } else {
            qWarning() << "customer balance: a customer id of another kind; the answer is not used";
            rows.clear();
            return false;
        }
        r.amount = balance->get<double>();
        if (!std::isfinite(r.amount)) {
            rows.clear();
            return false;
        }
        rows.push_back(std::move(r));
    }
    return true;
}

void PaylaterTabController::setRows(std::vector<BalanceRow> rows)
{
    m_credit.clear();
    m_debit.clear();
    qint64 credit = 0;
    qint64 debit = 0;
    for (BalanceRow &r : rows) {
        if (r.amount < 0) {
            debit += Money::toCents(r.amount);
            m_debit.push_back(std::move(r));
        } else {
            credit += Money::toCents(r.amount);
            m_credit.push_back(std::move(r));
        }
    }
    m_creditTotal = Money::fromCents(credit);
    m_debitTotal = Money::fromCents(debit);
    notifyChanged();
}

QCoro::Task<void> PaylaterTabController::load()
{
    const Alive alive = this->alive();
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog();
    const ApiResult<Json> answer = co_await sync->customers().getAllCustomersPaylater();
    waiting->close();
    if (!alive) co_return;
    std::vector<BalanceRow> rows;
    if (!answer.ok() || !readRows(answer.value(), rows)) {
        // Both lists empty with totals 0, never the figures of an earlier load.
        qWarning() << "customer balance: the answer cannot be read";
        rows.clear();
    }
    setRows(std::move(rows));
}
