#pragma once
// "Pending Online Orders": the back-end's online orders of one status (and,
// but for "PENDING", between two picked days) beside the selected order's
// panel. Names: "onlineOrderTab" + ".status.<STATUS>", ".from", ".to",
// ".settings", ".empty"; the panel's "orderAccept" + ".accept", ".reject",
// ".stripe", ".reprintKitchen", ".reprintBill".
#include "shell/ui/Page.h"

class OnlineOrderTabController;
class QLineEdit;
class QRadioButton;

// The selected order's header, lines and buttons; made anew at each redraw.
class OnlineOrderAccept : public QWidget {
    Q_OBJECT
public:
    OnlineOrderAccept(OnlineOrderTabController *state, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
};

class OnlineOrderTab : public Page {
    Q_OBJECT
public:
    explicit OnlineOrderTab(QWidget *parent = nullptr);
    OnlineOrderTabController *controller() const { return m_state; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void pick(bool from);
    OnlineOrderTabController *m_state;
    QList<QRadioButton *> m_choices;
    QWidget *m_dates = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QWidget *m_body = nullptr;
};
