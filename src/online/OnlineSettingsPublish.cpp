#include "online/OnlineSettingsPublish.h"

#include "online/OnlineOrderTexts.h"
#include "shell/AlertBox.h"

bool OnlineSettingsPublish::taken(const ApiResult<Json> &answer)
{
    return answer.ok() && answer.status() >= 200 && answer.status() <= 299;
}

QCoro::Task<void> OnlineSettingsPublish::tryLater()
{
    co_await AlertBox::showAlert(DisplayText(OnlineOrderTexts::tryLater), DisplayText(OnlineOrderTexts::errorTitle));
}
