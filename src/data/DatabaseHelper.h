#pragma once
// The bus on which data changes made outside the current screen are
// announced; ticket lists and the table plan reload on any event on it.
#include "platform/EventBus.h"

// A ticket download brought at least one ticket.
struct UIUPDATEEVENT {};

namespace DatabaseHelper {
EventBus &databaseEvents();
}
