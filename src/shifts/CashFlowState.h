#pragma once
// The cash in/out dialog without its widgets: which way the cash goes, the
// amount the keypad types and the reason. Its "Save" checks the amount and
// gives the result the dialog closes with.
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

struct CashFlowResult {
    double amount = 0;
    QString reason;
    QString type;  // the dialog's type at "Save"
};

class CashFlowState : public ScreenController {
    Q_OBJECT
public:
    static inline const QString kCashIn = QStringLiteral("CASHIN");
    static inline const QString kCashOut = QStringLiteral("CASHOUT");

    explicit CashFlowState(QString type, QObject *parent = nullptr);

    QString type() const { return m_type; }
    // The type with its first letter in capitals: "Cashin", "Cashout".
    QString title() const;
    QString amount() const { return m_amount; }
    QString reason() const { return m_reason; }

    void setType(const QString &type);
    void setReason(const QString &reason) { m_reason = reason; }
    // "Clear", "<" and the digit keys edit the amount; "Save" is save().
    void typeKey(const QString &key);

    // The result, or nothing after "Enter a value" (empty amount) or "Enter
    // a valid value" (not a decimal number); the dialog stays open then.
    QCoro::Task<std::optional<CashFlowResult>> save();

private:
    QString m_type;
    QString m_amount;
    QString m_reason;
};
