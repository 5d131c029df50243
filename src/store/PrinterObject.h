#pragma once

#include "platform/objectstore/Query.h"
#include "store/RecordJson.h"

#include <optional>

// Printer with its connection and receipt layout.
struct PrinterObject {
    qint64 id = 0;
    qint64 terminalId = 0;
    qint64 userId = 0;
    QString printerName;
    QString printerType;
    QString ipAddress;
    std::optional<QString> portNum;
    std::optional<QString> associatedCategory;
    QString header;
    std::optional<QString> topLogo;
    std::optional<QString> bottomLogo;
    QString footer;
    QString font;
    QString copies;
    std::optional<QString> relayIp;
    std::optional<QString> relayPort;
    QString margintop;
    QString marginbottom;
    QString marginleft;
    QString marginright;
    bool barCodeVisibility = false;
    std::optional<bool> beep;
    bool splitPrint = false;
    bool orderTypeVisibility = false;
    bool customerDetailsVisibility = false;
    bool orderNumberVisibility = false;
    bool invoiceNumberVisibility = false;
    bool timeVisibility = false;
    bool openDrawer = false;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<qint64> printerId;
    bool isDelete = false;
    bool relayServer = false;
    bool enable = false;
    QString departmentWidth;
    QString departmentHeight;
    QString customerNameWidth;
    QString customerNameHeight;
    QString itemWidth;
    QString itemHeight;
    QString subItemWidth;
    QString subItemHeight;
    bool departmentVisibility = false;
    qint64 isSync = 0;
    QString printerMech;
    std::optional<QString> meta_data;

    // The down-sync form; throws JsonConversionError on a missing or mistyped
    // required key. "printer_id" falls back to "id", "is_sync" to 1, and
    // "meta_data" is kept as the JSON text of whatever it holds.
    static PrinterObject fromJson(const Json &json);
    // The upload and audit form; "meta_data" goes out decoded. Throws
    // JsonConversionError when meta_data is not JSON text.
    Json toJson() const;

    // The only fields a copy may change; an unset one is copied.
    struct Changes {
        std::optional<qint64> id = std::nullopt;
        std::optional<QString> associatedCategory = std::nullopt;
        std::optional<bool> isDelete = std::nullopt;
        std::optional<qint64> isSync = std::nullopt;
    };
    PrinterObject copyWith(const Changes &changes) const;

    bool operator==(const PrinterObject &) const = default;

    static const objectstore::EntityBinding<PrinterObject> &binding();
    static const recordfields::RecordTable &fieldTable();
};

struct PrinterObject_ {
    static inline const objectstore::IntegerProperty<PrinterObject> isSync{45};
    static inline const objectstore::BoolProperty<PrinterObject> isDelete{33};
    static inline const objectstore::StringProperty<PrinterObject> printerType{5};
    static inline const objectstore::IntegerProperty<PrinterObject> printerId{32};
};
