#pragma once
// Gift vouchers at the payment screen: the look-up and question before a
// voucher is spent, and its claim at the back office. One for the process,
// registered at start-up. Codes spend like cash, so none reaches the log.
#include "sales/Voucher.h"
#include "sync/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

class VoucherController : public QObject {
    Q_OBJECT
public:
    explicit VoucherController(QObject *parent = nullptr) : QObject(parent) {}

    // Looks the code up ("Checking voucher.." meanwhile) and asks, by the
    // first voucher of the answer, whether to pay with it: "yes" runs onYes
    // with the voucher, "No" runs onNo. A missing, used or empty voucher is
    // only told. Completes when the question or message has closed and
    // onYes, when run, has completed.
    QCoro::Task<void> checkVoucher(QString code, std::function<QCoro::Task<void>(Voucher)> onYes,
        std::function<void()> onNo, double due);
    // Sends the claim (keys in the back office's order) and gives its answer
    // unchanged; the caller decides what counts as a claim.
    QCoro::Task<ApiResult<nlohmann::ordered_json>> claimVoucher(QString code, Voucher voucher,
        std::optional<QString> customerId, double due);

    // The claim's body; `newCode` is the proposed code of a rest voucher.
    static nlohmann::ordered_json claimBody(const QString &code, const Voucher &voucher,
        const std::optional<QString> &customerId, double due, const QString &newCode);
    // A rest voucher's code: the account id, the terminal id and a draw in
    // [0, 1) scaled to 17 or 18 digits, run together and cut to 11. A draw
    // of 0 cannot be scaled and gives none.
    static std::optional<QString> restCode(qint64 accountId, qint64 terminalId, double draw);
    // The same with this terminal's ids and a draw of the system's secure
    // generator (a zero draw is drawn again).
    static QString newRestCode();
};
