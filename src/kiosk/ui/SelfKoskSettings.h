#pragma once
// "Self Kiosk Settings": the customer flow's settings, drawn from
// SelfKoskSettingsController's table. Row 1 opens the kiosk pictures
// (".open"); row 5 is the suggested products: "<screen>.suggested.add" (shown
// while the product picker is on this terminal), ".suggested.loading",
// ".suggested.<productId>" with ".delete".
#include "kiosk/ui/KioskRowsPage.h"

#include <QList>

class BusyIndicator;
class QGridLayout;
class SelfKoskSettingsController;

class SelfKoskSettings : public KioskRowsPage {
    Q_OBJECT
public:
    explicit SelfKoskSettings(QWidget *parent = nullptr);
    SelfKoskSettingsController *selfController() const;

protected:
    QWidget *special(const KioskSettingRow &row, QWidget *line) override;
    QWidget *specialBelow(const KioskSettingRow &row, QWidget *line) override;
    void renderSpecial(const KioskSettingRow &row, SearchWrapper *wrapper) override;
    void showEvent(QShowEvent *event) override;

private:
    void renderSuggested();
    QCoro::Task<void> pickProduct();

    QWidget *m_add = nullptr;
    BusyIndicator *m_loading = nullptr;
    QWidget *m_grid = nullptr;
    QGridLayout *m_cells = nullptr;
    QList<qint64> m_shownIds;
    bool m_gridShown = false;
};
