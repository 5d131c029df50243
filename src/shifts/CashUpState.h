#pragma once
// The cash-up of one terminal at the end of a shift (screen CashUp): the
// counts, what the terminal took per payment type, the float carried from the
// start, the expected cash and ticket figures from the terminal report, and
// the save that asks for a variance reason and uploads the record.
#include "sales/PaymentTypeObject.h"
#include "shifts/CashCountPage.h"

#include <vector>

class CashUpState : public CashCountPage {
    Q_OBJECT
public:
    // One payment-type field: the type, what staff entered, what was taken.
    struct ExtendedData {
        PaymentTypeObject paymentType;
        TextInputController *field = nullptr;
        double actual = 0;
    };

    // Starts reading the figures at once (the report, the payment types and
    // what each took); the float carried from the start fills Float Money.
    explicit CashUpState(CashCountParams params, QObject *parent = nullptr);

    const std::vector<ExtendedData> &paymentTypes() const { return m_types; }
    double expectedCash() const { return m_expected; }
    qint64 totalTickets() const { return m_totalTickets; }
    double totalVoids() const { return m_totalVoids; }
    bool figuresLoaded() const { return m_loaded; }

    // The three figure lines' numbers, with 2 decimals.
    QString totalText() const;
    QString actualText() const;
    QString varianceText() const;

    void tapPaymentType(int index);
    void opened() override;
    QCoro::Task<void> save() override;
    QCoro::Task<void> saveCall(Json envelope, bool withLoadingMark = true);
    // Completes when every figure has been read (or the report failed).
    QCoro::Task<void> figuresReady();

    static constexpr std::chrono::milliseconds kSkipPause{1000};

Q_SIGNALS:
    void loadFinished();

protected:
    bool takeRemoteAnswer(const nlohmann::ordered_json &payload) override;

private:
    QCoro::Task<void> load();
    void emptyFields();

    std::vector<ExtendedData> m_types;
    double m_expected = 0;
    qint64 m_totalTickets = 0;
    double m_totalVoids = 0;
    bool m_loaded = false;
    bool m_reportFailed = false;
};
