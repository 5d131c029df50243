#pragma once
// The PIN gate every protected action awaits before it runs: it answers at
// once where the settings or the current staff member allow it, and otherwise
// opens the staff lock screen and answers what it ends with. Declared here,
// below every folder that guards an action; shifts/PinGate.cpp, beside the
// staff records and the lock screen, defines it.
#include "shell/LockScreenSeam.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

struct Permission;
struct RolesObject;

namespace PinGate {

struct Inputs {
    bool signOut = false;
    std::optional<bool> force;  // absent: "AUTO_LOGOUT" stands in
    bool autoLogout = true;
    QString staffId;  // "STAFF_ID" as stored, empty when absent
    std::optional<QString> permission;
    bool currentRoleGrants = false;  // the current member's role has the title, equal, with value true
};

enum class Answer {
    Pass,
    AskPin
};

// The decision alone, over values already read.
Answer decide(const Inputs &in);
// Whether the decision turns on the current member's role (only then is it read).
bool needsRole(const Inputs &in);

// A role's "permissions" text as its entries; throws JsonConversionError on
// anything but a JSON list of {"title": text, "value": boolean}.
std::vector<Permission> permissionsOf(const RolesObject &role);

// The gate. Reads the settings and the store, opens the lock screen through
// the registered LockScreenOpener when it must; an error while reading the
// current member, role or permissions answers false (logged), so the
// protected action does not run.
QCoro::Task<bool> validate(std::optional<QString> permission = std::nullopt, std::optional<bool> force = std::nullopt,
    bool signOut = false);

}  // namespace PinGate
