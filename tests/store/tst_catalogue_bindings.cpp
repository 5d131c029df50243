// The catalogue records: each binding must agree with its entity in the store
// model field for field, and every query handle with the property it names.
#include "store/BindingChecks.h"

#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboCategoryObject.h"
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

#include <QtTest>

class TestCatalogueBindings : public QObject {
    Q_OBJECT

private slots:
    void bindingsMatchEntities()
    {
        QStringList errors = storemodeltest::entitiesNotInOneGroup();
        KOVRA_CATALOGUE_RECORDS(KOVRA_BINDING_ERRORS)
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
    void queryHandlesMatchProperties()
    {
        QStringList errors;
        KOVRA_CATALOGUE_HANDLES(KOVRA_HANDLE_ERRORS)
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueBindings)
#include "tst_catalogue_bindings.moc"
