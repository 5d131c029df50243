#include "customers/VoucherController.h"

#include "customers/VoucherTexts.h"
#include "platform/Get.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/ShellAsks.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"
#include "store/ShortestDecimal.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QRandomGenerator>
#include <cmath>

namespace vt = vouchertexts;
using Json = nlohmann::ordered_json;

namespace {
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
    if (sync) answer = co_await sync->getVoucherViaCode(code);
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
    Json body = claimBody(code, voucher, customerId, due, newRestCode());
    co_return co_await sync->claimVoucher(std::move(body));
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
