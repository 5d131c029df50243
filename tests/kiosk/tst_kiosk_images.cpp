// The kiosk pictures: records and audit rows from the picker, captions,
// deletes and refused writes on a real store; the page's cells for pictures
// that are missing, broken or not pictures at all; the file picker without
// a window. PNGs of the grid in both themes.
#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfKioskImageController.h"
#include "platform/FilePicker.h"
#include "platform/ui/Navigator.h"
#include "settings/SettingsFixture.h"
#include "store/LoggerModel.h"
#include "support/LogCapture.h"
#include "support/ScriptedFilePicker.h"
#include "support/StoreFaults.h"
#include "support/ui/DialogWindow.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Audit {
    QString action;
    QString method;
    Json raw;
};

QString theme(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }
}  // namespace

class TestKioskImages : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    ScriptedFilePicker *picker = nullptr;
    QTemporaryDir files;

    // The audit rows of the kiosk pictures, oldest first.
    QList<Audit> audits() const
    {
        QList<Audit> out;
        for (const LoggerModel &row : testBoxes(f->db).loggerModel->getAll()) {
            if (row.associatedArea != "SelfKioskImage") continue;
            const Json meta = Json::parse(row.metaData.value_or("{}").toStdString());
            out << Audit{row.action, QString::fromStdString(meta.value("method", "")), Json::parse(row.rawData.toStdString())};
        }
        return out;
    }
    QString picture(const QString &name, QSize size = {320, 200}) const
    {
        const QString path = files.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 80, 40));
        image.save(path);
        return path;
    }
    QString textFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = files.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }
    SelfKioskImage stored(const QString &path, std::optional<QString> label)
    {
        SelfKioskImage image{0, path, std::move(label)};
        testBoxes(f->db).selfKioskImages->put(image);
        return image;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>(Flavor::KIOSK);
        picker = new ScriptedFilePicker();
        Get::putReplaceable<FilePicker>(picker);
    }
    void cleanup() { f.reset(); }

    // The same file twice gives two records; each add and each caption change one audit row.
    void addAndCaption()
    {
        const QString path = picture("front.png");
        picker->answers = {path, path, std::nullopt};
        SelfKioskImageController c(f->db);
        QTRY_VERIFY(!c.loading());
        runTask(c.add());
        runTask(c.add());
        runTask(c.add());  // cancelled: nothing
        QTRY_VERIFY(!c.loading());
        QCOMPARE(int(c.images().size()), 2);
        for (const SelfKioskImage &i : c.images()) {
            QCOMPARE(i.imagePath, path);
            QCOMPARE(i.label, std::optional<QString>("Order here"));
        }
        QVERIFY(c.images()[0].id != c.images()[1].id);
        // The picture types are offered first, every file still selectable.
        QCOMPARE(picker->asked.size(), 3);
        QCOMPARE(picker->asked[0].title, QString("Self kiosk carosal"));
        QCOMPARE(picker->asked[0].nameFilters.size(), 2);
        QVERIFY(picker->asked[0].nameFilters[0].startsWith("Images ("));
        QVERIFY(picker->asked[0].nameFilters[0].contains("*.png"));
        QCOMPARE(picker->asked[0].nameFilters[1], QString("All files (*)"));

        const qint64 first = c.images()[0].id;
        QVERIFY(runTask(c.setCaption(first, "Burgers")));
        QVERIFY(runTask(c.setCaption(first, "")));
        QCOMPARE(testBoxes(f->db).selfKioskImages->get(first)->label, std::optional<QString>(""));
        QCOMPARE(testBoxes(f->db).selfKioskImages->get(first)->shownLabel(), QString());
        runTask(c.remove(c.images()[1].id));
        QTRY_COMPARE(int(c.images().size()), 1);

        QTRY_COMPARE(audits().size(), 4);
        QTest::qWait(20);  // a late row would be there by now
        const QList<Audit> rows = audits();
        QCOMPARE(rows.size(), 4);  // none for the delete
        QCOMPARE(rows[0].action, QString("Insert"));
        QCOMPARE(rows[0].method, QString("insertSelfKioskImage"));
        QCOMPARE(rows[0].raw, (Json{{"id", first}, {"imagePath", path.toStdString()}, {"label", "Order here"}}));
        QCOMPARE(rows[1].method, QString("insertSelfKioskImage"));
        QCOMPARE(rows[2].action, QString("Update"));
        QCOMPARE(rows[2].method, QString("updateSelfKiosk"));
        QCOMPARE(rows[2].raw.value("label", ""), std::string("Burgers"));
        QCOMPARE(rows[3].raw.value("label", "-"), std::string(""));
    }

    // A refused write stores neither the record nor its audit row.
    void refusedWriteLeavesNoAuditRow()
    {
        picker->answers = {picture("a.png")};
        QVERIFY(refuseWrites(f->env, {"SelfKioskImage"}));
        SelfKioskImageController c(f->db);
        LogCapture log;
        runTask(c.add());
        QTRY_VERIFY(!c.loading());
        QVERIFY(c.images().empty());
        QVERIFY(log.contains("The kiosk picture was not stored"));
        QTest::qWait(20);
        QVERIFY(audits().isEmpty());
    }

    // A caption for a record deleted meanwhile stores nothing.
    void captionOfAGoneRecord()
    {
        const SelfKioskImage image = stored(picture("a.png"), std::nullopt);
        SelfKioskImageController c(f->db);
        QTRY_COMPARE(int(c.images().size()), 1);
        testBoxes(f->db).selfKioskImages->remove(image.id);
        LogCapture log;
        QVERIFY(!runTask(c.setCaption(image.id, "Late")));
        QVERIFY(testBoxes(f->db).selfKioskImages->getAll().empty());
        QVERIFY(log.contains("caption was not stored"));
    }

    // A damaged stored row is left out with a line in the log; the others show and nothing is written.
    void damagedRow()
    {
        const SelfKioskImage kept = stored(picture("a.png"), QString("Kept"));
        const SelfKioskImage damaged = stored(picture("b.png"), QString("Damaged"));
        QVERIFY(damageRow(f->env, "SelfKioskImage", damaged.id));
        LogCapture log;
        DialogWindow w;
        spawn(w.nav()->pushNamed(KioskTexts::imageUploadRoute), QStringLiteral("test"));
        QTRY_VERIFY(w.find<QWidget>(QString("kioskImages.%1.caption").arg(kept.id)));
        QVERIFY(!w.find<QWidget>(QString("kioskImages.%1.caption").arg(damaged.id)));
        QVERIFY2(log.contains("damaged"), qPrintable(log.dump()));
        QTest::qWait(20);
        QVERIFY(audits().isEmpty());
    }

    void noPickerRegistered()
    {
        Get::remove<FilePicker>();
        QVERIFY(!FilePicker::isRegistered());
        LogCapture log;
        QCOMPARE(runTask(FilePicker::current().openFile("Logo", {})), std::nullopt);
        QCOMPARE(runTask(FilePicker::current().openFile("Logo", {})), std::nullopt);
        QVERIFY(log.count("No file picker") <= 1);
        SelfKioskImageController c(f->db);
        runTask(c.add());
        QTRY_VERIFY(!c.loading());
        QVERIFY(c.images().empty());
    }

    // Every cell keeps its caption and delete, whatever its file holds.
    void grid_data() { addThemeRows(); }
    void grid()
    {
        QFETCH(bool, dark);
        const SelfKioskImage good = stored(picture("good.png"), QString("Fresh <b>burgers</b>"));
        const SelfKioskImage tall = stored(picture("tall.png", {60, 400}), std::nullopt);
        const SelfKioskImage missing = stored(files.filePath("gone.png"), QString("Gone"));
        const SelfKioskImage notPicture = stored(textFile("notes.png", "not a picture at all"), QString("Notes"));
        const SelfKioskImage folder = stored(files.path(), QString("Folder"));
        const SelfKioskImage huge = stored(textFile("huge.png", QByteArray::fromHex("89504E470D0A1A0A0000000D49484452") +
                                                                QByteArray::fromHex("0000FFFF0000FFFF0806000000") + QByteArray(64, '\0')),
            QString("Huge"));
        LogCapture log;
        DialogWindow w;
        w.setDark(dark);
        spawn(w.nav()->pushNamed(KioskTexts::imageUploadRoute), QStringLiteral("test"));
        QTRY_VERIFY(w.find<QWidget>(QString("kioskImages.%1.caption").arg(huge.id)));
        for (const SelfKioskImage &i : {good, tall, missing, notPicture, folder, huge}) {
            auto *caption = w.find<QLineEdit>(QString("kioskImages.%1.caption").arg(i.id));
            QVERIFY(caption && caption->isVisible());
            QCOMPARE(caption->text(), i.shownLabel());
            QVERIFY(w.find<QWidget>(QString("kioskImages.%1.delete").arg(i.id))->isVisible());
            auto *shown = w.find<QLabel>(QString("kioskImages.%1.picture").arg(i.id));
            const bool readable = i.id == good.id || i.id == tall.id;
            QCOMPARE(!shown->pixmap().isNull(), readable);
            // Scaled to cover the cell, then cropped to it.
            if (readable) QCOMPARE(shown->pixmap().size(), QSize(200, 140));
        }
        for (const char *name : {"gone.png", "notes.png", "huge.png"}) QVERIFY2(log.contains(name), qPrintable(log.dump()));
        QVERIFY(log.contains("Kiosk picture missing"));
        w.shoot("kiosk-images-" + theme(dark));

        // A caption typed in the field is stored at every change, the grid left as it is.
        auto *caption = w.find<QLineEdit>(QString("kioskImages.%1.caption").arg(missing.id));
        caption->setFocus();
        QTest::keyClicks(caption, "!");
        QTRY_COMPARE(testBoxes(f->db).selfKioskImages->get(missing.id)->label, std::optional<QString>("Gone!"));
        QCOMPARE(w.find<QLineEdit>(QString("kioskImages.%1.caption").arg(missing.id)), caption);
        // The delete reads the list again; the plus adds what the picker chose.
        QVERIFY(w.tap(QString("kioskImages.%1.delete").arg(folder.id)));
        QTRY_VERIFY(!w.find<QWidget>(QString("kioskImages.%1.caption").arg(folder.id)));
        picker->answers = {picture("added.png")};
        QVERIFY(w.tap("kioskImages.add"));
        QTRY_COMPARE(int(testBoxes(f->db).selfKioskImages->count()), 6);
        const qint64 added = testBoxes(f->db).selfKioskImages->getAll().back().id;
        QTRY_VERIFY(w.find<QLineEdit>(QString("kioskImages.%1.caption").arg(added)));
        QCOMPARE(w.find<QLineEdit>(QString("kioskImages.%1.caption").arg(added))->text(), QString("Order here"));
        // Captions are plain text in a line field.
        QCOMPARE(w.find<QLineEdit>(QString("kioskImages.%1.caption").arg(good.id))->text(), QString("Fresh <b>burgers</b>"));
    }
};

QTEST_MAIN(TestKioskImages)
#include "tst_kiosk_images.moc"
