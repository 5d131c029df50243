#pragma once
// A cart widget reaching up into a till screen.
#include "till/ui/TillPage.h"
#include "shell/Pref.h"
