#include "store/RecordSettings.h"

#include "platform/Get.h"

qint64 RecordSettings::terminal()
{
    const RecordSettings *s = Get::find<RecordSettings>();
    return s ? s->currentTerminal() : 0;
}

bool RecordSettings::kiosk()
{
    const RecordSettings *s = Get::find<RecordSettings>();
    return s && s->isKiosk();
}
