#pragma once

#include "platform/objectstore/Query.h"
#include "sales/CustomerObject.h"
#include "store/RecordJson.h"

#include <QList>
#include <optional>

class SalesReadModel;
// The cart line stands above the records: the members that need the whole
// line (copies, the e-mail form) are defined with it, in cart/TicketsObject_lines.cpp.
struct OrderModel;

// Ticket (bill header). Its three text lists are the only list properties of the model.
struct TicketsObject {
    qint64 id = 0;
    QString ticketId;
    std::optional<qint64> tableId;
    std::optional<qint64> guest;
    std::optional<qint64> userId;
    qint64 terminalId = 0;
    std::optional<QString> customerId;
    std::optional<QString> tagId;
    QString ticketType;
    std::optional<QString> ticketStatus;
    double surcharge = 0.0;
    double discount = 0.0;
    double gratuity = 0.0;
    double subtotal = 0.0;
    double paid = 0.0;
    std::optional<qint64> createBy;
    std::optional<qint64> isSync;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> shortId;
    qint64 createAt = 0;
    std::optional<qint64> payAt;
    std::optional<qint64> payBy;
    qint64 updateAt = 0;
    std::optional<qint64> agreedDeliveryTime;
    std::optional<QString> transId;
    qint64 editedTerminal = 0;
    std::optional<QString> discountReason;
    std::optional<QString> voidReason;
    std::optional<QString> co_ref_note;
    std::optional<qint64> deliveryTime;
    std::optional<QString> deliveryType;
    std::optional<QString> order_state;
    std::optional<QString> paymentType;
    std::optional<bool> uber_order;
    std::optional<bool> marked_as_complete_by_kds;
    std::optional<qint64> kioskBufferTime;
    std::optional<QString> pagerNo;
    QStringList readKds;
    QStringList writeKds;
    bool trainingMode = false;
    std::optional<qint64> locked_by;
    QStringList markOrder;
    std::optional<qint64> paid_from_customer_account;

    // Held in memory only: never stored, never in the relay form; the store
    // reader, fromJson and every copy start them afresh.
    QList<OrderModel> orders;
    std::optional<CustomerObject> customer;
    std::optional<QString> onlineOrderStatus;
    std::optional<QString> customerName;

    TicketsObject();
    TicketsObject(const TicketsObject &);
    TicketsObject(TicketsObject &&) noexcept;
    TicketsObject &operator=(const TicketsObject &);
    TicketsObject &operator=(TicketsObject &&) noexcept;
    ~TicketsObject();

    static const objectstore::EntityBinding<TicketsObject> &binding();
    static const recordfields::RecordTable &fieldTable();

    // The cloud and relay form (44 keys) and its strict reader. The reader
    // gives object id 0 whatever "id" holds: a ticket is matched by ticketId.
    Json toJson() const;
    static TicketsObject fromJson(const Json &json);
    // The e-mailed receipt's form (45 keys): the lines of `orders` as cart-line
    // maps, the kitchen-display lists as arrays, "customer_name", no "trainingMode".
    Json toJsonN() const;

    // What copyWith may change; an unset member keeps the source's value, so
    // no field can be cleared through a copy (writers pass "" to clear a text).
    struct Changes {
        std::optional<QString> co_ref_note = {};
        std::optional<QString> customerId = {};
        std::optional<double> discount = {};
        std::optional<QString> discountReason = {};
        std::optional<qint64> editedTerminal = {};
        std::optional<double> gratuity = {};
        std::optional<qint64> guest = {};
        std::optional<qint64> isSync = {};
        std::optional<QStringList> markOrder = {};
        std::optional<QString> order_state = {};
        std::optional<double> paid = {};
        std::optional<qint64> paid_from_customer_account = {};
        std::optional<qint64> payAt = {};
        std::optional<qint64> payBy = {};
        std::optional<double> subtotal = {};
        std::optional<double> surcharge = {};
        std::optional<qint64> tableId = {};
        std::optional<qint64> terminalId = {};
        std::optional<QString> ticketStatus = {};
        std::optional<QString> ticketType = {};
        std::optional<QString> transId = {};
        std::optional<qint64> updateAt = {};
        std::optional<QString> voidReason = {};
        std::optional<QStringList> writeKds = {};
    };
    // Same object id and ticketId, so putting the copy overwrites the source's row.
    TicketsObject copyWith(const Changes &changes) const;
    TicketsObject copyWith() const { return copyWith(Changes{}); }

    // More than 120 s old and a stored line of it not yet printed to the kitchen.
    // Younger tickets never reach the store (a table button calls this as it draws).
    bool isNotPrintedSync(const SalesReadModel *store = nullptr) const;
};

struct TicketsObject_ {
    static inline const objectstore::IntegerProperty<TicketsObject> id{1};
    static inline const objectstore::StringProperty<TicketsObject> ticketId{2};
    static inline const objectstore::IntegerProperty<TicketsObject> tableId{3};
    static inline const objectstore::IntegerProperty<TicketsObject> terminalId{6};
    static inline const objectstore::StringProperty<TicketsObject> customerId{7};
    static inline const objectstore::StringProperty<TicketsObject> ticketType{9};
    static inline const objectstore::StringProperty<TicketsObject> ticketStatus{10};
    static inline const objectstore::IntegerProperty<TicketsObject> isSync{17};
    static inline const objectstore::IntegerProperty<TicketsObject> createAt{21};
    static inline const objectstore::IntegerProperty<TicketsObject> payAt{22};
    static inline const objectstore::IntegerProperty<TicketsObject> updateAt{24};
    static inline const objectstore::StringProperty<TicketsObject> transId{26};
    static inline const objectstore::IntegerProperty<TicketsObject> editedTerminal{27};
    static inline const objectstore::StringProperty<TicketsObject> order_state{33};
    static inline const objectstore::BoolProperty<TicketsObject> trainingMode{41};
};
