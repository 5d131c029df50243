#include "shell/UiSeams.h"

#include "platform/Get.h"

#include <QDebug>

namespace {
AlertSound *player(const char *sound, bool *logged)
{
    auto *found = Get::find<AlertSound>();
    if (!found && !*logged) {
        *logged = true;
        qInfo("%s: no alert-sound player on this terminal; the sound is not played", sound);
    }
    return found;
}
}  // namespace

namespace AlertSounds {

QCoro::Task<void> errorAlert()
{
    static bool logged = false;
    if (AlertSound *sound = player("errorAlert", &logged)) co_await sound->errorAlert();
}

QCoro::Task<void> failed()
{
    static bool logged = false;
    if (AlertSound *sound = player("failed", &logged)) co_await sound->failed();
}

void playNotification()
{
    static bool logged = false;
    if (AlertSound *sound = player("playNotification", &logged)) sound->playNotification();
}

void playNotificationSingle()
{
    static bool logged = false;
    if (AlertSound *sound = player("playNotificationSingle", &logged)) sound->playNotificationSingle();
}

void stopNotification()
{
    static bool logged = false;
    if (AlertSound *sound = player("stopNotification", &logged)) sound->stopNotification();
}

void platKds()
{
    static bool logged = false;
    if (AlertSound *sound = player("platKds", &logged)) sound->platKds();
}

}  // namespace AlertSounds
