#pragma once
// The parts both count screens are made of: a count field that only the
// on-screen keypad types into, and the ten denomination rows.
#include <QLineEdit>
#include <QString>
#include <array>
#include <functional>

class CashCountPage;
class Page;
class QLabel;
class QVBoxLayout;
class TextInputController;

// Shows its controller's text; a tap makes it the keypad target. No keyboard
// typing, no cursor.
class TapField : public QLineEdit {
    Q_OBJECT
public:
    TapField(TextInputController *text, const QString &hint, int pixelSize, QWidget *parent = nullptr);

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// CashDenomination, ten times: label, "x", count field and the row amount.
class DenominationRows {
public:
    // `amountText` writes a row amount as the screen shows it.
    DenominationRows(Page *page, CashCountPage *state, QVBoxLayout *into, int pixelSize,
        std::function<QString(const QString &amount)> amountText);
    void refresh();

private:
    CashCountPage *m_state;
    std::function<QString(const QString &)> m_amountText;
    std::array<QLabel *, 10> m_amounts{};
};
