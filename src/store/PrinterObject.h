#pragma once

#include "platform/objectstore/Query.h"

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

    static const objectstore::EntityBinding<PrinterObject> &binding();
};

struct PrinterObject_ {
    static inline const objectstore::IntegerProperty<PrinterObject> isSync{45};
    static inline const objectstore::BoolProperty<PrinterObject> isDelete{33};
    static inline const objectstore::StringProperty<PrinterObject> printerType{5};
    static inline const objectstore::IntegerProperty<PrinterObject> printerId{32};
};
