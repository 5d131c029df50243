#pragma once
// The re-upload screen: the sales records changed since a chosen date (all
// of them without one), counted per kind, and "Upload Data" that sends them
// again in slices. Opened by the admin tools.
#include "shell/ui/Page.h"

class ReuploadController;

class ReuploadData : public Page {
    Q_OBJECT
public:
    explicit ReuploadData(QWidget *parent = nullptr);
    ReuploadController *state() const { return m_state; }

private:
    void pickDate();
    void render();

    ReuploadController *m_state;
    TouchButton *m_date = nullptr;
    QWidget *m_loaded = nullptr;
    QLabel *m_customers = nullptr;
    QLabel *m_tickets = nullptr;
    QLabel *m_payments = nullptr;
    QLabel *m_modifiers = nullptr;
    QLabel *m_orders = nullptr;
};
