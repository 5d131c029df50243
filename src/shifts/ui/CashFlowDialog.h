#pragma once
// The cash in/out dialog: the title follows the chosen type, the amount is
// typed on the keypad only, the reason with a keyboard. It shows
// CashFlowState and closes with its result; a tap beside it closes it with none.
#include "shell/ui/DialogCard.h"
#include "shifts/CashFlowState.h"

#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

class CashFlowDialog : public DialogCard {
    Q_OBJECT
public:
    explicit CashFlowDialog(const QString &type, QWidget *parent = nullptr);

    CashFlowState *state() const { return m_state; }

    // Opens over the context's navigator; the result of "Save", or nothing.
    static QCoro::Task<std::optional<CashFlowResult>> open(QWidget *context, QString type);

    static constexpr int kMaxWidth = 500;

private:
    void render();
    void press(const QString &key);

    CashFlowState *m_state;
    std::optional<CashFlowResult> m_result;
    QLabel *m_title = nullptr;
    QLineEdit *m_amount = nullptr;
    QLineEdit *m_reason = nullptr;
    QRadioButton *m_cashOut = nullptr;
    QRadioButton *m_cashIn = nullptr;
    bool m_saving = false;
};
