#pragma once
// One customer to move from pay-later tickets and credit into the journal.
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"

#include <vector>

struct PaylaterUserModel {
    CustomerObject customer;
    std::vector<TicketsObject> tickets;  // as the back-end sent them, in its order
    double credit = 0;                   // the customer's credit when loaded

    // The tickets' amounts due added up, unrounded.
    double laterValue() const;
};
