#include "kiosk/SelfKoskSettingsController.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/SelfkioskController.h"
#include "platform/KioskLock.h"

#include <QDebug>

namespace {
using C = KioskSettingRow::Control;

KioskSettingRow selfRow(int number, const char *title, C control, const char *key = "", const char *shown = "", bool on = false)
{
    return KioskSettingRow::make(number, title, control, key, shown, on);
}

QList<KioskSettingRow> makeSelfRows()
{
    KioskSettingRow images = selfRow(1, "Self Kiosk Image", C::Link);
    images.route = KioskTexts::imageUploadRoute;
    KioskSettingRow backNav = selfRow(6, "Auto Back Nav in Selfkiosk", C::Duration, "AUTO_BACK_NAV_SELFKIOSK", "", true);
    backNav.secondKey = QStringLiteral("AUTO_BACK_NAV_SELFKIOSK_DURATION");
    backNav.secondDefault = QStringLiteral("60");
    KioskSettingRow pagerLabel = selfRow(12, "Pager Label", C::Text, "PAGER_ON_KIOSK_LABEL");
    pagerLabel.shownWhile = QStringLiteral("PAGER_ON_KIOSK");
    pagerLabel.rebuildsOnText = true;
    pagerLabel.hint = pagerLabel.title;
    backNav.hint = KioskTexts::durationHint;
    return {
        images,
        selfRow(2, "Line One", C::Text, "SELF_KIOSK_LINE_ONE", "We must say"),
        selfRow(3, "Line Two", C::Text, "SELF_KIOSK_LINE_TWO_TEXT", "you have great"),
        selfRow(4, "Line Three", C::Text, "SELF_KIOSK_LINE_THREE_TEXT", "choise of taste"),
        selfRow(5, "Suggested Products", C::Suggested, "KIOSK_SELECTED_PRODUCTS"),
        backNav,
        selfRow(7, "Display Product Name in Three Lines", C::Switch, "KIOSK_PRODUCT_TITLE_IN_THREE_LINE"),
        selfRow(8, "Kiosk Price Visibility", C::Switch, "SHOW_PRODUCT_PRICING_KIOSK", "", true),
        selfRow(9, "EFTPOS on Kiosk Enable", C::Switch, "EFTPOS_ON_KIOSK", "", true),
        selfRow(10, "Enable Pager", C::Switch, "PAGER_ON_KIOSK"),
        selfRow(11, "Customer Scan Prompt in Kiosk", C::Switch, "customerSearchWithScannerKiosk"),
        pagerLabel,
        selfRow(13, "Enable New Order Notification", C::Switch, "NEW_ORDER_ON_KIOSK_NOTIFICATION"),
        selfRow(14, "Kiosk Mode", C::Switch, "KIOSK_MODE"),
    };
}
}  // namespace

const QList<KioskSettingRow> &SelfKoskSettingsController::selfKioskRows()
{
    static const QList<KioskSettingRow> rows = makeSelfRows();
    return rows;
}

SelfKoskSettingsController::SelfKoskSettingsController(SelfkioskController *kiosk, QObject *parent)
    : KioskRowsController(selfKioskRows(), parent), m_kiosk(kiosk)
{
    reloadSuggested();
}

QCoro::Task<bool> SelfKoskSettingsController::toggle(int number, bool position)
{
    const bool stored = co_await KioskRowsController::toggle(number, position);
    if (stored && number == kKioskModeRow) KioskLock::current().setLocked(position);
    co_return stored;
}

void SelfKoskSettingsController::rebuilt()
{
    reloadSuggested();
    notifyChanged();
}

void SelfKoskSettingsController::reloadSuggested()
{
    m_loading = true;
    notifyChanged();
    spawn(loadSuggested(++m_generation), QStringLiteral("loadSuggested"));
}

QCoro::Task<void> SelfKoskSettingsController::loadSuggested(int generation)
{
    const auto alive = this->alive();
    std::vector<ProductObject> list;
    if (m_kiosk) list = co_await m_kiosk->getAllSuggestedProducts();
    if (!alive || generation != m_generation) co_return;
    m_suggested = std::move(list);
    m_loading = false;
    notifyChanged();
}

QCoro::Task<bool> SelfKoskSettingsController::addPicked(QVariant picked)
{
    if (!m_kiosk || picked.metaType() != QMetaType::fromType<ProductObject>()) co_return false;
    const ProductObject product = picked.value<ProductObject>();
    const auto alive = this->alive();
    co_await m_kiosk->addSuggestedProducts(product);
    if (alive) rebuilt();
    co_return true;
}

QCoro::Task<void> SelfKoskSettingsController::deleteSuggested(qint64 productId)
{
    if (!m_kiosk) co_return;
    const auto alive = this->alive();
    co_await m_kiosk->deleteSuggestedProducts(QString::number(productId));
    if (alive) rebuilt();
}
