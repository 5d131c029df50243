#pragma once
// What the display shows, GUI-free: the till's cart, the payment view, the
// venue's pictures and texts. Every message of a till, from either path, ends
// in customerDisplayEvent; the screen redraws on changed().
#include "customer_display/TicketObject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace customer_display {

class Customer;

class DisplayModel : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPictureDelay{2'000};
    static constexpr std::chrono::milliseconds kPictureTimeout{15'000};
    static constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;

    // `pictures` is the process's holder; the model does not own it.
    explicit DisplayModel(Customer &pictures, QObject *parent = nullptr);
    ~DisplayModel() override;

    // --- the messages --------------------------------------------------------
    void customerDisplayEvent(const Json &message);
    // Replaces the cart; throws ReadError (and changes nothing) for a bad list.
    void fireSync(const Json &orders);
    // Fetches the pictures and texts of the current account, after the Part's
    // pause; a fetch asked for while one waits its pause is the same fetch.
    QCoro::Task<void> getImages();
    void startGetImages();

    // --- the figures ---------------------------------------------------------
    // Every line, voided or not: unit price x count less its discount percent,
    // plus the note price, plus each modifier's price x quantity x count.
    double totalSum() const;
    QString getTotalSum() const;
    // The tax a 15 % price holds: the 2-decimal total x 3/23.
    QString getTax() const;
    // The discount text as a number; 0 when it is not one.
    double discountValue() const;

    // --- the state the screen reads -------------------------------------------
    const std::vector<TicketObject> &lines() const { return m_lines; }
    bool paymentView() const { return m_paymentView; }
    const std::optional<QString> &status() const { return m_status; }
    const QString &alert() const { return m_alert; }
    const QString &type() const { return m_type; }
    const QString &qrAddress() const { return m_qr; }
    const QString &discount() const { return m_discount; }
    const QString &footer() const { return m_footer; }
    const QString &phone() const { return m_phone; }
    const QString &shopLogo() const { return m_shopLogo; }
    const QString &accountId() const { return m_accountId; }
    Customer &pictures() const { return m_pictures; }

    // The stored account at start; no fetch of its own.
    void setAccountId(const QString &id) { m_accountId = id; }
    // Where a new account id is written ("RES_ID"); none in a bare model.
    void setAccountStore(std::function<void(const QString &)> store) { m_storeAccount = std::move(store); }
    // Picture fetches started so far (one per fetch that reached the network).
    int pictureRequests() const { return m_pictureRequests; }

Q_SIGNALS:
    void changed();
    // "clear": the screen closes its open dialogs.
    void closeDialogs();

private:
    void endPaymentView();
    void applyAnswer(const Json &answer);

    Customer &m_pictures;
    QNetworkAccessManager *m_network;
    std::vector<TicketObject> m_lines;
    bool m_paymentView = false;
    std::optional<QString> m_status;
    QString m_alert;
    QString m_type;
    QString m_qr;
    QString m_discount = QStringLiteral("0.00");
    QString m_footer = QStringLiteral("Welcome ");
    QString m_phone;
    QString m_shopLogo;
    QString m_accountId;
    std::function<void(const QString &)> m_storeAccount;
    bool m_fetchWaiting = false;
    int m_pictureRequests = 0;
};

}  // namespace customer_display
