#pragma once
// "Kiosk Settings": the kiosk switch and the kiosk's settings, drawn from
// KioskSettingsController's table. Row 2 also has ".selfKiosk" (the landing,
// shown while this terminal has it) and ".settings" (the second page).
#include "kiosk/ui/KioskRowsPage.h"

class KioskSettingsController;

class KioskSettings : public KioskRowsPage {
    Q_OBJECT
public:
    explicit KioskSettings(QWidget *parent = nullptr);

protected:
    QWidget *special(const KioskSettingRow &row, QWidget *line) override;
    void renderSpecial(const KioskSettingRow &row, SearchWrapper *wrapper) override;
};
