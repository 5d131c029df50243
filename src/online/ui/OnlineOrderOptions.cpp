#include "online/ui/OnlineOrderOptions.h"

#include "online/OnlineOrderOptionsController.h"
#include "online/OnlineOrderTexts.h"

OnlineOrderOptions::OnlineOrderOptions(QWidget *parent)
    : SettingsRowsPage(QStringLiteral("onlineOptions"), OnlineOrderTexts::optionsTitle, new OnlineOrderOptionsController(), parent)
{
}
