#pragma once
// The envelopes of the per-entity downloads: {status, data, lastUpdatedTime}
// around the changed rows, read strictly. A broken rule, a row that is not an
// object or a row its record rejects fails the whole envelope with
// JsonConversionError (naming the key and the row), so a download either has
// every row or stores nothing. One template serves every kind; the kinds
// differ only in their element record and in how strict the three keys are.
#include "store/RecordJson.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ComboProductMappingObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/ProductsComboObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/QuickNoteRoot.h"
#include "catalogue/SizeExcludedModifiersObject.h"
#include "catalogue/SizesObject.h"
#include "catalogue/SubCategoryObject.h"
#include "catalogue/SurchargeObject.h"
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

enum class EnvelopeShape {
    Strict,             // status bool, data list, lastUpdatedTime text: all required
    StrictAnyTime,      // as Strict, but lastUpdatedTime may be absent or any value, held as received
    StrictAnyTimeText,  // as StrictAnyTime, holding the value's text form
    Products,           // status bool or absent, data list required, lastUpdatedTime text or absent
    NullAsAbsent,       // as Products, and a null status or lastUpdatedTime reads as absent
    Optional,           // each key may be absent; an absent data gives no list at all
    OptionalList,       // as Optional, and a null data is no list either; no "data" written without a list
    Lenient,            // as Optional, and a key of another kind reads as absent; no "data" written without a list
};

template <class T, EnvelopeShape Shape>
struct ListEnvelope {
    std::optional<bool> status;          // absent only where the shape allows it
    std::optional<std::vector<T>> data;  // absent only in the optional and lenient shapes
    Json lastUpdatedTime;                // null when absent; a string in the text shapes

    static ListEnvelope fromJson(const Json &json);
    // Parses the JSON text; an empty text, not JSON or not an object fails.
    // The rows go straight from the bytes into the records where they can.
    static ListEnvelope fromText(const QByteArray &text);
    // fromJson over an envelope whose data list was read already (rows), or
    // still stands in json (no rows).
    static ListEnvelope fromParts(const Json &json, std::vector<T> *rows);
    Json toJson() const;

    // The value to keep as the kind's last-sync time: the text, another value
    // by its text form; none when absent or null.
    std::optional<QString> lastUpdatedText() const;
    // The rows, or an empty list when the envelope has none.
    const std::vector<T> &rows() const;
};

// The problem part of a conversion error, without its key.
std::string envelopeProblem(const JsonConversionError &e);

// A list of records in their cloud JSON form; an element that is not an
// object or that its record rejects fails the list, named "key[i].field".
template <class T>
std::vector<T> readRecordList(const Json &list, const std::string &key)
{
    if (!list.is_array()) throw JsonConversionError(key, "must be a list");
    std::vector<T> rows;
    rows.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) throw JsonConversionError(key + "[" + std::to_string(i) + "]", "must be an object");
        try {
            rows.push_back(T::fromJson(list[i]));
        } catch (const JsonConversionError &e) {
            throw JsonConversionError(key + "[" + std::to_string(i) + "]." + e.key(), envelopeProblem(e));
        }
    }
    return rows;
}

// A staff row as sent: the store reads it with the PIN hasher, so the PIN is
// never held in a record in the clear.
struct StaffRow {
    Json json;
    static StaffRow fromJson(const Json &row) { return {row}; }
    Json toJson() const { return json; }
};

// The envelope types (CategoryModel, TicketsResponseRoot, ...) and their text
// decoders (categoryModelFromJson, ...).
#define KOVRA_ENVELOPE(Envelope, decoder, Record, Shape) \
    using Envelope = ListEnvelope<Record, EnvelopeShape::Shape>; \
    Envelope decoder(const QByteArray &text);
#include "sync/DownloadEnvelopes.def"
#undef KOVRA_ENVELOPE
// The single-row envelopes (no text decoder: the fetch hands over the decoded object).
struct ProductModelN {
    std::optional<bool> status;
    ProductObject data;
    std::optional<QString> lastUpdatedTime;
    static ProductModelN fromJson(const Json &json);
    Json toJson() const;
};

struct ModifiersRootOne {
    bool status = false;
    ModifiersObject data;  // any lastUpdatedTime is ignored
    static ModifiersRootOne fromJson(const Json &json);
    Json toJson() const;
};

// The grouped down-sync's answer: the sales records every terminal of the
// account changed since the last grouped down-sync. A required list that is
// absent or null, or a record that does not read, fails the whole answer.
struct GroupSyncModel {
    struct Data {
        std::vector<PaymentRecordObject> payment_record;
        std::vector<TicketsObject> ticket;
        std::vector<OrderObject> orders;
        std::vector<OrderModifierObject> ordermodifier;
        std::vector<AttendanceObject> attendance;
        std::vector<PrinterObject> printer;
        std::vector<CustomerObject> customer;
        std::vector<TableBookingObject> table_bookings;  // absent reads as none
        static Data fromJson(const Json &json);
        // fromJson, taking each list found in pre instead of reading it from json.
        static Data fromParts(const Json &json, Data *pre, const std::vector<std::string> &preRead);
    };
    bool status = false;  // absent reads as false
    Data data;
    QString lastUpdatedTime;  // absent reads as ""
    static GroupSyncModel fromJson(const Json &json);
};
GroupSyncModel groupSyncModelFromJson(const QByteArray &text);

// The ticket reload's answer: the current order lines of one ticket. A status
// that is not a bool, or "orders" missing, not a list or with an element that
// is not an order line, fails the whole answer.
struct RefreshTicket {
    bool status = false;
    std::vector<OrderObject> orders;
    static RefreshTicket fromJson(const Json &json);
    Json toJson() const;
};
