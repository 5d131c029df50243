#pragma once
// What DatabaseController::storeJournalMove writes and what it wrote.
#include "sales/CustomerObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include <optional>
#include <vector>

struct JournalMove {
    std::vector<TicketsObject> tickets;        // closed as paid from the account
    std::vector<PaymentRecordObject> markers;  // added as given
    std::optional<CustomerObject> zeroCredit;  // whose credit becomes 0
};

struct JournalMoveResult {
    bool stored = false;
    std::vector<TicketsObject> closed;  // as written, for the up-sync
    std::vector<PaymentRecordObject> markers;
    std::optional<CustomerObject> customer;
};
