#pragma once
#include <stdexcept>

// Using a box or the store before initialiseDbs has set it.
class StoreNotInitialised : public std::logic_error {
public:
    explicit StoreNotInitialised(const char *field);
};
