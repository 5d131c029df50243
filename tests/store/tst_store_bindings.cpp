// The sales and store records: each binding must agree with its entity in the
// store model field for field, and every query handle with the property it names.
#include "store/BindingChecks.h"

#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "sales/windcaveDataStore.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include <QtTest>

class TestStoreBindings : public QObject {
    Q_OBJECT

private slots:
    void bindingsMatchEntities()
    {
        QStringList errors = storemodeltest::entitiesNotInOneGroup();
        KOVRA_SALES_AND_STORE_RECORDS(KOVRA_BINDING_ERRORS)
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
    void queryHandlesMatchProperties()
    {
        QStringList errors;
        KOVRA_SALES_AND_STORE_HANDLES(KOVRA_HANDLE_ERRORS)
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestStoreBindings)
#include "tst_store_bindings.moc"
