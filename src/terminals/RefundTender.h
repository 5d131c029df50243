#pragma once
// The refund's tender dialog without its widgets: the line with the amount,
// the payment types under "Others", and the answer a pick gives. The screens
// register the dialog that renders it (RefundTenderPrompt).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class RefundTender : public QObject {
    Q_OBJECT
public:
    struct Pick {
        QString tender;      // "Cash", "EFTPOS" or a payment type's name
        bool other = false;  // picked under "Others"
    };

    RefundTender(double amount, QStringList paymentTypes, QObject *parent = nullptr);

    // "Total Refund Amount : $12.50"
    QString totalText() const;
    const QStringList &paymentTypes() const { return m_types; }

    // What the dialog closes with, and what the refund reads back; none for
    // a dialog closed without a pick.
    static QVariant answer(const Pick &pick);
    static std::optional<Pick> read(const QVariant &answer);

private:
    double m_amount;
    QStringList m_types;
};

// Where the tender dialog is shown; registered by the screens at start-up.
class RefundTenderPrompt {
public:
    virtual ~RefundTenderPrompt() = default;
    // None when the dialog closed without a pick.
    virtual QCoro::Task<std::optional<RefundTender::Pick>> pick(RefundTender *tender) = 0;
};
