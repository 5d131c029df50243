#pragma once
// When the cash drawer opens around a payment: on each cash tender, or only
// once the ticket is fully paid ("OpenDrawerOnlyOnFullyPaid"). Neither logs a
// drawer record; printer failures are the drawer's own.
namespace utils {
// Opens the drawer unless "OpenDrawerOnlyOnFullyPaid" is on. True when it asked the drawer to open.
bool openDrawerPartialTransaction();
// Opens the drawer when "OpenDrawerOnlyOnFullyPaid" is on. True when it asked the drawer to open.
bool openDrawerCompletedPayment();
}  // namespace utils
