#include "state/SettingsPageController.h"

#include "platform/Get.h"
#include "state/GlobalStateController.h"

void SettingsPageController::setSearchText(const QString &text)
{
    if (text == m_searchText) return;
    m_searchText = text;
    notifyChanged();
}

void SettingsPageController::takePendingSearch()
{
    auto *state = Get::find<GlobalStateController>();
    if (!state || state->settingsSearchText().isEmpty()) return;
    setSearchText(state->settingsSearchText());
    state->setSettingsSearchText(QString());
}
