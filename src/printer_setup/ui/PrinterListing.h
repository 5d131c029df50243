#pragma once
// "Printer": the printers of this terminal under a type filter; a row opens
// the printer form, its copy icon the copy to other terminals, its red icon
// the delete; the round plus adds a printer. Names: "printerListing.filter",
// ".row.<printerId>" with ".open", ".copy", ".delete", and ".add".
#include "printer_setup/PrinterSetupAsks.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/Page.h"

#include <QJsonObject>

class PrinterListingController;
class QComboBox;
class QVBoxLayout;
class MultiSelectState;
struct RouteOptions;

class PrinterListing : public Page {
    Q_OBJECT
public:
    explicit PrinterListing(QWidget *parent = nullptr);
    PrinterListingController *controller() const { return m_controller; }

private:
    void render();
    void openForm(QJsonObject arguments);
    void copy(qint64 printerId);

    PrinterListingController *m_controller;
    QComboBox *m_filter = nullptr;
    QVBoxLayout *m_list = nullptr;
};

// "Copy to Terminals": a checkbox a terminal, "Copy" and "Cancel". Names:
// "dlg.copyTerminals", ".row.<id>", ".copy", ".cancel".
class CopyTerminalsDialog : public DialogCard {
    Q_OBJECT
public:
    explicit CopyTerminalsDialog(const CopyTerminalsAsk &ask, QWidget *parent = nullptr);
    static QDialog *build(const CopyTerminalsAsk &ask, RouteOptions *options);

private:
    MultiSelectState *m_state;
};
