#pragma once
// The shell's plain dialogs that any subsystem fills with its own texts: a
// message while work runs and a choice of buttons.
#include "platform/DisplayText.h"

#include <QStringList>

// A message while work runs: no buttons, not closed by a tap beside it; the
// caller closes it (through the link, or utils::closeOnce). Gives no answer.
struct MessageAsk {
    static constexpr const char *name = "message";
    DisplayText title{};
    DisplayText message{};
    using Answer = void;
};

// A title, a message and one button per label of `buttons`, left to right;
// not closed by a tap beside it. Answers the index of the button pressed.
struct ChoiceAsk {
    static constexpr const char *name = "choice";
    DisplayText title{};
    DisplayText message{};
    QStringList buttons{};
    using Answer = int;
};
