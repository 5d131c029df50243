#pragma once
// The relay-address dialog: the display code (a tap on the card outside the
// fields copies it), the relay address field and the relay key field. A tap
// outside the card closes it; closed() then hands over what was typed.
#include <QWidget>

class QLineEdit;
class QLabel;

namespace customer_display {

class IpDialog : public QWidget {
    Q_OBJECT
public:
    // Covers `parent`; `address` starts in the address field.
    IpDialog(const QString &code, const QString &address, QWidget *parent);

    QLineEdit *addressField() const { return m_address; }
    QLineEdit *keyField() const { return m_key; }
    QWidget *card() const { return m_card; }
    // Closes it once; closed() follows.
    void dismiss();

Q_SIGNALS:
    void closed(const QString &address, const QString &relayKey);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_code;
    QWidget *m_card;
    QLineEdit *m_address;
    QLineEdit *m_key;
    bool m_closed = false;
};

}  // namespace customer_display
