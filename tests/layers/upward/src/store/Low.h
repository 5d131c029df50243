#pragma once
// Includes a record folder above its own.
#include "sales/High.h"
