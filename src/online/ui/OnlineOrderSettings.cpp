#include "online/ui/OnlineOrderSettings.h"

#include "online/OnlineOrderSettingsController.h"
#include "online/OnlineOrderTexts.h"
#include "platform/ui/Navigator.h"

#include <QLineEdit>
#include <QTimer>

OnlineOrderSettings::OnlineOrderSettings(QWidget *parent)
    : SettingsRowsPage(QStringLiteral("onlineSettings"), OnlineOrderTexts::settingsTitle, new OnlineOrderSettingsController(), parent)
{
    // Six rows need no search.
    if (auto *search = findChild<QLineEdit *>(nameOf(QStringLiteral("search")))) search->hide();
    auto *c = static_cast<OnlineOrderSettingsController *>(controller());
    connect(c, &OnlineOrderSettingsController::closeRequested, this, [this] { Navigator::close(this); });
    QTimer::singleShot(0, c, [c] { c->spawn(c->loadData(), QStringLiteral("loadData")); });
}
