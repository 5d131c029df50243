#pragma once
// The back-end's summary of one customer's account ("get_customer_aggargate").
#include "sales/CustomerObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "store/RecordJson.h"

#include <optional>
#include <vector>

struct CustomerAggragationRoot {
    std::optional<bool> status;
    CustomerObject data;  // the customer as the back-end has it; its credit is the back-end's
    std::vector<PaymentRecordObject> allTransaction;
    std::vector<TicketsObject> alltickets;

    // Strict: "data" is required, the lists may be absent (empty) but not of
    // another kind, and every element is read by its record's own reader.
    // Throws JsonConversionError.
    static CustomerAggragationRoot fromJson(const Json &json);
    // Keys in the order status, all_transaction, alltickets, data.
    Json toJson() const;
};
