#pragma once
// Moved to the platform, which the customer display shares.
#include "platform/RelayKey.h"
