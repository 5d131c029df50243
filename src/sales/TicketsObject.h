#pragma once

#include "platform/objectstore/Query.h"

#include <optional>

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

    static const objectstore::EntityBinding<TicketsObject> &binding();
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
