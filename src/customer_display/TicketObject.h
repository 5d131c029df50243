#pragma once
// The display's own cart line, read strictly from the till's line JSON: a
// line missing a key the display needs (or holding the wrong kind of value)
// throws ReadError, and the whole message is dropped.
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

namespace customer_display {

using Json = nlohmann::ordered_json;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The product of a line.
struct Menu {
    Json id;
    Json categoryId;
    Json subcategoryId;
    std::optional<qint64> userId;
    QString name;
    Json description;
    double salePrice = 0;
    double cost = 0;
    std::optional<QString> photo;  // none when absent
    // Kept as they came, unused here.
    Json color, vatId, code, askprice, askqty, kitchennote, weight, discountable, isDelete, createdAt, updatedAt, isInventory;

    static Menu fromJson(const Json &json);
    Json toJson() const;
};

struct Modifier {
    std::optional<qint64> id;
    qint64 quantity = 0;
    QString name;
    double price = 0;

    static Modifier fromJson(const Json &json);
    Json toJson() const;
};

struct TicketObject {
    QString id;
    double count = 0;
    qint64 voidItem = 0;
    std::optional<QString> voidReason;
    std::optional<QString> kitchenNote;
    double notePrice = 0;
    double rateOfDiscount = 0;
    double tempRate = 0;
    Menu menu;
    std::optional<QString> size;
    qint64 paidcount = 0;
    Json tag;
    std::optional<QString> comboName;
    std::optional<QString> comboBatchId;  // an empty text reads as none
    double comboCombinedPrice = 0;
    std::vector<Modifier> modifiers;

    static TicketObject fromJson(const Json &json);
    Json toJson() const;

    bool inCombo() const { return comboBatchId.has_value(); }
};

// Every element of `orders`, in order; throws ReadError when one fails.
std::vector<TicketObject> readLines(const Json &orders);

}  // namespace customer_display
