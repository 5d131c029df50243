#include "settings/ui/OrderSettings.h"

#include "settings/OrderSettingsController.h"
#include "settings/SettingsTexts.h"

OrderSettings::OrderSettings(QWidget *parent)
    : SettingsRowsPage(QStringLiteral("orderOptions"), SettingsTexts::orderOptionsTitle, new OrderSettingsController(), parent)
{
}
