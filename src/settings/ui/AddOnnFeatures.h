#pragma once
// "Add Onn Features": optional equipment and modules on the row kit; row 7
// also holds the customer display's code, its pictures and its refresh.
// Names: "addOns", "addOns.row.<n>" (see SettingsRowKit); row 7's parts
// ".row.7.control", ".row.7.field", ".row.7.message", ".row.7.pictures",
// ".row.7.refresh".
#include "settings/ui/SettingsRowKit.h"

class AddOnnFeaturesController;

class AddOnnFeatures : public SettingsRowsPage {
    Q_OBJECT
public:
    explicit AddOnnFeatures(QWidget *parent = nullptr);

private:
    AddOnnFeatures(AddOnnFeaturesController *controller, QWidget *parent);
    QWidget *displayRow(QWidget *parent);
    void renderDisplay();
    AddOnnFeaturesController *m_addOns;
};
