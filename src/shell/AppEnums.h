#pragma once
// Two small enumerations shared by screens (the screen-size utility is shell/ui/App.h).
#include <QString>

enum class DeviceScreenType {
    Mobile,
    Tablet,
    Desktop
};

// The order of a list: ASCEDING (alphabetical) or NORMAL (as given).
enum class sort {
    NORMAL,
    ASCEDING
};

// "DeviceScreenType.Tablet", "sort.NORMAL".
QString toString(DeviceScreenType value);
QString toString(sort value);
