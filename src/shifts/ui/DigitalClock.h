#pragma once
// The shift panel's clock: the local time as "hh.mm AM" above the date. It
// redraws every 60 s counted from when it is first shown, only while shown.
#include <QTimer>
#include <QWidget>
#include <chrono>

class QLabel;

class DigitalClock : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPeriod{60'000};
    explicit DigitalClock(const QColor &text, QWidget *parent = nullptr);
    QString timeText() const;
    QString dateText() const;

Q_SIGNALS:
    void longPressed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void redraw();
    QLabel *m_time;
    QLabel *m_date;
    QTimer m_timer;
    QTimer m_press;
};
