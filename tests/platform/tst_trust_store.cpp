#include "platform/TrustStore.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

namespace {
// A self-signed test authority made for this test only.
const char kTestRootPem[] = R"(-----BEGIN CERTIFICATE-----
MIIBizCCATGgAwIBAgIUP+Roytgi0GI3w0yiflssF8oveh8wCgYIKoZIzj0EAwIw
GjEYMBYGA1UEAwwPS292cmEgVGVzdCBSb290MCAXDTI2MTIxNTA1NTUzM1oYDzIx
MjYxMTIxMDU1NTMzWjAaMRgwFgYDVQQDDA9Lb3ZyYSBUZXN0IFJvb3QwWTATBgcq
hkjOPQIBBggqhkjOPQMBBwNCAASPzQR0jicEPPuBa5qF+FiKAZirj6My1CQ/1imL
aKE90HzR/tlMwYT1sHwFxT2Q1nHwmkyoLMV/V1sPc31gp+Moo1MwUTAdBgNVHQ4E
FgQU3Mu78qCpdjgjojovalbeP895saEwHwYDVR0jBBgwFoAU3Mu78qCpdjgjojov
albeP895saEwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiAF30FD
jeh8TBJZeYnR3T2fQjnF4YQwKu5cFslD4DzENAIhAI1WZ5OobBpG4szw753lRA7m
IMts+JOWY8Aflzxe3GHW
-----END CERTIFICATE-----
)";
}  // namespace

class TestTrustStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QSslConfiguration original;

    QString write(const QByteArray &content)
    {
        const QString path = env->dir() + QStringLiteral("/ca.pem");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        f.write(content);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend on this machine");
        original = QSslConfiguration::defaultConfiguration();
    }
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        QSslConfiguration::setDefaultConfiguration(original);
        env.reset();
    }

    void unusableFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a certificate") << QByteArray("hello");
        QTest::newRow("damaged certificate") << QByteArray(kTestRootPem).replace("MIIB", "MIIX");
    }
    void unusableFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        const QString path = content.isEmpty() ? env->dir() + QStringLiteral("/absent.pem") : write(content);
        const auto before = QSslConfiguration::defaultConfiguration().caCertificates();
        QVERIFY(!TrustStore::addCertificateFile(path));
        QVERIFY(!runTask(TrustStore::addCertificateFileInBackground(path)));
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), before);
    }

    void addedBesideTheSystemRoots()
    {
        const auto added = QSslCertificate::fromData(kTestRootPem, QSsl::Pem);
        QCOMPARE(added.size(), 1);
        QVERIFY(TrustStore::addCertificateFile(write(kTestRootPem)));
        const auto cas = QSslConfiguration::defaultConfiguration().caCertificates();
        QVERIFY(cas.contains(added.first()));
        // Giving Qt a CA list turns off its own loading of the system roots:
        // they must all be in the list.
        const auto system = QSslConfiguration::systemCaCertificates();
        for (const auto &root : system) QVERIFY2(cas.contains(root), qPrintable(root.subjectDisplayName()));
        // Adding it twice (here from a worker thread) keeps one copy.
        QVERIFY(runTask(TrustStore::addCertificateFileInBackground(write(kTestRootPem))));
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().count(added.first()), 1);
    }
};

QTEST_GUILESS_MAIN(TestTrustStore)
#include "tst_trust_store.moc"
