#pragma once
// A customer's name from a customer id, on one line that scrolls sideways at
// 80 px a second when it is longer than the room; empty until the store found
// the customer, and when no id is given or no customer is found.
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <optional>

class FutureCustomer : public QWidget {
    Q_OBJECT
public:
    FutureCustomer(std::optional<QString> customerId, double size, int weight, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setText(const QString &text);
    void updateScrolling();

    QString m_text;
    QTimer m_tick;
    QElapsedTimer m_since;
};
