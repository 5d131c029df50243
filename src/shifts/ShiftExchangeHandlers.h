#pragma once
// This terminal's side of the cash-up, shift and diagnosis exchanges on the
// event server: another terminal's request to count this drawer opens the
// count screen, the back office's diagnosis reads or repairs one ticket.
// Registered at start-up as the event channels' ShiftExchanges.
#include "events/ShiftExchanges.h"

class ShiftExchangeHandlers : public ShiftExchanges {
public:
    // Checks the field types and opens the remote count screen; a request
    // for another terminal, or with a field of the wrong type, opens nothing.
    void cashupRequest(nlohmann::ordered_json request) override;
    void shiftChanged(const QString &text) override;
    // "WHOLE_TICKET" answers the ticket with its customer, payments and lines;
    // "WHOLE_TICKET_PATCH" goes to the store's checked repair.
    void diagnosis(nlohmann::ordered_json request) override;

    // The answer to "WHOLE_TICKET" for one ticket id, as sent.
    static QCoro::Task<nlohmann::ordered_json> wholeTicket(QString ticketId);

private:
    bool m_shiftLogged = false;
};
