#pragma once
// What a record reads of this terminal while it is decoded or checked. The
// settings live above the records, so their owner registers the answers in
// the locator (start-up, the test environment); with none registered a record
// sees terminal 0 of a till.
#include <QtGlobal>

class RecordSettings {
public:
    virtual ~RecordSettings() = default;
    // The terminal a record sent without one was made on.
    virtual qint64 currentTerminal() const = 0;
    // Whether this build is the kiosk: schedules name "KIOSK" or "POS".
    virtual bool isKiosk() const = 0;

    // The registered answers, or the defaults above.
    static qint64 terminal();
    static bool kiosk();
};
