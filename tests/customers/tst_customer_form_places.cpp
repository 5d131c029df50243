// The form's address search against a loopback places service: nothing is
// sent without both settings, the key and the text go percent-encoded, a
// chosen place fills Address and Zip, and a bad reply changes nothing.
#include "customers/AddEditCustomerController.h"
#include "customers/CustomersAsks.h"
#include "customers/PlacesClient.h"
#include "data/DataTestSupport.h"
#include "support/FakeBackend.h"

#include <QLoggingCategory>
#include <QTest>

using Field = AddEditCustomerController::Field;

namespace {
const QString kAutocomplete = QStringLiteral("/maps/api/place/autocomplete/json");
const QString kDetails = QStringLiteral("/maps/api/place/details/json");

Json details(const Json &components)
{
    return Json{{"status", "OK"},
        {"result", {{"formatted_address", "1 Queen Street, Auckland 1010, New Zealand"}, {"address_components", components}}}};
}
Json postcode() { return Json::array({{{"long_name", "1"}, {"types", {"street_number"}}}, {{"long_name", "1010"}, {"types", {"postal_code"}}}}); }
}  // namespace

class TestCustomerFormPlaces : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<FakeBackend> places;  // the places service, on loopback

    void configure(bool host, bool key)
    {
        runTask(Pref::setPref("HOST_PLACES", host ? places->baseUrl() : QString()));
        runTask(Pref::setPref("PLACES_API_KEY", key ? QStringLiteral("k&y=1 +/") : QString()));
    }
    std::unique_ptr<AddEditCustomerController> form()
    {
        auto f = std::make_unique<AddEditCustomerController>(AddEditCustomerController::Arguments{}, db.get());
        runTask(f->loadData());
        f->setText(Field::Address, "old");
        f->setText(Field::Zip, "0000");
        return f;
    }

private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules("kovra.customers.places.*=false"); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = openGateway(*env);
        places = std::make_unique<FakeBackend>();
    }
    void cleanup()
    {
        places.reset();
        db.reset();
        env.reset();
    }

    // Without the host or the key nothing is asked and Address stays a plain field.
    void nothingSentWithoutBoth_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("key");
        QTest::newRow("no key") << true << false;
        QTest::newRow("no host") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void nothingSentWithoutBoth()
    {
        QFETCH(bool, host);
        QFETCH(bool, key);
        configure(host, key);
        auto f = form();
        QVERIFY(!f->addressSearch());
        runTask(f->searchAddress());
        QVERIFY(!runTask(PlacesClient::current().autocomplete("queen")));
        QVERIFY(!runTask(PlacesClient::current().details("pid")));
        QCOMPARE(dialogs->countOf<PlaceSearchAsk>(), 0);
        QVERIFY(places->requests().isEmpty());
    }

    // The typed text and the key arrive whole, "&" and "+" included; New Zealand only.
    void suggestionsAskEncoded()
    {
        configure(true, true);
        places->serve(kAutocomplete, Json{{"status", "OK"},
            {"predictions", Json::array({{{"description", "1 Queen St"}, {"place_id", "p1"}}, {{"description", "Queen Rd"}}})}});
        const auto found = runTask(PlacesClient::current().autocomplete("1 Queen & King+"));
        QVERIFY(found);
        QCOMPARE(found->size(), std::size_t(2));
        QCOMPARE((*found)[0].placeId, std::optional<QString>("p1"));
        QVERIFY(!(*found)[1].placeId);
        const FakeBackend::Request asked = places->requestsTo(kAutocomplete).first();
        QCOMPARE(asked.queryValue("input"), QString("1 Queen & King+"));
        QCOMPARE(asked.queryValue("key"), QString("k&y=1 +/"));
        QCOMPARE(asked.queryValue("components"), QString("country:nz"));
        QVERIFY(asked.bearerToken().isEmpty());  // the account's token stays with the back-end
    }

    // A chosen place: the address with its first ", New Zealand" made ".", and the post code.
    void aChosenPlaceFillsAddressAndZip_data()
    {
        QTest::addColumn<QString>("answer");  // "ok", "no postcode", or a bad reply
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("zip");
        QTest::newRow("with a post code") << "ok" << "1 Queen Street, Auckland 1010." << "1010";
        QTest::newRow("no post code") << "no postcode" << "1 Queen Street, Auckland 1010." << "0000";
        QTest::newRow("status not OK") << R"({"status": "REQUEST_DENIED"})" << "old" << "0000";
        QTest::newRow("address a number") << R"({"status": "OK", "result": {"formatted_address": 5}})" << "old" << "0000";
        QTest::newRow("types not a list") << R"({"status": "OK", "result": {"address_components": [{"long_name": "1", "types": "postal_code"}]}})"
                                          << "old" << "0000";
        QTest::newRow("not JSON") << "<html>" << "old" << "0000";
    }
    void aChosenPlaceFillsAddressAndZip()
    {
        QFETCH(QString, answer);
        QFETCH(QString, address);
        QFETCH(QString, zip);
        configure(true, true);
        if (answer == "ok") places->serve(kDetails, details(postcode()));
        else if (answer == "no postcode") places->serve(kDetails, details(Json::array({{{"long_name", "NZ"}, {"types", {"country"}}}})));
        else places->serveRaw(kDetails, answer.toUtf8(), "application/json");
        auto f = form();
        QVERIFY(f->addressSearch());
        dialogs->answer<PlaceSearchAsk>(QString("p1"));
        runTask(f->searchAddress());
        QCOMPARE(places->requestsTo(kDetails).size(), 1);
        QCOMPARE(places->requestsTo(kDetails).first().queryValue("place_id"), QString("p1"));
        QCOMPARE(f->text(Field::Address), address);
        QCOMPARE(f->text(Field::Zip), zip);
    }

    void closingTheSearchChangesNothing()
    {
        configure(true, true);
        auto f = form();
        dialogs->dismiss<PlaceSearchAsk>();
        runTask(f->searchAddress());
        QVERIFY(places->requests().isEmpty());
        QCOMPARE(f->text(Field::Address), QString("old"));
    }

    // A places service on plain http elsewhere than this machine is not configured.
    void plainHttpElsewhereIsRefused()
    {
        runTask(Pref::setPref("HOST_PLACES", "http://places.example.com"));
        runTask(Pref::setPref("PLACES_API_KEY", "key"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("HOST_PLACES"));
        QVERIFY(!PlacesClient::current().configured());
    }
};

QTEST_MAIN(TestCustomerFormPlaces)
#include "tst_customer_form_places.moc"
