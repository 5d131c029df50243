#pragma once
// The greeting of a customer found by id (KioskWelcomeAsk): "Welcome " and
// the name, large, its colour turning red, yellow, black, three rounds with
// a second's pause; a tap beside it does not close it.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

#include <QTimer>

struct RouteOptions;

class KioskWelcomeDialog : public DialogCard {
    Q_OBJECT
public:
    explicit KioskWelcomeDialog(const QString &customerName, QWidget *parent = nullptr);
    static CardDialog *build(const KioskWelcomeAsk &ask, RouteOptions *options);

private:
    QLabel *m_text = nullptr;
    QTimer m_turn;
    int m_step = 0;
};
