#pragma once
// What Toast shows.
#include "platform/DisplayText.h"

// The standard alert dialog ("Alert", the message, no buttons) that closes by
// itself after `durationSeconds`, and never closes another dialog; a tap
// beside it closes it. Gives no answer.
struct ToastAsk {
    static constexpr const char *name = "Toast";
    DisplayText message{};
    int durationSeconds = 3;
    using Answer = void;
};
