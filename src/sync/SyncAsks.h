#pragma once
// What the sync asks of the person at the terminal.
#include "platform/DisplayText.h"

#include <QStringList>

// A full sync that left downloads out: the title, the message and what is
// missing. Not closed by a tap beside it. Answers Retry from "Retry"; none
// from "Close".
struct SyncFailedAsk {
    static constexpr const char *name = "SyncFailed";
    DisplayText title;
    DisplayText message;
    QStringList steps;
    enum class Choice { Retry };
    using Answer = Choice;
};
