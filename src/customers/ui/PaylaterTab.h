#pragma once
// The customer balances overview ("/PaylaterTab", "Customer Tabs"): the
// "Credit" and "Debit" lists side by side in landscape, one above the other
// in portrait. Names: "paylaterTab.<element>", the lists "creditDebit.<title>".
#include "shell/ui/Page.h"

class PaylaterTabController;

class PaylaterTab : public Page {
    Q_OBJECT
public:
    explicit PaylaterTab(QWidget *parent = nullptr);

    PaylaterTabController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void openCustomer(const QString &customerId);

    PaylaterTabController *m_controller = nullptr;
    QWidget *m_body = nullptr;
    bool m_wide = true;
    bool m_started = false;
};
