// The PIN gate's decision and its reads of the store, and the PIN pad's check
// against a real store with hashed PINs.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shifts/LockKey.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftTexts.h"
#include "store/RolesObject.h"
#include "support/AskedTexts.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The window's side of the gate: records each opening and ends it with `answer`.
class RecordingOpener : public LockScreenOpener {
public:
    QVariant answer = true;
    std::vector<LockScreenRequest> opened;
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        opened.push_back(std::move(request));
        co_return answer;
    }
};
}  // namespace

class TestPinGate : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    RecordingOpener *opener = nullptr;

    void addRole(qint64 id, const QString &permissions)
    {
        RolesObject role;
        role.id = id;
        role.permissions = permissions;
        testBoxes(db).role->put(role);
    }
    void addStaff(qint64 id, qint64 pin, const QString &role, qint64 isDelete = 0)
    {
        StaffObject s;
        s.id = id;
        s.name = QStringLiteral("Staff %1").arg(id);
        s.pin = testBoxes(db).pinHasher->hash(pin);
        s.role = role;
        s.isDelete = isDelete;
        testBoxes(db).staff->put(s);
    }
    static void type(LockKey &pad, const QString &keys)
    {
        for (const QChar c : keys) pad.press(QString(c));
    }
    // Waits for the pad's outcome.
    static QVariant outcome(QSignalSpy &spy)
    {
        if (spy.isEmpty() && !spy.wait(5000)) return QStringLiteral("no outcome");
        return spy.first().first();
    }
    QStringList shownTexts() const
    {
        return titledTexts(dialogs->asked);
    }

private slots:
    void init()
    {
        Timing::setScale(1e-3);
        env = std::make_unique<TestEnv>();
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        opener = new RecordingOpener();
        Get::putReplaceable<LockScreenOpener>(opener);
        addRole(5, R"([{"title":"Discount","value":true},{"title":"Void Order","value":false},{"title":"Refund Order","value":true}])");
        addStaff(1, 123, "5");
        addStaff(2, 12345, "5");
        addStaff(3, 4444, "5", 1);
        addStaff(4, 5555, "99");  // a role that was never downloaded
    }
    void cleanup()
    {
        env.reset();
        Timing::setScale(0);
    }

    void theDecision_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::addColumn<QVariant>("force");  // invalid: absent
        QTest::addColumn<bool>("autoLogout");
        QTest::addColumn<QString>("staffId");
        QTest::addColumn<QVariant>("permission");  // invalid: absent
        QTest::addColumn<bool>("grants");
        QTest::addColumn<bool>("pass");
        QTest::newRow("sign out always asks") << true << QVariant(false) << false << "1" << QVariant() << true << false;
        QTest::newRow("force false") << false << QVariant(false) << true << "" << QVariant("Settings") << false << true;
        QTest::newRow("AUTO_LOGOUT off stands in") << false << QVariant() << false << "" << QVariant("Discount") << false << true;
        QTest::newRow("no staff yet") << false << QVariant(true) << true << "" << QVariant() << true << false;
        QTest::newRow("no permission asked") << false << QVariant() << true << "1" << QVariant() << false << true;
        QTest::newRow("Settings always asks") << false << QVariant(true) << true << "1" << QVariant("Settings") << true << false;
        QTest::newRow("granted") << false << QVariant(true) << true << "1" << QVariant("Discount") << true << true;
        QTest::newRow("not granted") << false << QVariant(true) << true << "1" << QVariant("Discount") << false << false;
    }
    void theDecision()
    {
        QFETCH(bool, signOut);
        QFETCH(QVariant, force);
        QFETCH(bool, autoLogout);
        QFETCH(QString, staffId);
        QFETCH(QVariant, permission);
        QFETCH(bool, grants);
        QFETCH(bool, pass);
        PinGate::Inputs in;
        in.signOut = signOut;
        if (force.isValid()) in.force = force.toBool();
        in.autoLogout = autoLogout;
        in.staffId = staffId;
        if (permission.isValid()) in.permission = permission.toString();
        in.currentRoleGrants = grants;
        QCOMPARE(PinGate::decide(in) == PinGate::Answer::Pass, pass);
    }

    // Equal titles with value true pass at once; anything else asks, and a
    // deleted current member counts as not found.
    void theGateReadsTheCurrentRole_data()
    {
        QTest::addColumn<QString>("staffId");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("opensPad");
        QTest::newRow("Discount granted") << "1" << "Discount" << false;
        QTest::newRow("Void Order false") << "1" << "Void Order" << true;
        QTest::newRow("Refund only contained") << "1" << "Refund" << true;
        QTest::newRow("deleted member") << "3" << "Discount" << true;
        QTest::newRow("unknown member") << "77" << "Discount" << true;
        QTest::newRow("role missing") << "4" << "Discount" << true;
    }
    void theGateReadsTheCurrentRole()
    {
        QFETCH(QString, staffId);
        QFETCH(QString, permission);
        QFETCH(bool, opensPad);
        runTask(Pref::setPref("STAFF_ID", staffId));
        opener->answer = false;  // what the pad would end with
        const bool answer = runTask(PinGate::validate(permission, true));
        QCOMPARE(opener->opened.size(), std::size_t(opensPad ? 1 : 0));
        QCOMPARE(answer, !opensPad);
        if (opensPad) {
            QCOMPARE(opener->opened[0].permission, std::optional<QString>(permission));
            QVERIFY(!opener->opened[0].returnStaff);
        }
    }

    // A stored value the gate cannot read ends it with false, and no pad.
    void anUnreadableCurrentMemberAnswersFalse_data()
    {
        QTest::addColumn<QString>("staffId");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("permissions");
        QTest::newRow("STAFF_ID not a number") << "abc" << "5" << "[]";
        QTest::newRow("role not a number") << "9" << "five" << "[]";
        QTest::newRow("permissions not a list") << "9" << "6" << R"({"title":"Discount"})";
        QTest::newRow("value not a boolean") << "9" << "6" << R"([{"title":"Discount","value":"yes"}])";
    }
    void anUnreadableCurrentMemberAnswersFalse()
    {
        QFETCH(QString, staffId);
        QFETCH(QString, role);
        QFETCH(QString, permissions);
        addRole(6, permissions);
        addStaff(9, 9999, role);
        runTask(Pref::setPref("STAFF_ID", staffId));
        QVERIFY(!runTask(PinGate::validate(QString("Discount"), true)));
        QVERIFY(opener->opened.empty());
    }

    void theGateAnswersWhatThePadEndsWith_data()
    {
        QTest::addColumn<QVariant>("padResult");
        QTest::addColumn<bool>("answer");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("closed another way") << QVariant() << false;
    }
    void theGateAnswersWhatThePadEndsWith()
    {
        QFETCH(QVariant, padResult);
        QFETCH(bool, answer);
        opener->answer = padResult;
        QCOMPARE(runTask(PinGate::validate(std::nullopt, true)), answer);  // no STAFF_ID yet
        QCOMPARE(opener->opened.size(), std::size_t(1));
    }

    // --- the pad ---------------------------------------------------------------

    void typedPinsUnlockOnlyLiveMembers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("leading zero") << "0123" << true;
        QTest::newRow("first digits of a pin above 9999") << "1234" << false;
        QTest::newRow("deleted member") << "4444" << false;
    }
    void typedPinsUnlockOnlyLiveMembers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        runTask(Pref::setPref("STAFF_ID", "77"));
        LockKey pad(std::nullopt, false);
        QSignalSpy closed(&pad, &LockKey::closed);
        type(pad, typed);
        if (unlocks) {
            QCOMPARE(outcome(closed), QVariant(true));
            QCOMPARE(Pref::getPref("STAFF_ID"), QString("1"));
            return;
        }
        QTRY_COMPARE(dialogs->asked.size(), std::size_t(1));
        QCOMPARE(shownTexts(), QStringList{ShiftTexts::sorry + " / " + ShiftTexts::incorrectPin});
        QCOMPARE(pad.entered(), QString());
        QVERIFY(closed.isEmpty());
        QCOMPARE(Pref::getPref("STAFF_ID"), QString("77"));
    }

    void keysBeyondFourAndShortEntries()
    {
        LockKey pad(std::nullopt, false);
        pad.press("<");  // nothing to remove
        type(pad, "12.");
        QCOMPARE(pad.entered(), QString());
        QTRY_COMPARE(shownTexts(), QStringList{ShiftTexts::sorry + " / " + ShiftTexts::incorrectPin});
        type(pad, "01239");
        QCOMPARE(pad.entered(), QString("0123"));  // the fifth is ignored
        QSignalSpy closed(&pad, &LockKey::closed);
        QCOMPARE(outcome(closed), QVariant(true));
    }

    void permissionsOnThePad_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("granted");
        QTest::newRow("contained title passes") << "Refund" << "0123" << true;
        QTest::newRow("value false") << "Void Order" << "0123" << false;
        QTest::newRow("identify only") << "" << "0123" << true;
        QTest::newRow("role missing, nothing asked") << "" << "5555" << false;
        QTest::newRow("role missing") << "Discount" << "5555" << false;
    }
    void permissionsOnThePad()
    {
        QFETCH(QString, permission);
        QFETCH(QString, typed);
        QFETCH(bool, granted);
        runTask(Pref::setPref("STAFF_ID", "77"));
        LockKey pad(permission, false);
        QSignalSpy closed(&pad, &LockKey::closed);
        type(pad, typed);
        QCOMPARE(outcome(closed), QVariant(granted));
        QCOMPARE(Pref::getPref("STAFF_ID"), granted ? QString("1") : QString("77"));
        if (!granted) QCOMPARE(shownTexts(), QStringList{ShiftTexts::sorry + " / " + ShiftTexts::noPermission});
        QCOMPARE(closed.size(), 1);
    }

    void returnStaffModeReturnsTheRecord()
    {
        runTask(Pref::setPref("STAFF_ID", "77"));
        LockKey pad(QString("Settings"), true);
        QSignalSpy closed(&pad, &LockKey::closed);
        type(pad, "5555");  // a missing role does not matter here
        const QVariant result = outcome(closed);
        QVERIFY(result.canConvert<StaffObject>());
        QCOMPARE(result.value<StaffObject>().id, qint64(4));
        QCOMPARE(Pref::getPref("STAFF_ID"), QString("77"));
        QVERIFY(dialogs->asked.empty());
    }

    // The digits there when the pause ends are looked up; a second check that
    // ends as well does not close the page again.
    void theCheckReadsTheDigitsAfterItsPause()
    {
        addStaff(8, 124, "5");
        LockKey pad(std::nullopt, false);
        QSignalSpy closed(&pad, &LockKey::closed);
        type(pad, "0123");
        pad.press("<");
        pad.press("4");  // a second check starts: four digits again
        pad.press(".");  // and a third
        QCOMPARE(outcome(closed), QVariant(true));
        QCOMPARE(Pref::getPref("STAFF_ID"), QString("8"));
        QTest::qWait(50);
        QCOMPARE(closed.size(), 1);
    }

    void aCorruptRoleShowsTheErrorAndKeepsThePage()
    {
        addRole(7, R"([{"title":1,"value":true}])");
        addStaff(10, 7777, "7");
        LockKey pad(QString("Discount"), false);
        QSignalSpy closed(&pad, &LockKey::closed);
        type(pad, "7777");
        QTRY_COMPARE(dialogs->asked.size(), std::size_t(1));
        QVERIFY(dialogs->asked[0].is<SnackBarAsk>());
        QCOMPARE(dialogs->asked[0].as<SnackBarAsk>()->title.text, ShiftTexts::sorry);
        QCOMPARE(pad.entered(), QString("7777"));
        QVERIFY(closed.isEmpty() && !pad.isClosed());
    }

    void timings()
    {
        QCOMPARE(LockKey::kPause.count(), 500);
    }

    void shiftStateRightAfterStart()
    {
        ShiftController shift;
        QVERIFY(!shift.shiftRunning());
        QVERIFY(!shift.loading());
        QVERIFY(!shift.shiftStart() && !shift.shiftEnd() && !shift.shiftId());
        QSignalSpy changed(&shift, &ShiftController::changed);
        shift.setShiftId(42);
        shift.setShiftId(42);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(toString(ShiftType::START), QString("ShiftType.START"));
        QCOMPARE(toString(ShiftType::END), QString("ShiftType.END"));
    }
};

QTEST_GUILESS_MAIN(TestPinGate)
#include "tst_pin_gate.moc"
