#pragma once
// "/SendKitchenPrint": the kitchen message as a route over the current
// screen. The route is see-through; it opens the message dialog and leaves
// when the dialog closes. The dialog: "dlg.kitchenMessage" with ".field"
// and ".send".
#include "printer_setup/PrinterSetupAsks.h"
#include "shell/ui/DialogCard.h"

#include <QWidget>

struct RouteOptions;

class SendKitchenPrint : public QWidget {
    Q_OBJECT
public:
    explicit SendKitchenPrint(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_started = false;
};

class KitchenMessageDialog : public DialogCard {
    Q_OBJECT
public:
    explicit KitchenMessageDialog(QWidget *parent = nullptr);
    static QDialog *build(const KitchenMessageAsk &ask, RouteOptions *options);
};
