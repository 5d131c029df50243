#include "customers/VoucherController.h"

#include "customers/CustomerTexts.h"
#include "customers/CustomersAsks.h"
#include "customers/VoucherTexts.h"
#include "data/DatabaseController.h"
#include "data/NewPaymentRecord.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/PaymentIds.h"
#include "platform/Spawn.h"
#include "sales/PaymentRecordObject.h"
#include "shell/ChoiceAsks.h"
#include "shell/PaymentResponse.h"
#include "shell/PrintService.h"
#include "state/KovraController.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"
#include "store/ShortestDecimal.h"
#include "sync/CustomerCalls.h"
#include "sync/SyncController.h"

#include <QColor>
#include <QDebug>
#include <QJsonObject>
#include <QRandomGenerator>
#include <cmath>

namespace vt = vouchertexts;
using Json = nlohmann::ordered_json;

namespace {
// No answer came, though the request may have reached the back office.
bool answerLost(const ApiError &e)
{
    return e.status == 0 && (e.kind == ApiError::Kind::Transport || e.kind == ApiError::Kind::TimedOut);
}

QCoro::Task<int> ask(QString text)
{
    const ChoiceAsk choice{
        .title = DisplayText(vt::alert), .message = DisplayText(std::move(text), 21), .buttons = {vt::yes, vt::no}};
    const std::optional<int> answer = co_await DialogHost::current().ask(choice);
    co_return answer.value_or(-1);
}
}  // namespace

QCoro::Task<void> VoucherController::checkVoucher(QString code, std::function<QCoro::Task<void>(Voucher)> onYes,
    std::function<void()> onNo, double due)
{
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog(DisplayText(vt::checking));
    auto *sync = Get::find<SyncController>();
    std::optional<ApiResult<ListVouchers>> answer;
    if (sync) answer = co_await sync->customers().getVoucherViaCode(code);
    else qWarning("voucher look-up: no back-end client on this terminal");
    loading->close();
    // Status and count only: a code or a value in the log could be spent.
    if (answer && answer->ok())
        qInfo().noquote() << "voucher look-up: status" << answer->status() << "vouchers" << answer->value().data.size();
    else
        qInfo().noquote() << "voucher look-up failed: status" << (answer ? answer->status() : 0);
    if (!answer || !answer->ok() || answer->value().data.empty()) {
        co_await utils::alertAlert(vt::noVoucher);
        co_return;
    }
    const std::optional<Voucher> first = answer->value().data.front();
    if (!first) {
        co_await utils::alertAlert(vt::emptyEntry);
        co_return;
    }
    if (first->isClaimed()) {
        co_await utils::alertAlert(vt::claimed);
        co_return;
    }
    QString question;
    if (first->value > due)
        question = QStringLiteral("Would you like to pay ") + utils::shortestDecimal(due)
            + QStringLiteral(" using this voucher \n remaining ") + utils::shortestDecimal(first->value - due)
            + QStringLiteral(" will be created as another voucher ?");
    else
        question = QStringLiteral("Would you like to pay ") + utils::shortestDecimal(first->value)
            + QStringLiteral(" using this voucher ?");
    const int choice = co_await ask(question);
    if (choice == 0) {
        if (onYes) co_await onYes(*first);
    } else if (onNo) {
        onNo();
    }
}

QCoro::Task<ApiResult<Json>> VoucherController::claimVoucher(QString code, Voucher voucher,
    std::optional<QString> customerId, double due)
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return ApiError{ApiError::Kind::NotConfigured, 0, QStringLiteral("no back-end client on this terminal")};
    const QString rest = newRestCode();
    Json body = claimBody(code, voucher, customerId, due, rest);
    const bool whole = body["flowFull"].get<bool>();
    ApiResult<Json> reply = co_await sync->customers().claimVoucher(std::move(body));
    if (reply.ok() || !answerLost(reply.error())) co_return reply;
    qWarning().noquote() << "voucher claim: no answer; the voucher is looked up to learn whether it was claimed";
    co_return co_await lostClaim(code, rest, whole, reply.error());
}

QCoro::Task<VoucherController::Found> VoucherController::findByCode(QString code)
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return Found{};
    const ApiResult<ListVouchers> answer = co_await sync->customers().getVoucherViaCode(code);
    if (!answer.ok()) co_return Found{};
    Found found{.answered = true, .voucher = std::nullopt};
    if (!answer.value().data.empty()) found.voucher = answer.value().data.front();
    co_return found;
}

QCoro::Task<ApiResult<Json>> VoucherController::lostClaim(QString code, QString restCode, bool whole, ApiError lost)
{
    for (;;) {
        const Found found = co_await findByCode(code);
        if (found.answered && found.voucher) {
            if (!found.voucher->isClaimed()) co_return lost;  // the claim never reached the books
            Json answer{{"status", true}};
            if (!whole) {
                // The rest voucher the claim made, so that it is printed as with an answer.
                const Found fresh = co_await findByCode(restCode);
                if (fresh.voucher) answer["voucherNew"] = fresh.voucher->toJson();
                else qWarning("voucher claim: the rest voucher was not found; it is not printed");
            }
            qInfo("voucher claim: the voucher reads as claimed; the claim stands");
            co_return ApiResult<Json>(std::move(answer), 200);
        }
        if (found.answered) co_return lost;  // no such voucher: nothing was spent
        const ChoiceAsk unknown{.title = DisplayText(vt::alert),
            .message = DisplayText(vt::claimUnknown, 21, QColor(Qt::red)),
            .buttons = {vt::ok, vt::retry}};
        const std::optional<int> choice = co_await DialogHost::current().ask(unknown);
        if (choice != 1) co_return lost;
    }
}

Json VoucherController::claimBody(const QString &code, const Voucher &voucher, const std::optional<QString> &customerId,
    double due, const QString &newCode)
{
    Json body = Json::object();
    body["flowFull"] = due >= voucher.value;
    if (customerId) body["cusId"] = customerId->toStdString();
    else body["cusId"] = nullptr;
    body["voucherValue"] = voucher.value;
    body["amount"] = due;
    body["voucher_code"] = code.toStdString();
    body["newCode"] = newCode.toStdString();
    return body;
}

std::optional<QString> VoucherController::restCode(qint64 accountId, qint64 terminalId, double draw)
{
    if (!(draw > 0) || !(draw < 1)) return std::nullopt;
    double scaled = draw * 1e16;
    while (scaled < 1e16) scaled *= 13;
    const QString joined = QString::number(accountId) + QString::number(terminalId)
        + QString::number(static_cast<qint64>(std::floor(scaled)));
    return joined.left(vt::codeLength);
}

QString VoucherController::newRestCode()
{
    const qint64 account = UiUtil::getUser();
    const qint64 terminal = utils::getCurrentTerminal();
    for (;;) {
        if (std::optional<QString> code = restCode(account, terminal, QRandomGenerator::system()->generateDouble()))
            return *code;
    }
}

// --- the list, the sale and the search by customer ---------------------------------------

QCoro::Task<void> VoucherController::getVouchers(QString customerId)
{
    const quint64 load = ++m_loads;
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    std::vector<Voucher> list;
    if (auto *sync = Get::find<SyncController>()) {
        const ApiResult<ListVouchers> answer = co_await sync->customers().getVouchers(customerId);
        if (answer.ok()) {
            for (const std::optional<Voucher> &v : answer.value().data)
                if (v) list.push_back(*v);
        } else {
            qInfo().noquote() << "voucher list failed:" << answer.error().message;
        }
    } else {
        qWarning("voucher list: no back-end client on this terminal");
    }
    loading->close();
    if (load != m_loads) co_return;
    m_vouchers = std::move(list);
    emit vouchersChanged();
}

QCoro::Task<void> VoucherController::addVoucher(std::optional<CustomerObject> customer)
{
    if (!customer) {
        const CustomerSelectAsk pick;
        customer = co_await DialogHost::current().ask(pick);
        if (!customer) co_return;
    }
    auto *nav = Get::find<RootNavigation>();
    if (!nav) {
        qWarning("voucher sale: no navigation on this terminal");
        co_return;
    }
    const QJsonObject arguments{{QStringLiteral("customerId"), customer->customerId}};
    const std::optional<QVariant> result = co_await nav->push(vt::paymentFlowRoute, arguments);
    if (!result || result->metaType() != QMetaType::fromType<PaymentResponse>()) co_return;
    const PaymentResponse paid = result->value<PaymentResponse>();
    if (!paid.status) co_return;
    // The screen's customer at its close is the voucher's owner.
    if (paid.customerId) {
        customer.reset();
        if (auto *db = Get::find<DatabaseController>()) customer = co_await db->people().getCustomerById(paid.customerId);
    }
    std::optional<QString> owner;
    if (customer) owner = customer->customerId;
    const std::optional<CreateVouchers> created = co_await addVoucherIntoDB(owner, paid.paymentType, paid.amount);
    if (!created) co_return;
    if (auto *print = Get::find<PrintService>()) spawn(print->printVoucher(created->voucherId), QStringLiteral("voucher print"));
    else qWarning("voucher sale: no print service on this terminal; the voucher is not printed");
    co_await utils::alertAlert(vt::added);
}

QCoro::Task<std::optional<CreateVouchers>> VoucherController::addVoucherIntoDB(
    std::optional<QString> customerId, QString tenderName, double amount)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("voucher sale: no store on this terminal");
        co_return std::nullopt;
    }
    const PaymentRecordObject record = buildPaymentRecord({.name = tenderName,
        .amount = amount,
        .terminalId = utils::getCurrentTerminal(),
        .userId = UiUtil::getUser(),
        .customerId = customerId,
        .reason = PaymentRecordKind::voucherReason,
        .recordId = QStringLiteral("VA") + UiUtil::newTimeUuid()});
    bool stored = false;
    try {
        co_await db->tickets().insertPaymentRecord(record);
        stored = true;
    } catch (const std::exception &e) {
        qWarning().noquote() << "voucher sale: the payment record was not stored:" << e.what();
    }
    if (!stored) co_return std::nullopt;

    const QString code = newRestCode();
    auto *sync = Get::find<SyncController>();
    bool unknown = false;  // a request went whose answer was lost, and no look-up has settled it
    for (;;) {
        if (sync && !unknown) {
            const ApiResult<CreateVouchers> answer = co_await sync->customers().createVouchers(code, customerId, record.recordId, amount);
            if (answer.ok()) co_return answer.value();
            qWarning().noquote() << "voucher creation failed for payment" << record.recordId << ":" << answer.error().message;
            unknown = answerLost(answer.error());
        } else if (!sync) {
            qWarning("voucher creation: no back-end client on this terminal");
        }
        if (sync && unknown) {
            // Made under this code: that is this payment's voucher; sending
            // again would make a second one.
            const Found found = co_await findByCode(code);
            if (found.voucher) {
                qInfo().noquote() << "voucher creation: the voucher of payment" << record.recordId << "was made; its answer was lost";
                co_return CreateVouchers{.status = true, .voucherId = *found.voucher, .transactionId = {}};
            }
            unknown = !found.answered;
        }
        // The customer has paid: say so, with what finds the payment again.
        const ChoiceAsk ask{.title = DisplayText(vt::alert),
            .message = DisplayText(vt::notCreated + record.recordId, 45, QColor(Qt::red)),
            .buttons = {vt::ok, vt::retry}};
        const std::optional<int> choice = co_await DialogHost::current().ask(ask);
        if (choice != 1) co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> VoucherController::searchByCustomer(QString text)
{
    VoucherCustomerAsk ask;
    if (auto *db = Get::find<DatabaseController>()) ask.customers = db->people().getCustomersForVoucher(text);
    const std::optional<QString> customerId = co_await DialogHost::current().ask(ask);
    if (!customerId) co_return std::nullopt;
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return std::nullopt;
    const QJsonObject arguments{{QStringLiteral("customerId"), *customerId}, {QStringLiteral("pick"), true}};
    const std::optional<QVariant> picked = co_await nav->push(CustomerRoutes::vouchers, arguments);
    if (!picked || picked->metaType() != QMetaType::fromType<QString>()) co_return std::nullopt;
    co_return picked->toString();
}
