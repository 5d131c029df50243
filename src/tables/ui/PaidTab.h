#pragma once
// The paid list: a folding search panel, the not-found block with the
// download button, the ticket list and the selected ticket's PaidCart;
// side by side on a wide screen, one at a time on a tall one. It draws its
// controller's state. Names: "paidTab.<element>".
#include <QPointer>
#include <QWidget>

class PaidTabController;
class QCheckBox;
class QLineEdit;
class TouchButton;

class PaidTab : public QWidget {
    Q_OBJECT
public:
    // Takes the controller; the gateway's when none is given.
    explicit PaidTab(PaidTabController *controller = nullptr, QWidget *parent = nullptr);

    PaidTabController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *searchPanel();
    void render();
    void pickDate(bool start);

    PaidTabController *m_controller;
    QWidget *m_left = nullptr;
    QWidget *m_results = nullptr;
    QWidget *m_pane = nullptr;
    QWidget *m_more = nullptr;
    TouchButton *m_start = nullptr;
    TouchButton *m_end = nullptr;
    QLineEdit *m_customer = nullptr;
    QLineEdit *m_invoice = nullptr;
    bool m_wide = true;
    bool m_loaded = false;
};
