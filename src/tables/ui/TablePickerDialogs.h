#pragma once
// Ticket creation's table and guest questions, answered by the table picker
// (not closed by a tap beside it) and the guest keypad over the window.
#include "data/DataSeams.h"

class TablePickerDialogs : public TablePicker {
public:
    QCoro::Task<std::optional<qint64>> pickTable() override;
    QCoro::Task<std::optional<qint64>> askGuestCount() override;
};
