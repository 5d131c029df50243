#pragma once
// Gift vouchers: the list of a customer's vouchers the vouchers page shows,
// the sale of a new one, and at the payment screen the look-up and question
// before a voucher is spent and its claim at the back office. One for the
// process, registered at start-up. Codes spend like cash, so none reaches
// the log.
#include "sales/CustomerObject.h"
#include "sales/Voucher.h"
#include "sync/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class VoucherController : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<Voucher> vouchers READ vouchers NOTIFY vouchersChanged)
public:
    explicit VoucherController(QObject *parent = nullptr) : QObject(parent) {}

    // The last list loaded, replaced whole.
    const std::vector<Voucher> &vouchers() const { return m_vouchers; }
    // Replaces the list with the customer's vouchers ("": no customer), with
    // the waiting indicator meanwhile; a failed or unreadable answer gives
    // an empty list. Of loads that overlap, the last one asked for stands.
    QCoro::Task<void> getVouchers(QString customerId);

    // Sells a voucher: the customer (picked first when none is given), the
    // payment on the ticketless payment screen, then addVoucherIntoDB; a
    // voucher made prints and is announced. Nothing is stored or sent
    // unless the payment was taken.
    QCoro::Task<void> addVoucher(std::optional<CustomerObject> customer);
    // Stores the sale's payment record, then asks the back office for the
    // voucher under a new code. A creation that fails after the payment was
    // stored says so with the record's id, and "Retry" sends the same
    // request again. A lost answer is settled by looking the code up, first
    // and before any "Retry", so one payment never makes two vouchers. None
    // when no voucher was made.
    QCoro::Task<std::optional<CreateVouchers>> addVoucherIntoDB(std::optional<QString> customerId, QString tenderName, double amount);

    // The voucher dialog's search: the stored customers whose name, phone and
    // first address line all hold the text, one picked from their grid, and
    // a voucher picked from that customer's vouchers page. Its code, or none.
    QCoro::Task<std::optional<QString>> searchByCustomer(QString text);

    // Looks the code up ("Checking voucher.." meanwhile) and asks, by the
    // first voucher of the answer, whether to pay with it: "yes" runs onYes
    // with the voucher, "No" runs onNo. A missing, used or empty voucher is
    // only told. Completes when the question or message has closed and
    // onYes, when run, has completed.
    QCoro::Task<void> checkVoucher(QString code, std::function<QCoro::Task<void>(Voucher)> onYes,
        std::function<void()> onNo, double due);
    // Sends the claim (keys in the back office's order) once and gives its
    // answer unchanged; the caller decides what counts as a claim. When the
    // answer is lost the voucher is looked up by its code: claimed now, the
    // answer is {"status": true} with the rest voucher (looked up by its
    // code) as "voucherNew"; still unclaimed, the lost answer's error; not
    // to be read, staff may look again ("Retry") or leave it as failed.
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

Q_SIGNALS:
    void vouchersChanged();

private:
    // The back office's voucher of a code: `answered` false when the look-up
    // failed, else the first voucher found (none: no such voucher).
    struct Found {
        bool answered = false;
        std::optional<Voucher> voucher;
    };
    static QCoro::Task<Found> findByCode(QString code);
    // After a claim whose answer was lost: what the back office booked.
    static QCoro::Task<ApiResult<nlohmann::ordered_json>> lostClaim(QString code, QString restCode, bool whole, ApiError lost);

    std::vector<Voucher> m_vouchers;
    quint64 m_loads = 0;  // loads asked for; only the latest one's answer is kept
};
