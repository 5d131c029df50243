#include "shell/PictureLoader.h"

#include "platform/AppPaths.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The tiles' picture loader against a small HTTP server on loopback: what it
// fetches, what it keeps, and what it refuses.
namespace {
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers every request with the body of its path; "/stall" never answers.
class PictureServer : public QObject {
public:
    QHash<QByteArray, QByteArray> bodies;
    int requests = 0;

    PictureServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }
    void close() { m_server.close(); }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray head = socket->readAll();
        if (!head.contains("\r\n\r\n")) return;
        ++requests;
        const QByteArray path = head.split(' ').value(1);
        if (path == "/stall") return;
        const QByteArray body = bodies.value(path);
        const QByteArray status = bodies.contains(path) ? "200 OK" : "404 Not Found";
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: image/png\r\nCache-Control: max-age=86400\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    QTcpServer m_server;
};
}  // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<PictureServer> server;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        server = std::make_unique<PictureServer>();
    }
    void cleanup()
    {
        server.reset();
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    // Only absolute http and https addresses with a host are fetched.
    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("http") << "http://cdn.example/p.png" << true;
        QTest::newRow("https, padded") << "  https://cdn.example/p.png " << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://cdn.example/p.png" << false;
        QTest::newRow("relative") << "images/p.png" << false;
        QTest::newRow("no host") << "http:///p.png" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    }
    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, fetched);
        QCOMPARE(PictureLoader::pictureAddress(text).has_value(), fetched);
    }

    // What comes back for each kind of answer; anything refused is no picture.
    void loads_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");  // invalid: no picture
        QTest::newRow("a picture") << png(40, 30) << "/p.png" << QSize(40, 30);
        QTest::newRow("not found") << QByteArray() << "/missing.png" << QSize();
        QTest::newRow("not a picture") << QByteArray("<html>hello</html>") << "/p.png" << QSize();
        QTest::newRow("too many pixels") << png(PictureLoader::kMaxSide + 1, 2) << "/p.png" << QSize();
        QTest::newRow("too many bytes") << QByteArray(PictureLoader::kMaxBytes + 10, 'x') << "/p.png" << QSize();
    }
    void loads()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        QFETCH(QSize, size);
        server->bodies.insert("/p.png", body);
        PictureLoader loader(QDir(env->dir()).filePath("pictures"));
        const QImage image = runTask(loader.load(server->url(path)));
        QCOMPARE(image.isNull() ? QSize() : image.size(), size);
        QCOMPARE(server->requests, 1);
    }

    void refusedAddressAsksNothing()
    {
        PictureLoader loader(QDir(env->dir()).filePath("pictures"));
        QVERIFY(runTask(loader.load(server->url("/p.png").replace("http:", "gopher:"))).isNull());
        QCOMPARE(server->requests, 0);
    }

    // A picture fetched once is drawn again without the network, also by a
    // loader made after a restart; the cache's file names do not spell the address.
    void keptOnDisk()
    {
        server->bodies.insert("/menu/latte.png", png(20, 20));
        const QString dir = QDir(env->dir()).filePath("pictures");
        const QString address = server->url("/menu/latte.png");
        {
            PictureLoader loader(dir);
            QVERIFY(!runTask(loader.load(address)).isNull());
            QVERIFY(!runTask(loader.load(address)).isNull());
            QCOMPARE(server->requests, 1);
        }
        server->close();
        PictureLoader again(dir);
        QCOMPARE(runTask(again.load(address)).size(), QSize(20, 20));
        QDirIterator files(dir, QDir::Files, QDirIterator::Subdirectories);
        int kept = 0;
        while (files.hasNext()) {
            const QString name = QFileInfo(files.next()).fileName();
            QVERIFY2(!name.contains("latte"), qPrintable(name));
            ++kept;
        }
        QVERIFY(kept > 0);
    }

    // The shared loader keeps its cache under the application-support folder.
    void sharedCacheUnderAppSupport()
    {
        QVERIFY(PictureLoader::shared().cacheDirectory().startsWith(AppPaths::appSupportDir()));
        QCOMPARE(&PictureLoader::shared(), &PictureLoader::shared());
    }

    // A server that never answers gives up after the time-out.
    void timeOut()
    {
        Timing::setScale(1e-3);  // 15 ms
        PictureLoader loader(QDir(env->dir()).filePath("pictures"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runTask(loader.load(server->url("/stall"))).isNull());
        QVERIFY(clock.elapsed() < 5000);
    }

    void realTimeOut() { QCOMPARE(qint64(PictureLoader::kTimeout.count()), qint64(15000)); }
};

QTEST_MAIN(TestPictureLoader)
#include "tst_picture_loader.moc"
