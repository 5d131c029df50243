#pragma once
// When the cash drawer opens around a payment: on each cash tender, or only
// once the ticket is fully paid ("OpenDrawerOnlyOnFullyPaid"). Neither logs a
// drawer record; printer failures are the drawer's own. Each says whether it
// asked for the drawer, so that a payment opens it once.
namespace utils {
// Opens the drawer unless "OpenDrawerOnlyOnFullyPaid" is on.
bool openDrawerPartialTransaction();
// Opens the drawer when "OpenDrawerOnlyOnFullyPaid" is on.
bool openDrawerCompletedPayment();
}  // namespace utils
