#pragma once
// The records' view of this terminal, answered from its settings and build.
#include "store/RecordSettings.h"

class PrefRecordSettings : public RecordSettings {
public:
    qint64 currentTerminal() const override;
    bool isKiosk() const override;
};
