#pragma once
// One tab of open tickets: the ticket list and the selected ticket's pane,
// side by side on a wide screen, one at a time on a tall one. It draws its
// controller's state. Name: "unpaidTab.<type>".
#include <QPointer>
#include <QWidget>

class UnpaidTabController;

class UnpaidTab : public QWidget {
    Q_OBJECT
public:
    // Takes the controller and starts it.
    explicit UnpaidTab(UnpaidTabController *controller, QWidget *parent = nullptr);

    UnpaidTabController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();

    UnpaidTabController *m_controller;
    QWidget *m_body = nullptr;
    bool m_wide = true;
    bool m_stale = false;
};
