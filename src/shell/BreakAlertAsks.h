#pragma once
// What AlertBox's time-clock dialogs ask after a PIN at the time clock.
#include "platform/DisplayText.h"

// The time clock's questions: the message and one button per choice, the last
// "Cancel"; a tap beside them does nothing.
// "Break", "Clock Out", "Cancel".
struct BreakAlertAsk {
    static constexpr const char *name = "breakAlert";
    DisplayText message{};
    enum class Choice { Break, ClockOut, Cancel };
    using Answer = Choice;
};

// "Paid Break", "Unpaid Break", "Cancel".
struct BreakOptionsAsk {
    static constexpr const char *name = "breakOptions";
    DisplayText message{};
    enum class Choice { Paid, Unpaid, Cancel };
    using Answer = Choice;
};

// "End Break", "Cancel".
struct BreakEndAlertAsk {
    static constexpr const char *name = "breakEndAlert";
    DisplayText message{};
    enum class Choice { Break, Cancel };
    using Answer = Choice;
};
