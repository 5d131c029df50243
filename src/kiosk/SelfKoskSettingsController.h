#pragma once
// "Self Kiosk Settings" without its widgets: the customer flow's settings,
// the suggested products asked afresh at every redraw that a stored change
// makes, and the operating system's kiosk lock following "Kiosk Mode".
#include "catalogue/ProductObject.h"
#include "kiosk/KioskSettingsController.h"

#include <QVariant>
#include <vector>

class SelfkioskController;

class SelfKoskSettingsController : public KioskRowsController {
    Q_OBJECT
public:
    static const QList<KioskSettingRow> &selfKioskRows();
    static constexpr int kSuggestedRow = 5;
    static constexpr int kKioskModeRow = 14;

    // Without a kiosk controller the grid stays empty.
    explicit SelfKoskSettingsController(SelfkioskController *kiosk, QObject *parent = nullptr);

    // "Kiosk Mode" also locks or frees the screen.
    QCoro::Task<bool> toggle(int number, bool position) override;

    // The grid: none while the list is being asked for.
    bool suggestedLoading() const { return m_loading; }
    const std::vector<ProductObject> &suggested() const { return m_suggested; }
    // Asks for the list again; the latest ask wins.
    void reloadSuggested();
    // What the product picker returned: a product is added; anything else changes nothing.
    QCoro::Task<bool> addPicked(QVariant picked);
    QCoro::Task<void> deleteSuggested(qint64 productId);

protected:
    void rebuilt() override;

private:
    QCoro::Task<void> loadSuggested(int generation);

    SelfkioskController *m_kiosk;
    std::vector<ProductObject> m_suggested;
    bool m_loading = false;
    int m_generation = 0;
};
