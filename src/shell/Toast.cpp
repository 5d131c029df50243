#include "shell/Toast.h"

#include "platform/Spawn.h"
#include "shell/DialogHost.h"

void Toast::show(const QString &text, int duration)
{
    DialogRequest r;
    r.kind = DialogKind::Toast;
    r.message = DisplayText(text);
    r.durationSeconds = duration;
    spawn(DialogHost::current().show(std::move(r)), QStringLiteral("Toast.show"));
}
