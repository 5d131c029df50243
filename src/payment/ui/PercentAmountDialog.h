#pragma once
// The frame the surcharge and gratuity dialogs share: half the screen each
// way; on the left the title with the close and tick icons, "Subtotal", the
// percent field, "%" and the amount field, then the dialog's own rows and its
// buttons flowing in rows; on the right the keypad. A tap into either field
// makes it the keypad's target and converts nothing.
#include "payment/PercentAmountFields.h"
#include "shell/ui/DialogCard.h"

#include <QString>

class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class TouchButton;

class PercentAmountDialog : public DialogCard {
    Q_OBJECT
public:
    PercentAmountFields *fields() const { return m_fields; }

protected:
    // `id` is the object-name part ("surcharge" gives "dlg.surcharge.*").
    PercentAmountDialog(const QString &id, const QString &title, const QString &percentHint, const QString &amountHint,
        double subtotal, double percent, PercentAmountFields::BadAmount bad, const QSize &screen);

    virtual void save() = 0;
    // Where a dialog adds rows of its own, above the buttons.
    QVBoxLayout *rows() const { return m_rows; }
    void clearButtons();
    TouchButton *addButton(const QString &id, const QString &label);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PercentAmountFields *m_fields = nullptr;
    QLineEdit *m_percent = nullptr;
    QLineEdit *m_amount = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QWidget *m_buttons = nullptr;
    QGridLayout *m_buttonGrid = nullptr;
    int m_columns = 1;
    int m_buttonCount = 0;
};
