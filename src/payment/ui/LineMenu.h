#pragma once
// A ticket line's menu (LineMenuAsk): text buttons between dividers. On the
// payment screen ("dlg.lineMenu.1".."3") and for a live line of the till
// (`till`: "dlg.lineOptions.discount", ".void", ".changePrice"): 1
// "Discount", 2 "Void Item", 3 "Change Price". For a voided line of the till
// (`voided`) only "Undo Void" (1, "dlg.lineOptions.undoVoid"). A tap beside
// it answers nothing.
#include "payment/PaymentAsks.h"
#include "shell/ui/DialogCard.h"

struct RouteOptions;

class LineMenu : public DialogCard {
    Q_OBJECT
public:
    struct Entry {
        QString name;  // the button's name after the menu's
        QString label;
        int choice = 0;
    };
    explicit LineMenu(QWidget *parent = nullptr);
    LineMenu(const QString &name, const QList<Entry> &entries, QWidget *parent = nullptr);
    static CardDialog *build(const LineMenuAsk &ask, RouteOptions *options);
};
