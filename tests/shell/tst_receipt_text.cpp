#include "print/ReceiptText.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"
#include "shell/PrintCodePage.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}
}  // namespace

class TestReceiptText : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static void setIfGiven(const char *key, const QString &value)
    {
        if (!value.isNull()) runTask(Pref::setPref(QString::fromLatin1(key), value));
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void cutCommand_data()
    {
        QTest::addColumn<QString>("kind");         // null: not set
        QTest::addColumn<QString>("alternative");  // null: not set
        QTest::addColumn<QByteArray>("expected");
        const QByteArray fullCut = bytes({27, 100, 2, 10, 10, 10, 10, 10, 29, 86, 48});
        QTest::newRow("no setting") << QString() << QString() << fullCut;
        QTest::newRow("empty") << "" << QString() << fullCut;
        QTest::newRow("FULL") << "FULL" << QString() << fullCut;
        QTest::newRow("PARTIAL") << "PARTIAL" << QString() << bytes({27, 100, 2, 10, 10, 10, 10, 10, 29, 86, 49});
        QTest::newRow("1") << "1" << QString() << bytes({27, 100, 2, 28, 46, 27, 109});
        QTest::newRow("RAW") << "RAW" << QString() << bytes({27, 100, 2, 28, 46, 27, 109});
        QTest::newRow("OTHER") << "OTHER" << "27,105" << bytes({27, 100, 2, 28, 46, 27, 105});
        QTest::newRow("OTHER, blanks and 0/255") << "OTHER" << " 0, 29 ,255" << bytes({27, 100, 2, 28, 46, 0, 29, 255});
        QTest::newRow("OTHER, bad entries left out")
            << "OTHER" << "27,x,300,-1,,1.5,105" << bytes({27, 100, 2, 28, 46, 27, 105});
        QTest::newRow("OTHER, nothing set") << "OTHER" << QString() << bytes({27, 100, 2, 28, 46});
        QTest::newRow("STAR") << "STAR" << QString() << bytes({27, 100, 0});
        QTest::newRow("lower-case full is not FULL") << "full" << QString() << bytes({27, 100, 2});
        QTest::newRow("unknown") << "CUT" << QString() << bytes({27, 100, 2});
    }
    void cutCommand()
    {
        QFETCH(QString, kind);
        QFETCH(QString, alternative);
        QFETCH(QByteArray, expected);
        setIfGiven("PAPER_CUT_COMMAND", kind);
        setIfGiven("AlternativeCutCommand", alternative);
        QCOMPARE(utils::cutCommand(), expected);
    }

    void printFomat_data()
    {
        QTest::addColumn<QString>("format");  // null: not set
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no setting") << QString() << "Flat White" << "Flat White";
        QTest::newRow("NONE") << "NONE" << "Flat White" << "Flat White";
        QTest::newRow("ALL_CAPS") << "ALL_CAPS" << "Flat White" << "FLAT WHITE";
        QTest::newRow("ALL_CAPS, accents") << "ALL_CAPS" << "crème brûlée" << "CRÈME BRÛLÉE";
        QTest::newRow("CAMEL_CASE") << "CAMEL_CASE" << "chicken burger large" << "chickenBurgerLarge";
        QTest::newRow("CAMEL_CASE, rest lowered") << "CAMEL_CASE" << "FLAT WHITE" << "flatWhite";
        QTest::newRow("CAMEL_CASE, separator runs and ends")
            << "CAMEL_CASE" << "_hot--DOG (large)!" << "hotDogLarge";
        QTest::newRow("CAMEL_CASE, every separator")
            << "CAMEL_CASE" << "a_b\"c!d@e#f<g>h?i:j`k~l;m[n]o\\p|q=r+s)t(u*v&w^x%y-z\tend"
            << "aBCDEFGHIJKLMNOPQRSTUVWXYZEnd";
        QTest::newRow("CAMEL_CASE, other marks are kept") << "CAMEL_CASE" << "coke 1.5l, $2/can" << "coke1.5l,$2/can";
        QTest::newRow("CAMEL_CASE, blank") << "CAMEL_CASE" << "   " << "";
        QTest::newRow("CAMEL_CASE, only separators") << "CAMEL_CASE" << "--" << "";
        QTest::newRow("unknown format") << "Title" << "Flat White" << "Flat White";
        QTest::newRow("lower-case name is unknown") << "all_caps" << "Flat White" << "Flat White";
    }
    void printFomat()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setIfGiven("PRINT_LETTER_FORMAT", format);
        QCOMPARE(Utils::printFomat(text), expected);
    }

    void firstCharacterUpper_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words") << "fish and chips" << "Fish And Chips ";
        QTest::newRow("rest unchanged") << "mIXED cASE" << "MIXED CASE ";
        QTest::newRow("two blanks kept") << "fish  chips" << "Fish  Chips ";
        QTest::newRow("leading blank") << " fish" << " Fish ";
        QTest::newRow("trailing blank") << "fish " << "Fish  ";
        QTest::newRow("accented") << "éclair" << "Éclair ";
        QTest::newRow("empty") << "" << " ";
    }
    void firstCharacterUpper()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Utils::firstCharacterUpper(text), expected);
    }

    void filterString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hyphen") << "Coca-Cola 1.5L" << "CocaCola 1.5L";
        QTest::newRow("slash and white space kept") << "1/2 pint\tx\ny" << "1/2 pint\tx\ny";
        QTest::newRow("non-ASCII letters removed") << "Café Crème" << "Caf Crme";
        QTest::newRow("marks removed") << "€5 (hot)! #1, 'x'" << "5 hot 1 x";
        QTest::newRow("absent") << QString() << "";
    }
    void filterString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(utils::filterString(text), expected);
    }

    void printOptionsReadAtEveryCall()
    {
        QCOMPARE(utils::itemMultiplierCharachter(), QStringLiteral("X"));
        QCOMPARE(UiUtil::containsChineese(), false);
        runTask(Pref::setPref(QStringLiteral("ITEM_COUNT_CHARACHTER"), QStringLiteral("*")));
        runTask(Pref::setPrefBool(QStringLiteral("CONTAINS_CHINEESE"), true));
        QCOMPARE(utils::itemMultiplierCharachter(), QStringLiteral("*"));
        QCOMPARE(UiUtil::containsChineese(), true);
    }
};

QTEST_GUILESS_MAIN(TestReceiptText)
#include "tst_receipt_text.moc"
