#pragma once
// The lock screen's clock: "hh.mm" above "EEE, MMMM dd", read every second.
#include <QTimer>
#include <QWidget>

class QLabel;

class LandscapeClock : public QWidget {
    Q_OBJECT
public:
    explicit LandscapeClock(QWidget *parent = nullptr);
    void refresh();

private:
    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
    QTimer m_tick;
};
