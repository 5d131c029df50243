#include "shell/Toast.h"

#include "platform/Spawn.h"
#include "shell/DialogHost.h"
#include "shell/ToastAsk.h"

void Toast::show(const QString &text, int duration)
{
    const ToastAsk ask{.message = DisplayText(text), .durationSeconds = duration};
    spawn(DialogHost::current().ask(ask), QStringLiteral("Toast.show"));
}
