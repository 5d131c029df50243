#pragma once
// When the cash drawer opens around a payment: on each cash tender, or only
// once the ticket is fully paid ("OpenDrawerOnlyOnFullyPaid"). Neither logs a
// drawer record; printer failures are the drawer's own.
namespace utils {
// Opens the drawer unless "OpenDrawerOnlyOnFullyPaid" is on.
void openDrawerPartialTransaction();
// Opens the drawer when "OpenDrawerOnlyOnFullyPaid" is on.
void openDrawerCompletedPayment();
}  // namespace utils
