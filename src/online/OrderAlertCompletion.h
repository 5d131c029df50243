#pragma once
// The one-shot answer of a new-order pop-up that a tapped order notification
// opened: the first of the pop-up's actions completes it, later ones leave it.
#include <QObject>

class OrderAlertCompletion : public QObject {
    Q_OBJECT
public:
    bool isCompleted() const { return m_completed; }
    void complete(bool value)
    {
        if (m_completed) return;
        m_completed = true;
        Q_EMIT completed(value);
    }
Q_SIGNALS:
    void completed(bool value);

private:
    bool m_completed = false;
};
