#include "data/DatabaseHelper.h"

EventBus &DatabaseHelper::databaseEvents()
{
    static EventBus *bus = new EventBus;  // lives as long as the process
    return *bus;
}
