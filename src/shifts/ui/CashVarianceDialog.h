#pragma once
// The cash-up's variance question: the question, a reason field, "Cancel" and
// "Confirm". A confirmed empty reason is refused with a second alert and the
// question stays open. Not closed by a tap beside it.
#include "shell/ui/DialogCard.h"
#include "shifts/CashUpSeams.h"

class QLineEdit;

class CashVarianceDialog : public DialogCard {
    Q_OBJECT
public:
    explicit CashVarianceDialog(const QString &question);

    QLineEdit *field() const { return m_field; }

private:
    void confirm();

    QLineEdit *m_field = nullptr;
};

// The prompt the terminal registers: the dialog on the top-level navigator.
class CashVarianceDialogs : public CashVariancePrompt {
public:
    QCoro::Task<std::optional<QString>> askReason(QString question) override;
};
