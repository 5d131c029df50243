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
#include "store/RolesObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

enum class EnvelopeShape {
    Strict,             // status bool, data list, lastUpdatedTime text: all required
    StrictAnyTime,      // as Strict, but lastUpdatedTime may be absent or any value, held as received
    StrictAnyTimeText,  // as StrictAnyTime, holding the value's text form
    Products,           // status bool or absent, data list required, lastUpdatedTime text or absent
    Optional,           // each key may be absent; an absent data gives no list at all
};

template <class T, EnvelopeShape Shape>
struct ListEnvelope {
    std::optional<bool> status;             // absent only where the shape allows it
    std::optional<std::vector<T>> data;     // absent only in the optional shape
    Json lastUpdatedTime;                   // null when absent; a string in the text shapes

    static ListEnvelope fromJson(const Json &json);
    // Parses the JSON text; an empty text, not JSON or not an object fails.
    static ListEnvelope fromText(const QByteArray &text);
    Json toJson() const;

    // The value to keep as the kind's last-sync time: the text, another value
    // by its text form; none when absent or null.
    std::optional<QString> lastUpdatedText() const;
    // The rows, or an empty list when the envelope has none.
    const std::vector<T> &rows() const;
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
