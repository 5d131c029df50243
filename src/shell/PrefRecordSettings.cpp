#include "shell/PrefRecordSettings.h"

#include "shell/Config.h"
#include "shell/TerminalHelpers.h"

qint64 PrefRecordSettings::currentTerminal() const { return utils::getCurrentTerminal(); }

bool PrefRecordSettings::isKiosk() const { return Config::appFlavor == Flavor::KIOSK; }
