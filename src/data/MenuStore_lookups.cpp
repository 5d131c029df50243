// The small reads with which screens, prints and payments fetch one record or
// a short list: combos, customers, products, staff, tables with their open
// tickets, automatic surcharges, printers, tenders and wallet-point rules.
#include "catalogue/ComboObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SurchargeObject.h"
#include "data/MenuStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "data/TableDataModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TicketsObject.h"
#include "sales/WalletPoint.h"
#include "store/PrinterObject.h"
#include "store/StaffObject.h"
#include "store/TableModelObject.h"

#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"

#include <QHash>
#include <QtDebug>
#include <stdexcept>

std::optional<ComboObject> MenuStore::comboCoreSingle(const std::optional<QString> &comboId)
{
    // A cart line's combo id is text; a missing one was written out as "null".
    if (!comboId || comboId->isNull() || *comboId == QLatin1String("null")) return std::nullopt;
    bool ok = false;
    const qint64 id = comboId->toLongLong(&ok, 10);
    if (!ok) throw std::invalid_argument("combo id is not a whole number: " + comboId->toStdString());
    return comboCore->query(ComboObject_::comboId.equals(id)).build().findFirst();
}

std::optional<ProductObject> MenuStore::getFoodById(qint64 productId)
{
    return products->query(ProductObject_::id.equals(productId)).build().findFirst();
}

std::optional<ProductObject> MenuStore::productByIdSync(qint64 productId)
{
    qDebug().noquote() << "product by id" << productId;
    return products->get(productId);
}

QCoro::Task<std::optional<StaffObject>> MenuStore::getStaffById(std::optional<qint64> id)
{
    if (!id) co_return std::nullopt;
    co_return staff->get(*id);
}

QCoro::Task<std::optional<TableModelObject>> MenuStore::getTableById(std::optional<qint64> id)
{
    if (!id) co_return std::nullopt;
    co_return table->get(*id);
}

QCoro::Task<std::vector<TableModelObject>> MenuStore::getAllTablesByGroupId(qint64 groupId)
{
    std::vector<TableModelObject> tables =
        table->query(TableModelObject_::isDelete.equals(0) & TableModelObject_::tablesgroupId.equals(groupId))
            .build()
            .find();
    utils::sortTable(tables);
    co_return tables;
}

QCoro::Task<std::vector<TableDataModel>> MenuStore::getTableDataModelByGroup(qint64 groupId)
{
    // Every open ticket in one read, handed to its table; tickets of other
    // floors or without a table land in no entry.
    QHash<qint64, QList<TicketsObject>> openByTable;
    for (TicketsObject &t :
        tickets->query(TicketsObject_::ticketStatus.oneOf({QStringLiteral("UNPAID"), QStringLiteral("HOLD")}))
            .build()
            .find())
        if (t.tableId) openByTable[*t.tableId].append(std::move(t));

    std::vector<TableDataModel> entries;
    for (TableModelObject &t : co_await getAllTablesByGroupId(groupId)) {
        TableDataModel entry;
        entry.tickets = openByTable.value(t.id);
        entry.table = std::move(t);
        entries.push_back(std::move(entry));
    }
    co_return entries;
}

std::vector<SurchargeObject> MenuStore::getSurcharges()
{
    return surchargeBox
        ->query(SurchargeObject_::isAutomatic.equals(1) & SurchargeObject_::isDelete.equals(0)
            & SurchargeObject_::id.notOneOf(getExclusions(exclusionKeys::SURCHARGE)))
        .build()
        .find();
}

std::vector<PrinterObject> MenuStore::loadAllPrinterSync()
{
    return printerBox->query(PrinterObject_::isDelete.equals(false)).build().find();
}

QCoro::Task<std::vector<PrinterObject>> MenuStore::loadPrinterByType(QString printerType)
{
    co_return printerBox
        ->query(PrinterObject_::isDelete.equals(false) & PrinterObject_::printerType.equals(printerType))
        .build()
        .find();
}

QCoro::Task<std::vector<PaymentTypeObject>> MenuStore::getAllPaymentType()
{
    std::vector<PaymentTypeObject> list =
        paymentTypes->query(PaymentTypeObject_::isDelete.equals(0) & PaymentTypeObject_::isPos.equals(1)).build().find();
    if (Pref::getPrefBool(QStringLiteral("PIN_ENABLE"), false)) {
        // Offered on the till only; never stored.
        PaymentTypeObject crypto;
        crypto.id = 1;
        crypto.userId = UiUtil::getUser();
        crypto.name = QStringLiteral("CRYPTO");
        crypto.color = QStringLiteral("RED");
        crypto.isDelete = 0;
        crypto.isPos = 1;
        list.push_back(std::move(crypto));
    }
    co_return list;
}

std::optional<WalletPoint> MenuStore::getWalletPoints(const QString &orderType)
{
    return walletPoints->query(WalletPoint_::orderType.equals(orderType)).build().findFirst();
}
