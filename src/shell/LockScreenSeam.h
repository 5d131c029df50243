#pragma once
// How logic opens the staff lock screen without knowing the window: the
// screens register the opener at start-up.
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <optional>

struct LockScreenRequest {
    std::optional<QString> permission;  // absent or "": identify only
    bool returnStaff = false;           // ends with the StaffObject found
    // The home dispatcher and the registration screen cover what is beneath;
    // everyone else lets it show through when the page dims.
    bool opaque = false;
};

class LockScreenOpener {
public:
    virtual ~LockScreenOpener() = default;
    // Ends with true, false, a StaffObject (return-staff mode), or no value
    // when the page was closed another way.
    virtual QCoro::Task<QVariant> open(LockScreenRequest request) = 0;
};
