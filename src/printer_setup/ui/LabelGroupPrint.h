#pragma once
// "Label Print": every product as a tile under a search, tapped to select,
// and the print button's "Configure Label" with the selection in tap order.
// Names: "labelGroup.search", ".tile.<id>", ".tick.<id>", ".print";
// the dialog "dlg.configureLabel" with ".name", ".price", ".barcode",
// ".unit", ".count", ".packed", ".expiry", ".print" and ".shelf".
#include "printer_setup/LabelGroupController.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/Page.h"

class QGridLayout;
class QLineEdit;
class TouchButton;

class LabelGroupPrint : public Page {
    Q_OBJECT
public:
    explicit LabelGroupPrint(QWidget *parent = nullptr);
    LabelGroupController *controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void openSettings();

    LabelGroupController *m_controller;
    QLineEdit *m_search = nullptr;
    QWidget *m_grid = nullptr;
    QGridLayout *m_cells = nullptr;
    QWidget *m_busy = nullptr;
    TouchButton *m_print = nullptr;
    int m_columns = 0;
};

class LabelPrintSettingDialog : public DialogCard {
    Q_OBJECT
public:
    explicit LabelPrintSettingDialog(QList<ProductObject> products, QWidget *parent = nullptr);
    const LabelSettings &settings() const { return m_settings; }

private:
    void pickDate(bool packed);
    void showDates();

    QList<ProductObject> m_products;
    LabelSettings m_settings;
    TouchButton *m_packed = nullptr;
    TouchButton *m_expiry = nullptr;
};
