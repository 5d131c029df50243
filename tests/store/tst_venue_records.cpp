#include "platform/Clock.h"
#include "shell/Pref.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/PinHasher.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/TestEnv.h"

#include <QTest>

// The cloud JSON forms of the staff, venue and device records: one base
// element per record, each row changes one key and checks what the record
// makes of it (through its toJson form) or that the conversion fails.
// moc cannot read the raw JSON texts below; it has no need to.
#ifndef Q_MOC_RUN
namespace {
const char *kPrinter = R"({"id": 12, "terminalId": 3, "user_id": 7, "printerName": "Kitchen", "printerType": "PRINTER_KITCHEN",)"
    R"(  "ipAddress": "192.0.2.10", "portNum": "9100", "associatedCategory": "[1, 2]", "header": "H", "topLogo": null,)"
    R"(  "bottomLogo": "", "footer": "F", "font": "1", "copies": "2", "relay_ip": null, "relay_port": null, "margintop": "0",)"
    R"(  "marginbottom": "0", "marginleft": "0", "marginright": "0", "barCodeVisibility": true, "beep": true,)"
    R"(  "split_print": false, "orderTypeVisibility": true, "customerDetailsVisibility": false, "orderNumberVisibility": true,)"
    R"(  "invoiceNumberVisibility": false, "timeVisibility": true, "openDrawer": false, "created_at": "2026-01-01",)"
    R"(  "updated_at": "2026-01-02", "printer_id": 1700000000000, "is_delete": false, "relayServer": false, "enable": true,)"
    R"(  "department_width": "1", "department_height": "1", "customer_name_width": "1", "customer_name_height": "1",)"
    R"(  "item_width": "1", "item_height": "1", "sub_item_width": "1", "sub_item_height": "1", "departmentVisibility": true,)"
    R"(  "is_sync": 0, "printerMech": "IP", "meta_data": {"beep_count": 2, "selected_products": [4], "pw": "558", "hr": "40"}})";
const char *kStaff = R"({"id": 5, "user_id": 7, "name": "Ana", "pin": 42, "role": "3", "is_delete": 0,)"
    R"(  "created_at": "c", "updated_at": "u"})";
const char *kRole = R"({"id": 3, "name": "Manager", "permissions": [{"title": "Refund", "value": true}], "user_id": 7,)"
    R"(  "is_delete": 0, "created_at": "c", "updated_at": "u"})";
const char *kAttendance = R"({"id": 0, "attendanceId": "17000000000005", "currentDate": "2026-12-15",)"
    R"(  "checkInTime": 1700000000000, "total_break": 60, "checkOutTime": null, "userId": 7, "staffId": 5,)"
    R"(  "updateAt": 1700000000000, "created_at": null, "updated_at": null, "terminal_id": 3,)"
    R"(  "breaks": [{"breakStart": 1, "breakEnd": 60001, "type": "unpaid", "breakDiff": 60}], "is_sync": 0, "notes": null})";
const char *kTable = R"({"id": 21, "table_id": 21, "user_id": 7, "terminal_id": "3", "name": "T1", "total_seat_count": 4,)"
    R"(  "occupied_seat_count": 2, "occupied_total_price": 30, "alerttime": 15, "tablesgroup_id": 2, "status": "active",)"
    R"(  "is_delete": 0, "created_at": "c", "updated_at": "u", "position": 1})";
const char *kFloor = R"({"id": 2, "user_id": 7, "floorname": "Main", "image_background": "http://127.0.0.1/f.png",)"
    R"(  "is_delete": 0, "created_at": "c", "updated_at": "u"})";
const char *kFile = R"({"id": 9, "user_id": 7, "type": "image", "url": "http://127.0.0.1/m.png", "label": "Burger",)"
    R"(  "extension": "png", "is_delete": 0, "created_at": "c", "updated_at": "u"})";

const PinHasher &pins()
{
    static const PinHasher hasher(QByteArray(PinHasher::kKeyBytes, 'k'));
    return hasher;
}

Json convert(const QString &record, const Json &in)
{
    if (record == "printer") return PrinterObject::fromJson(in).toJson();
    if (record == "staff") return StaffObject::fromJson(in, pins()).toJson();
    if (record == "role") return RolesObject::fromJson(in).toJson();
    if (record == "attendance") return AttendanceObject::fromJson(in).toJson();
    if (record == "table") return TableModelObject::fromJson(in).toJson();
    if (record == "floor") return TableGroupObject::fromJson(in).toJson();
    return FilesObject::fromJson(in).toJson();
}

Json base(const QString &record)
{
    if (record == "printer") return Json::parse(kPrinter);
    if (record == "staff") return Json::parse(kStaff);
    if (record == "role") return Json::parse(kRole);
    if (record == "attendance") return Json::parse(kAttendance);
    if (record == "table") return Json::parse(kTable);
    if (record == "floor") return Json::parse(kFloor);
    return Json::parse(kFile);
}

QStringList keysOf(const Json &j)
{
    QStringList out;
    for (auto it = j.begin(); it != j.end(); ++it) out << QString::fromStdString(it.key());
    return out;
}
}  // namespace
#endif

class TestVenueRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }
    void fromJson_data();
    void fromJson();
    void roundTrip_data();
    void roundTrip();
    void printerNullsAndCopy();
    void attendanceNullBreaksAndCopy();
    void attendanceClockActions();
    void forcedClockOutNote();
    void tableAndFloorHelpers_data();
    void tableAndFloorHelpers();
    void floorPictureAndPlaceholder();
    void kioskImage();
};

// moc cannot read the raw JSON texts below; it has no need to.
#ifndef Q_MOC_RUN
void TestVenueRecords::fromJson_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");     // JSON text, or ABSENT to drop the key
    QTest::addColumn<QString>("outKey");    // key of toJson to look at
    QTest::addColumn<QString>("expected");  // its JSON text, or FAIL
    // printer
    QTest::newRow("printer: no printer_id falls back to id") << "printer" << "printer_id" << "ABSENT" << "printer_id" << "12";
    QTest::newRow("printer: null printer_id falls back to id") << "printer" << "printer_id" << "null" << "printer_id" << "12";
    QTest::newRow("printer: printer_id kept") << "printer" << "printer_id" << "5" << "printer_id" << "5";
    QTest::newRow("printer: printer_id as text fails") << "printer" << "printer_id" << "\"5\"" << "printer_id" << "FAIL";
    QTest::newRow("printer: no is_sync gives 1") << "printer" << "is_sync" << "ABSENT" << "is_sync" << "1";
    QTest::newRow("printer: is_delete 0 fails") << "printer" << "is_delete" << "0" << "is_delete" << "FAIL";
    QTest::newRow("printer: no beep is null") << "printer" << "beep" << "ABSENT" << "beep" << "null";
    QTest::newRow("printer: no meta_data writes null") << "printer" << "meta_data" << "ABSENT" << "meta_data" << "null";
    QTest::newRow("printer: meta_data text stays a text") << "printer" << "meta_data" << "\"x\"" << "meta_data" << "\"x\"";
    QTest::newRow("printer: no printerName fails") << "printer" << "printerName" << "ABSENT" << "printerName" << "FAIL";
    QTest::newRow("printer: id as real fails") << "printer" << "id" << "12.0" << "id" << "FAIL";
    QTest::newRow("printer: copies as number fails") << "printer" << "copies" << "2" << "copies" << "FAIL";
    QTest::newRow("printer: no portNum is null") << "printer" << "portNum" << "ABSENT" << "portNum" << "null";
    // staff: the PIN never survives in the clear
    QTest::newRow("staff: pin as text fails") << "staff" << "pin" << "\"42\"" << "pin" << "FAIL";
    QTest::newRow("staff: role as number fails") << "staff" << "role" << "3" << "role" << "FAIL";
    QTest::newRow("staff: no updated_at fails") << "staff" << "updated_at" << "ABSENT" << "updated_at" << "FAIL";
    QTest::newRow("staff: null name fails") << "staff" << "name" << "null" << "name" << "FAIL";
    QTest::newRow("staff: pin stored as its hash") << "staff" << "pin" << "42" << "pin"
                                                   << QString::number(pins().hash(42));
    // role
    QTest::newRow("role: list kept as its text") << "role" << "permissions" << R"([{"title": "Refund", "value": true}])"
                                                 << "permissions" << R"("[{\"title\":\"Refund\",\"value\":true}]")";
    QTest::newRow("role: no permissions grants nothing") << "role" << "permissions" << "ABSENT" << "permissions" << R"("[]")";
    QTest::newRow("role: permissions not a list") << "role" << "permissions" << R"({"a": 1})" << "permissions" << R"("[]")";
    QTest::newRow("role: id as text fails") << "role" << "id" << "\"3\"" << "id" << "FAIL";
    // attendance
    QTest::newRow("attendance: no terminal_id is this terminal") << "attendance" << "terminal_id" << "ABSENT" << "terminal_id" << "8";
    QTest::newRow("attendance: no is_sync gives 1") << "attendance" << "is_sync" << "ABSENT" << "is_sync" << "1";
    QTest::newRow("attendance: no breaks writes []") << "attendance" << "breaks" << "ABSENT" << "breaks" << "[]";
    QTest::newRow("attendance: breaks as text fails") << "attendance" << "breaks" << "\"[]\"" << "breaks" << "FAIL";
    QTest::newRow("attendance: no checkInTime fails") << "attendance" << "checkInTime" << "ABSENT" << "checkInTime" << "FAIL";
    QTest::newRow("attendance: checkOutTime kept") << "attendance" << "checkOutTime" << "1700000100000" << "checkOutTime" << "1700000100000";
    QTest::newRow("attendance: null attendanceId fails") << "attendance" << "attendanceId" << "null" << "attendanceId" << "FAIL";
    // table
    QTest::newRow("table: no status is null") << "table" << "status" << "ABSENT" << "status" << "null";
    QTest::newRow("table: no position is null") << "table" << "position" << "ABSENT" << "position" << "null";
    QTest::newRow("table: no alerttime is null") << "table" << "alerttime" << "ABSENT" << "alerttime" << "null";
    QTest::newRow("table: no terminal_id fails") << "table" << "terminal_id" << "ABSENT" << "terminal_id" << "FAIL";
    QTest::newRow("table: terminal_id as number fails") << "table" << "terminal_id" << "3" << "terminal_id" << "FAIL";
    QTest::newRow("table: fractional price fails") << "table" << "occupied_total_price" << "30.5" << "occupied_total_price" << "FAIL";
    // floor
    QTest::newRow("floor: no picture is null") << "floor" << "image_background" << "ABSENT" << "image_background" << "null";
    QTest::newRow("floor: no floorname fails") << "floor" << "floorname" << "ABSENT" << "floorname" << "FAIL";
    // file: only id is required
    QTest::newRow("file: no url is null") << "file" << "url" << "ABSENT" << "url" << "null";
    QTest::newRow("file: no id fails") << "file" << "id" << "ABSENT" << "id" << "FAIL";
    QTest::newRow("file: is_delete as text fails") << "file" << "is_delete" << "\"0\"" << "is_delete" << "FAIL";
}

void TestVenueRecords::fromJson()
{
    QFETCH(QString, record);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, outKey);
    QFETCH(QString, expected);
    runTask(Pref::setPref("TERMINAL_ID", "8"));
    Json in = base(record);
    if (value == "ABSENT") in.erase(key.toStdString());
    else in[key.toStdString()] = Json::parse(value.toStdString());
    QString got;
    try {
        got = QString::fromStdString(convert(record, in).at(outKey.toStdString()).dump());
    } catch (const JsonConversionError &) {
        got = "FAIL";
    }
    QCOMPARE(got, expected);
}

// toJson writes the keys in the order the back-end expects, and its output
// reads back into an equal record.

void TestVenueRecords::roundTrip_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("keys");
    QTest::newRow("printer") << "printer"
        << "id,terminalId,user_id,printerName,printerType,ipAddress,portNum,associatedCategory,header,topLogo,"
           "bottomLogo,footer,font,copies,margintop,split_print,marginbottom,marginleft,marginright,"
           "barCodeVisibility,orderTypeVisibility,customerDetailsVisibility,orderNumberVisibility,"
           "invoiceNumberVisibility,timeVisibility,openDrawer,created_at,updated_at,printer_id,is_delete,"
           "relayServer,enable,department_width,department_height,customer_name_width,customer_name_height,"
           "item_width,item_height,sub_item_width,sub_item_height,departmentVisibility,is_sync,beep,relay_port,"
           "relay_ip,printerMech,meta_data";
    QTest::newRow("attendance") << "attendance"
        << "id,attendanceId,currentDate,checkInTime,total_break,checkOutTime,userId,staffId,updateAt,created_at,"
           "updated_at,terminal_id,breaks,is_sync,notes";
    QTest::newRow("table") << "table"
        << "id,table_id,user_id,terminal_id,name,total_seat_count,occupied_seat_count,occupied_total_price,"
           "alerttime,tablesgroup_id,status,is_delete,created_at,updated_at,position";
    QTest::newRow("floor") << "floor" << "id,user_id,floorname,image_background,is_delete,created_at,updated_at";
    QTest::newRow("file") << "file" << "id,user_id,type,url,label,extension,is_delete,created_at,updated_at";
    QTest::newRow("staff") << "staff" << "id,user_id,name,pin,role,is_delete,created_at,updated_at";
    QTest::newRow("role") << "role" << "id,name,permissions,user_id,is_delete,created_at,updated_at";
}

void TestVenueRecords::roundTrip()
{
    QFETCH(QString, record);
    QFETCH(QString, keys);
    const Json once = convert(record, base(record));
    QCOMPARE(keysOf(once).join(','), keys);
    if (record == "printer") {
        const auto a = PrinterObject::fromJson(base(record));
        QCOMPARE(PrinterObject::fromJson(a.toJson()), a);
        QCOMPARE(*a.meta_data, QStringLiteral(R"({"beep_count":2,"selected_products":[4],"pw":"558","hr":"40"})"));
    } else if (record == "attendance") {
        const auto a = AttendanceObject::fromJson(base(record));
        QCOMPARE(AttendanceObject::fromJson(a.toJson()), a);
    } else if (record == "table") {
        const auto a = TableModelObject::fromJson(base(record));
        QCOMPARE(TableModelObject::fromJson(a.toJson()), a);
    } else if (record == "floor") {
        const auto a = TableGroupObject::fromJson(base(record));
        QCOMPARE(TableGroupObject::fromJson(a.toJson()), a);
    } else if (record == "file") {
        const auto a = FilesObject::fromJson(base(record));
        QCOMPARE(FilesObject::fromJson(a.toJson()), a);
        // An element of "id" alone converts, every other field null.
        const auto bare = FilesObject::fromJson(Json::parse(R"({"id": 4})"));
        QCOMPARE(QString::fromStdString(bare.toJson().dump()),
                 QStringLiteral(R"({"id":4,"user_id":null,"type":null,"url":null,"label":null,"extension":null,)"
                                R"("is_delete":null,"created_at":null,"updated_at":null})"));
    } else if (record == "role") {
        // The list goes out as text, so a role does not read back as itself.
        const auto a = RolesObject::fromJson(base(record));
        QVERIFY(once["permissions"].is_string());
        QCOMPARE(RolesObject::fromJson(a.toJson()).permissions, QStringLiteral("[]"));
    }
}

void TestVenueRecords::printerNullsAndCopy()
{
    PrinterObject p = PrinterObject::fromJson(base("printer"));
    p.printerId.reset();
    QCOMPARE(PrinterObject::fromJson(p.toJson()).printerId, std::optional<qint64>(12));
    const PrinterObject copy = p.copyWith({.associatedCategory = std::nullopt, .isSync = 0});
    QCOMPARE(copy.associatedCategory, p.associatedCategory);
    QCOMPARE(copy.isSync, qint64(0));
    QCOMPARE(p.copyWith({.id = 0, .isDelete = true}).id, qint64(0));
    QVERIFY(p.copyWith({.isDelete = true}).isDelete);
    p.meta_data = QStringLiteral("not json");
    QVERIFY_THROWS_EXCEPTION(JsonConversionError, p.toJson());
    // Nested deeper than a frame may be: written as no meta_data at all.
    p.meta_data = QString(600, '{') + QString(600, '}');
    QTest::ignoreMessage(QtWarningMsg, "stored meta_data nests deeper than 512 levels; read as absent");
    QVERIFY(p.toJson().at("meta_data").is_null());
}

void TestVenueRecords::attendanceNullBreaksAndCopy()
{
    Json in = base("attendance");
    in.erase("breaks");
    const auto a = AttendanceObject::fromJson(in);
    QVERIFY(!a.breaks);
    QCOMPARE(AttendanceObject::fromJson(a.toJson()).breaks, std::optional<QString>("[]"));
    AttendanceObject b = a.copyWith({.id = 77, .isSync = 1, .notes = QStringLiteral("n")});
    const AttendanceObject c = b.copyWith({.checkOutTime = 99});
    QCOMPARE(c.checkOutTime, std::optional<qint64>(99));
    QCOMPARE(c.id, qint64(77));
    QCOMPARE(c.isSync, qint64(1));
    QCOMPARE(c.notes, std::optional<QString>("n"));
}

// A paid break of 90.9 s and an unpaid one of 60.4 s; then a clock-out and
// a clock-in half an hour later.

void TestVenueRecords::attendanceClockActions()
{
    const qint64 t0 = 1700000000000;
    Clock::setFixedMs(t0);
    AttendanceObject a = AttendanceObject::clockIn(5, "2026-12-15", t0, 7, 3);
    QCOMPARE(AttendanceObject::stateOf(a), AttendanceState::ClockedIn);
    QVERIFY(a.attendanceId.startsWith(QString::number(t0)));
    a.isSync = 1;
    QVERIFY(a.endBreaks(t0 + 1));  // no break list: nothing changes
    QCOMPARE(a.isSync, qint64(1));
    QVERIFY(a.startBreak(t0 + 1000, "paid"));
    QCOMPARE(AttendanceObject::stateOf(a), AttendanceState::OnBreak);
    QVERIFY(a.endBreaks(t0 + 1000 + 90900));
    QVERIFY(a.startBreak(t0 + 200000, "unpaid"));
    QVERIFY(a.endBreaks(t0 + 200000 + 60400));
    QCOMPARE(a.total_break, std::optional<qint64>(60));
    const Json list = Json::parse(a.breaks->toStdString());
    QCOMPARE(list[0]["breakDiff"].get<qint64>(), qint64(90));
    QCOMPARE(list[1]["breakDiff"].get<qint64>(), qint64(60));
    a.clockOut(t0 + 300000);
    QCOMPARE(AttendanceObject::stateOf(a), AttendanceState::ClockedOut);
    QVERIFY(a.clockInAgain(t0 + 300000 + 1800000));
    QVERIFY(!a.checkOutTime);
    QCOMPARE(a.checkInTime, t0);
    QCOMPARE(a.total_break, std::optional<qint64>(60 + 1800));
    const Json gap = Json::parse(a.breaks->toStdString()).back();
    QCOMPARE(QString::fromStdString(gap.dump()),
             QStringLiteral(R"({"breakStart":1700000300000,"breakEnd":1700002100000,"type":"multiCheckIn"})"));
    a.breaks = QStringLiteral("damaged");
    const AttendanceObject before = a;
    QVERIFY(!a.startBreak(t0, "paid"));
    QCOMPARE(a, before);
}

void TestVenueRecords::forcedClockOutNote()
{
    AttendanceObject a = AttendanceObject::clockIn(5, "2026-12-15", 1, 7, 3);
    a.isSync = 1;
    const QDateTime chosen(QDate(2026, 12, 15), QTime(17, 5, 9, 42));
    a.forceClockOut(chosen);
    QCOMPARE(a.notes, std::optional<QString>("force checkout by manager @ 2026-12-15 17:05:09.042"));
    QCOMPARE(a.checkOutTime, std::optional<qint64>(chosen.toMSecsSinceEpoch()));
    QCOMPARE(a.isSync, qint64(0));
}

void TestVenueRecords::tableAndFloorHelpers_data()
{
    QTest::addColumn<QString>("status");  // null: no status
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("toggled");
    QTest::newRow("null") << QString() << true << "inactive";
    QTest::newRow("active") << "active" << true << "inactive";
    QTest::newRow("inactive") << "inactive" << false << "active";
}

void TestVenueRecords::tableAndFloorHelpers()
{
    QFETCH(QString, status);
    QFETCH(bool, active);
    QFETCH(QString, toggled);
    TableModelObject t;
    if (!status.isNull()) t.status = status;
    QCOMPARE(t.isActive(), active);
    QCOMPARE(t.toggledStatus(), toggled);
}

void TestVenueRecords::floorPictureAndPlaceholder()
{
    TableGroupObject g;
    for (const char *none : {"", "null"}) {
        g.image_background = QString::fromLatin1(none);
        QVERIFY(!g.backgroundUrl());
    }
    g.image_background.reset();
    QVERIFY(!g.backgroundUrl());
    g.image_background = QStringLiteral("http://127.0.0.1/f.png");
    QCOMPARE(g.backgroundUrl(), g.image_background);
    const auto un = TableModelObject::noTablePlaceholder();
    QCOMPARE(QString::fromStdString(un.toJson().dump()),
             QStringLiteral(R"({"id":0,"table_id":0,"user_id":0,"terminal_id":"0","name":"UN","total_seat_count":0,)"
                            R"("occupied_seat_count":null,"occupied_total_price":null,"alerttime":null,"tablesgroup_id":0,)"
                            R"("status":null,"is_delete":0,"created_at":"0","updated_at":"0","position":null})"));
}

void TestVenueRecords::kioskImage()
{
    SelfKioskImage image = SelfKioskImage::forPickedFile("/tmp/a.png");
    QCOMPARE(image.shownLabel(), QStringLiteral("Order here"));
    image.label = QString("");
    QCOMPARE(image.shownLabel(), QString(""));
    image.label.reset();
    QCOMPARE(image.shownLabel(), QStringLiteral("Order here"));
    image.id = 4;
    QCOMPARE(QString::fromStdString(image.toJson().dump()), QStringLiteral(R"({"id":4,"imagePath":"/tmp/a.png","label":null})"));
}
#endif


QTEST_GUILESS_MAIN(TestVenueRecords)
#include "tst_venue_records.moc"
