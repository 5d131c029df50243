#pragma once
// The admin-tools access code dialog over the current page: the right code
// opens the Admin Tools page from the dialog itself. Gives no answer.
#include "shell/DialogHost.h"

struct AdminCodeAsk {
    static constexpr const char *name = "adminCode";
    using Answer = void;
};
