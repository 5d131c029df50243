#include "shell/Config.h"
#include "shell/Pref.h"
#include "app/Startup.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// How long the terminal may take to start, or to start and end: a sanitized
// build on a loaded machine takes many times a plain one's. Each wait ends
// as soon as the terminal does.
constexpr int kTerminalMs = 90'000;
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // The terminal itself, offscreen, with its own home and socket folder.
    static QProcessEnvironment terminalEnvironment(const QString &root)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("HOME", root);
        e.insert("XDG_DATA_HOME", root + "/data");
        e.insert("XDG_CONFIG_HOME", root + "/config");
        e.insert("TMPDIR", root);  // where the local socket lives
        return e;
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void storedFlavourReplacesTheBuildFlavour_data()
    {
        QTest::addColumn<QString>("stored");  // empty: nothing stored
        QTest::addColumn<QString>("effective");
        QTest::newRow("nothing stored") << "" << "KOVRA";
        QTest::newRow("kiosk") << "KIOSK" << "KIOSK";
        QTest::newRow("retail dev") << "KOVRA_RETAIL_DEV" << "KOVRA_RETAIL_DEV";
        QTest::newRow("wrong case keeps the build flavour") << "kiosk" << "KOVRA";
        QTest::newRow("unknown keeps the build flavour") << "POS" << "KOVRA";
    }
    void storedFlavourReplacesTheBuildFlavour()
    {
        QFETCH(QString, stored);
        QFETCH(QString, effective);
        if (!stored.isEmpty()) runTask(Pref::setPref("SELECTED_FLAVOR", stored));
        applyStoredFlavour();
        QCOMPARE(flavorName(Config::flavor()), effective);
        if (effective == "KIOSK") QCOMPARE(Config::name(), QString("Kovra Self Kiosk"));
    }

    void secondStartHandsOverAndExitsZero()
    {
        QTemporaryDir root;
        const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("kovra");
        QVERIFY2(QFileInfo::exists(program), qPrintable(program));

        QProcess first;
        first.setProcessEnvironment(terminalEnvironment(root.path()));
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        // The first instance is listening once its socket exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(root.path() + "/KOVRA"), kTerminalMs);
        // The store is open before the guard is asked, and a second start opens it too.
        QVERIFY(QFileInfo::exists(root.path() + "/data/Kovra/kovra/obj"));

        QProcess second;
        second.setProcessEnvironment(terminalEnvironment(root.path()));
        second.start(program, {});
        QVERIFY(second.waitForFinished(kTerminalMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(kTerminalMs));
    }

    // A service manager's stop: the terminal ends as its window's close ends
    // it, with exit code 0 and the single-instance socket given back.
    void stopSignalEndsAsTheWindowsClose()
    {
        QTemporaryDir root;
        const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("kovra");
        QProcess terminal;
        terminal.setProcessEnvironment(terminalEnvironment(root.path()));
        terminal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        terminal.start(program, {});
        QVERIFY(terminal.waitForStarted());
        const QString socket = root.path() + "/KOVRA";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), kTerminalMs);

        terminal.terminate();
        QVERIFY(terminal.waitForFinished(kTerminalMs));
        QCOMPARE(terminal.exitStatus(), QProcess::NormalExit);
        QCOMPARE(terminal.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(socket));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
