#pragma once
// How the cash-up logic reaches its screens without knowing the window: the
// screens register these at start-up, tests register scripted ones.
#include "shifts/CashCountPage.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The variance question: the question, a reason field, "Cancel" and
// "Confirm". The reason typed (never empty: an empty one is refused on the
// dialog), or none for "Cancel".
class CashVariancePrompt {
public:
    virtual ~CashVariancePrompt() = default;
    virtual QCoro::Task<std::optional<QString>> askReason(QString question) = 0;
};

// The count screens another terminal's request opens on this one.
class CashCountScreens {
public:
    virtual ~CashCountScreens() = default;
    // CashUpStart (START_SHIFT) or CashUp (anything else) with the remote flag
    // set; params.onDone and params.sendAnswer are filled in by the caller.
    virtual void openRemoteCount(CashCountParams params) = 0;
};
