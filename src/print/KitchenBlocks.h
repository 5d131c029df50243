#pragma once
// The blocks the kitchen slips share, and the store reads of one build (or of
// all slips of one per-line job), read once before the first block.
#include "print/LogoCache.h"
#include "print/escpos/EscPosBuilder.h"
#include "sales/CustomerObject.h"
#include "shell/PrintService.h"
#include "store/StaffObject.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

class DatabaseController;
class SlipBuilder;

namespace kitchen {

using escpos::Align;

// The printer's size pairs, height first.
struct Sizes {
    int deptH = 1, deptW = 1;
    int catH = 1, catW = 1;
    int itemH = 1, itemW = 1;
    int subH = 1, subW = 1;
};
Sizes sizesOf(SlipBuilder &slip, const PrinterObject &printer);

escpos::TextStyle style(bool bold, escpos::Align align, int height, int width);

struct TicketFacts {
    QString tableName;  // "" when the ticket has no stored table
    bool tableFound = false;
    std::optional<CustomerObject> customer;
    std::optional<StaffObject> servedBy;
    std::optional<StaffObject> paidBy;
    std::vector<PaymentRecordObject> payments;
};
QCoro::Task<TicketFacts> readFacts(DatabaseController &db, TicketsObject ticket, bool withPayments);

bool isOnline(const QString &ticketType);  // ONLINE_DELIVERY, ONLINE_TAKE_AWAY, ONLINE_PICKUP
bool isVoided(const OrderModel &line);
bool inComboBatch(const OrderModel &line);
// The product's shortName when asked for and it has one, else its name.
QString displayName(const OrderModel &line, bool shortName);
// A combo's name; "" when the id names no stored combo.
QString comboName(DatabaseController &db, const std::optional<QString> &comboId);
QString timeText(qint64 epochMs);      // 07:30 PM
QString dateTimeText(qint64 epochMs);  // 05 Mar, 2024 07:30 PM
// Every space-separated word with its first letter in upper case, the rest lower.
QString capitalised(const QString &text);

void logo(SlipBuilder &slip, const std::optional<QString> &base64, LogoForm form);
// The header's `header` and order number, with the pager between them when asked.
void header(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket, bool pager);
// On a reprint: the void banner or "***REPRINT KOT***", then an empty line.
void banner(SlipBuilder &slip, const TicketsObject &ticket, bool reprint);
void paymentRow(SlipBuilder &slip, const TicketsObject &ticket, const Sizes &sizes);
// The online block, ready time and price tag of the kitchen ticket.
void onlineAndTag(SlipBuilder &slip, const TicketsObject &ticket, const OrderLines &lines, const Sizes &sizes);
void priceTag(SlipBuilder &slip, const OrderLines &lines, const Sizes &sizes);

// The kitchen ticket's two kinds of one block: how the dining heading starts,
// how another order type prints, whether a pickup keeps its address.
struct TopForm {
    QString diningLabel;         // "DINE IN : " or "DINING : "
    bool camelCaseType = false;  // takeout; else TAKEOUT
    Align nameAlign = escpos::Align::Center;
    bool addressOnPickup = false;
};
// The order type at the top, the payment row, the online block, ready time,
// price tag and the customer block.
void upperBlocks(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket, const OrderLines &lines,
    const TicketFacts &facts, const Sizes &sizes, const TopForm &form);
// Invoice, date, served by, paid by and notes (no closing rule).
void ticketFacts(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket,
    const TicketFacts &facts, const Sizes &sizes);
// "Total Items " and the sum of every line's count, voided ones included.
void totalItems(SlipBuilder &slip, const OrderLines &lines);

enum class Gst {
    KitchenFive,        // 5 % of d with "VARIABLE_TAX" on, else 3/23
    ThreeTwentyThirds,  // 3/23 of d whatever "VARIABLE_TAX" says
};
// The cash block of the kitchen and per-line tickets: the lines' total, item
// discount, gratuity, surcharge, GST, payments and the ticket's total.
void cashBlock(SlipBuilder &slip, const TicketsObject &ticket, const OrderLines &lines, const TicketFacts &facts,
    const Sizes &sizes, Gst gst);
double itemDiscount(const OrderLines &lines);
double ticketTotal(const TicketsObject &ticket);

// The order type at the bottom, when the printer and "DEPARTMENT_NAME_IN_BOTTOM" ask for it.
void bottomOrderType(SlipBuilder &slip, const PrinterObject &printer, const TicketsObject &ticket,
    const TicketFacts &facts, const Sizes &sizes, bool departmentInBottom);
void bottomLogo(SlipBuilder &slip, const PrinterObject &printer, LogoForm form);
// The feed unless "NO_FOOTER_SPACING", the beep when the printer asks, the cut.
void ending(SlipBuilder &slip, const PrinterObject &printer);

}  // namespace kitchen
