#pragma once
// The display's payment view: the outcome of a payment (tender, success or
// failure, the till's alert) or the QR code of a "Pay It Now" payment, with
// the cart's tax, subtotal and total. It covers the screen and leaves its
// left half to the pictures.
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

namespace customer_display {

class PaymentScreen : public QWidget {
    Q_OBJECT
public:
    struct Figures {
        QString qr;
        double tax = 0;
        double total = 0;
        double subtotal = 0;
        QString alert;
        QString type;
        std::optional<QString> status;
    };

    explicit PaymentScreen(Figures figures, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *outcomeView();
    QWidget *qrView();
    QWidget *figures(int totalPixels, bool shortForm);

    Figures m_figures;
    QWidget *m_view = nullptr;
    QLabel *m_qr = nullptr;
};

}  // namespace customer_display
