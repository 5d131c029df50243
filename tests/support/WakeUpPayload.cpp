#include "support/WakeUpPayload.h"

#include <QRandomGenerator>
#include <array>
#include <string>

using json = nlohmann::ordered_json;

namespace {

const std::array<const char *, 10> kProducts = {
    "Flat White", "Crème brûlée", "Margherita 🍕", "拉面 Ramen", "Fish & Chips",
    "Caesar Salad", "Jalapeño Poppers", "Iced Latte", "Smørrebrød", "Pavlova"};
const std::array<const char *, 5> kNotes = {"", "no onions", "extra hot", "allergy: nuts ⚠️", "to go"};
const std::array<const char *, 4> kTenders = {"Cash", "Card", "Voucher Transaction", "Account"};

double price(QRandomGenerator &rng) { return double(rng.bounded(200, 4500)) / 100.0; }

std::string stamp(qint64 ms) { return "2024-05-17T" + std::to_string(10 + (ms / 3600000) % 12) + ":" + std::to_string(10 + (ms / 60000) % 50) + ":00.000Z"; }

}  // namespace

json wakeUpPayload(qsizetype bytes, quint32 seed)
{
    QRandomGenerator rng(seed);
    json tickets = json::array(), orders = json::array(), payments = json::array(), modifiers = json::array();
    qsizetype size = 0;
    const qint64 terminal = 4711;
    qint64 clock = 1715940000000;
    for (int t = 0; size < bytes; ++t) {
        clock += rng.bounded(20000, 400000);
        const std::string ticketId = std::to_string(terminal) + std::to_string(clock);
        double subtotal = 0;
        const int lines = int(rng.bounded(1, 9));
        for (int l = 0; l < lines; ++l) {
            const std::string orderId = ticketId + "-" + std::to_string(l);
            const double rate = price(rng);
            const int count = int(rng.bounded(1, 4));
            subtotal += rate * count;
            json line = {{"id", 0}, {"order_id", orderId}, {"ticket_id", ticketId}, {"user_id", rng.bounded(1, 30)},
                {"product_id", rng.bounded(1, 900)}, {"product_name", kProducts[rng.bounded(int(kProducts.size()))]},
                {"tag_id", nullptr}, {"product_count", count}, {"terminal_id", terminal}, {"rate_of_discount", 0},
                {"temp_rate", rate}, {"modifier", rng.bounded(2) == 1}, {"void_item", 0}, {"void_reason", nullptr},
                {"kitchen_note", kNotes[rng.bounded(int(kNotes.size()))]}, {"note_price", 0.0}, {"create_by", 3},
                {"created_at", stamp(clock)}, {"updated_at", stamp(clock)}, {"kot_print", 1}, {"refund", 0},
                {"batch", t}};
            size += qsizetype(line.dump().size());
            orders.push_back(std::move(line));
            if (rng.bounded(3) == 0) {
                json modifier = {{"id", 0}, {"ordermodifier_id", orderId + "-m"}, {"order_id", orderId},
                    {"modifier_id", rng.bounded(1, 200)}, {"modifier_name", "Oat milk"}, {"price", 0.5},
                    {"quantity", 1}, {"created_at", stamp(clock)}};
                size += qsizetype(modifier.dump().size());
                modifiers.push_back(std::move(modifier));
            }
        }
        json ticket = {{"id", 0}, {"ticket_id", ticketId}, {"table_id", rng.bounded(1, 40)}, {"guest", rng.bounded(1, 6)},
            {"user_id", rng.bounded(1, 30)}, {"terminal_id", terminal}, {"customer_id", nullptr}, {"tag_id", nullptr},
            {"ticket_type", "dining"}, {"ticket_status", "PAID"}, {"surcharge", 0.0}, {"discount", 0.0},
            {"gratuity", 0.0}, {"subtotal", subtotal}, {"paid", subtotal}, {"short_id", "#K" + std::to_string(t)},
            {"create_by", 3}, {"is_sync", 0}, {"created_at", stamp(clock)}, {"updated_at", stamp(clock)},
            {"create_at", clock}, {"pay_at", clock + 60000}, {"pay_by", 3}, {"update_at", clock + 60000},
            {"trans_id", nullptr}, {"edited_terminal", terminal}, {"readKds", json::array()},
            {"writeKds", json::array()}, {"trainingMode", false}, {"markOrder", json::array()}};
        json payment = {{"id", 0}, {"record_id", ticketId + "-p"}, {"ticket_id", ticketId},
            {"payment_type", kTenders[rng.bounded(int(kTenders.size()))]}, {"amount", subtotal},
            {"terminal_id", terminal}, {"created_at", stamp(clock)}, {"create_at", clock + 60000}};
        size += qsizetype(ticket.dump().size() + payment.dump().size());
        tickets.push_back(std::move(ticket));
        payments.push_back(std::move(payment));
    }
    return json{{"tickets", std::move(tickets)}, {"order", std::move(orders)},
        {"payment_records", std::move(payments)}, {"order_modifiers", std::move(modifiers)}};
}
