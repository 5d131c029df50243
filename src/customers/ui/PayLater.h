#pragma once
// The pay-later list ("/PayLater"): the search row and the "LATER" tickets,
// and the selected ticket's pane; side by side in landscape, one at a time in
// portrait. Names: "payLater.<element>".
#include "shell/ui/Page.h"

class PayLaterController;
class QLineEdit;

class PayLater : public Page {
    Q_OBJECT
public:
    explicit PayLater(QWidget *parent = nullptr);

    PayLaterController *controller() const { return m_controller; }

protected:
    void back() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    QWidget *listPane(QWidget *parent);
    void pickDate(bool start);

    PayLaterController *m_controller = nullptr;
    QWidget *m_body = nullptr;
    bool m_wide = true;
    bool m_started = false;
};
