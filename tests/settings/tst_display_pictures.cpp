// The customer display's pictures page against the fake back-end: the list,
// an upload in its two steps and each failing step closing its spinner with
// the page's message, a delete by position, and ids that are no whole number
// sending nothing. PNGs of the grid in both themes.
#include "settings/DisplayPicturesController.h"
#include "settings/SettingsFixture.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/ScriptedFilePicker.h"
#include "support/ui/DialogWindow.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList toasts(const ScriptedDialogHost &host)
{
    QStringList out;
    for (const ToastAsk &t : host.askedOf<ToastAsk>()) out << messageOf(t);
    return out;
}

bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestDisplayPictures : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    std::unique_ptr<FakeBackend> backend;
    QTemporaryDir dir;
    QString file;

    QString listPath() const { return FakeBackend::node("customer/getcustomerdisplayimage/12"); }
    QString recordPath() const { return FakeBackend::node("customer/customerdisplayim"); }
    QString uploadPath() const { return FakeBackend::api("uploads3"); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("USER_ID", "12"));
        backend->serveDisplayPictures(12, {Json{{"id", 4}, {"image", backend->baseUrl().toStdString() + "/a.png"}},
                                              Json{{"id", 9}, {"image", backend->baseUrl().toStdString() + "/b.png"}}});
        file = dir.filePath("menu board.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(4096, 'x'));
    }
    void cleanup()
    {
        backend.reset();
        f.reset();
    }

    void listing()
    {
        DisplayPicturesController c("40");
        runTask(c.getImagesList());
        QCOMPARE(c.pictures(), QStringList({backend->baseUrl() + "/a.png", backend->baseUrl() + "/b.png"}));
        // A reply of the wrong shape: an empty list, no message.
        backend->serve(listPath(), Json::array({1, 2}));
        backend->answerWith(listPath(), {});
        runTask(c.getImagesList());
        QVERIFY(c.pictures().isEmpty());
        QCOMPARE(f->dialogs->asked.size(), size_t(0));
    }

    void upload()
    {
        Get::put<FilePicker>(new ScriptedFilePicker({file}));
        DisplayPicturesController c("40");
        runTask(c.getImagesList());
        runTask(c.loadAssets());
        // The file as one part named "image" under its own name; then its record.
        const auto uploads = backend->requestsTo(uploadPath());
        QCOMPARE(uploads.size(), 1);
        QVERIFY(uploads.front().header("content-type").startsWith("multipart/form-data"));
        QVERIFY(uploads.front().body.contains("name=\"image\"; filename=\"menu board.png\""));
        QVERIFY(uploads.front().body.contains(QByteArray(4096, 'x')));
        const auto records = backend->requestsTo(recordPath());
        QCOMPARE(records.size(), 1);
        QCOMPARE(QString::fromStdString(records.front().json().dump()),
            QString(R"({"file_path":"uploads/menu board.png","customer_display_id":"40","user_id":"12","text":""})"));
        QCOMPARE(toasts(*f->dialogs), QStringList{"Upload successfully"});
        QVERIFY(f->dialogs->askedOf<LoadingDialogAsk>().size() == 1);
        QVERIFY(f->dialogs->asked.front().place.link->isCloseRequested());
        // The list loaded again after the record, and shows the new picture.
        QCOMPARE(c.pictures().size(), 3);
        QCOMPARE(c.pictures().last(), backend->baseUrl() + "/uploads/menu board.png");
    }

    void cancelledPickSendsNothing()
    {
        Get::put<FilePicker>(new ScriptedFilePicker({std::nullopt}));
        DisplayPicturesController c("40");
        runTask(c.loadAssets());
        QCOMPARE(backend->requestsTo(uploadPath()).size(), 0);
        QCOMPARE(f->dialogs->asked.size(), size_t(0));
    }

    void failedSteps_data()
    {
        QTest::addColumn<QString>("failing");  // "file", "no path", "record", "record refused"
        QTest::addColumn<int>("recordsSent");
        QTest::newRow("the file step fails") << "file" << 0;
        QTest::newRow("a file reply without a path") << "no path" << 0;
        QTest::newRow("the record step fails") << "record" << 1;
        QTest::newRow("the record is refused") << "record refused" << 1;
    }
    void failedSteps()
    {
        QFETCH(QString, failing);
        QFETCH(int, recordsSent);
        if (failing == "file") backend->fail(uploadPath(), FakeBackend::Failure::Html);
        if (failing == "no path") backend->answerWith(uploadPath(), [](const FakeBackend::Request &) { return FakeBackend::Reply{Json{{"url", "x"}}}; });
        if (failing == "record") backend->fail(recordPath(), FakeBackend::Failure::Html);
        if (failing == "record refused")
            backend->answerWith(recordPath(), [](const FakeBackend::Request &) { return FakeBackend::Reply{Json{{"status", false}}}; });
        Get::put<FilePicker>(new ScriptedFilePicker({file}));
        DisplayPicturesController c("40");
        runTask(c.loadAssets());
        QCOMPARE(backend->requestsTo(recordPath()).size(), recordsSent);
        QCOMPARE(toasts(*f->dialogs), QStringList{"Unable to upload images"});
        QCOMPARE(f->dialogs->askedOf<ToastAsk>().front().durationSeconds, 1);
        QVERIFY(f->dialogs->asked.front().place.link->isCloseRequested());
        QCOMPARE(backend->displayPictures().size(), 2);
    }

    void deleting_data()
    {
        QTest::addColumn<QString>("id");  // as the list sends it
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("by position") << "9" << true << "Delete successfully";
        QTest::newRow("an id as text") << "\"9\"" << false << "something went wrong";
        QTest::newRow("a fraction") << "9.5" << false << "something went wrong";
        QTest::newRow("a path") << "\"9/../../x\"" << false << "something went wrong";
    }
    void deleting()
    {
        QFETCH(QString, id);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        backend->serveDisplayPictures(12, {Json{{"id", 4}, {"image", "http://127.0.0.1/a.png"}},
                                              Json{{"id", Json::parse(id.toStdString())}, {"image", "http://127.0.0.1/b.png"}}});
        DisplayPicturesController c("40");
        runTask(c.getImagesList());
        // The list on the back-end changed since: the id at the position shown goes.
        backend->serveDisplayPictures(12, {Json{{"id", 9}, {"image", "http://127.0.0.1/b.png"}}, Json{{"id", 4}, {"image", "http://127.0.0.1/a.png"}}});
        backend->clearRequests();
        runTask(c.deleteAt(1));
        int deletes = 0;
        for (const auto &r : backend->requests()) deletes += r.method == "DELETE";
        QCOMPARE(deletes, sent ? 1 : 0);
        QCOMPARE(toasts(*f->dialogs), QStringList{message});
        if (sent) QCOMPARE(c.pictures(), QStringList{"http://127.0.0.1/a.png"});
    }

    void deleteRefused()
    {
        DisplayPicturesController c("40");
        runTask(c.getImagesList());
        backend->fail(FakeBackend::node("customer/deletecustomerdisplayim/4"), FakeBackend::Failure::Html);
        runTask(c.deleteAt(0));
        QCOMPARE(toasts(*f->dialogs), QStringList{"something went wrong"});
        QCOMPARE(backend->displayPictures().size(), 2);
    }

    void page_data() { addThemeRows(); }
    void page()
    {
        QFETCH(bool, dark);
        // Pictures of their own, served by the fake.
        QImage red(320, 200, QImage::Format_RGB32);
        red.fill(Qt::darkRed);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            red.save(&buffer, "PNG");
        }
        backend->serveRaw("/a.png", png, "image/png");
        backend->serveRaw("/b.png", png, "image/png");
        runTask(Pref::setPref("CUS_DIS_ID", "40"));
        DialogWindow w;
        w.setDark(dark);
        // From the add-ons page's picture button.
        spawn(w.nav()->pushNamed("/AddOnnFeatures"), QStringLiteral("test"));
        QTRY_VERIFY(visible(w, "addOns.row.7.pictures"));
        QVERIFY(w.tap("addOns.row.7.pictures"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/ImageUploadingScreen"));
        QTRY_VERIFY(visible(w, "displayPictures.picture.1"));
        QTRY_VERIFY(!w.find<QLabel>("displayPictures.picture.1")->pixmap().isNull());
        QVERIFY(visible(w, "displayPictures.add"));
        w.shoot(QString("display-pictures-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w.tap("displayPictures.delete.0"));
        QTRY_VERIFY(!visible(w, "displayPictures.picture.1"));
        QCOMPARE(backend->displayPictures().size(), 1);
    }
};

QTEST_MAIN(TestDisplayPictures)
#include "tst_display_pictures.moc"
