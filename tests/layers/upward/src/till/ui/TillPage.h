#pragma once
// Below it: allowed.
#include "cart/ui/Row.h"
#include "store/Low.h"
