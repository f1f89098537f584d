/*
 * Runs the validation host from the stored library to the dialog the user sees. A test stores a
 * library with its signature, installs a maker with a key through UseKey, and then validates bills
 * through a TEconomyDk, while ScriptedDialogs gives the prepared replies and records what was
 * shown. The temporary folder is redirected, so the tests can also see which files the host keeps
 * or removes. The last test passes answers straight to ShowValidationAnswer and needs neither
 * library nor database.
 */
#include "BillValidationResource.h"
#include "CasebookPrintoutResource.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientWorld.h"
#include "EconomyDk.h"
#include "EconomyDk_ValidationDll.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using L = TPatientArticleSet;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray BytesOfFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The key files hold hex digits as text, two per byte: "0aff" would give the two bytes 0a and ff.
// Trimming removes a line break at the end.
QByteArray KeyOfFile(const char* fileName)
{
    return QByteArray::fromHex(BytesOfFile(QString::fromLatin1(fileName)).trimmed());
}

// Anna's session with the temporary folder of its own; bills of speciality 80 with lines of
// article 101.
class EDkValidationHostTest : public test::EDkClientWorld {
protected:
    void SetUp() override
    {
        EDkClientWorld::SetUp();
        m_previousTemp = qgetenv("TMPDIR");
        // The host writes its temporary files below TMPDIR, so pointing it at m_temp lets
        // TemporaryLibraries find them and keeps files of other programs out of the lists.
        qputenv("TMPDIR", m_temp.path().toUtf8());
    }
    void TearDown() override
    {
        TEconomyDk::InstallValidationHostMaker(m_previousMaker);
        qputenv("TMPDIR", m_previousTemp);
        EDkClientWorld::TearDown();
    }

    void StoreLibrary(const QByteArray& library, const QByteArray& signature)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_validation_libraries (library, signature) VALUES (:library, "
                                      ":signature)"))
            .Bind(QStringLiteral("library"), library)
            .Bind(QStringLiteral("signature"), signature)
            .Exec();
    }
    // Returns nothing because ASSERT_FALSE needs a void function. A failed assertion leaves just
    // this function, and the calling test goes on.
    void StoreOurLibrary()
    {
        const BillValidationResource validation = BuiltBillValidationLibrary();
        ASSERT_FALSE(validation.library.isEmpty());
        StoreLibrary(validation.library, validation.signature);
    }
    void UseKey(const QByteArray& key)
    {
        // The key is captured by value, because the maker is called after this method has
        // returned.
        m_previousMaker = TEconomyDk::InstallValidationHostMaker(
            [key](const TEconomyDk& economy) { return std::make_unique<TValidationDll>(economy, key); });
    }
    // The library files left in the temporary folder.
    QStringList TemporaryLibraries() const
    {
        QStringList files;
        // Looks one folder level down, where the host puts its files. A folder that is left but
        // empty adds nothing to the list.
        for (const QString& folder : QDir(m_temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files += QDir(m_temp.filePath(folder)).entryList(QDir::Files);
        return files;
    }

    std::unique_ptr<TBillSet> Bill()
    {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        // Lines uses the same -1, which ties the lines to this bill; with different ids the
        // request would hold no articles.
        bill->Rows().FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(-1);
        bill->Set(TBillSet::InconvenienceCode, QStringLiteral("A"));
        bill->Set(TBillSet::SpecialityType, QStringLiteral("SPC"));
        bill->Set(TBillSet::SpecialityNr, QStringLiteral("80"));
        bill->Rows().Post();
        return bill;
    }
    // Lines of the bill: the main flags, one line each.
    std::unique_ptr<TPatientArticleSet> Lines(const QList<bool>& mainFlags)
    {
        auto set = Anna().NewPatientArticles();
        // Lines({true}) gives one main article, Lines({false}) one that is not main, and Lines({})
        // a bill without articles: the three situations the library is tested with.
        for (const bool main : mainFlags) {
            set->Rows().Append();
            set->Rows().FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(-1);
            set->Set(L::ArticleNr, 101);
            set->Set(L::ArticleGroup, QLatin1Char('1'));
            set->Set(L::InconvenienceCode, QStringLiteral("A"));
            set->Set(L::MainArticle, main);
            set->Set(L::DataDate, QDateTime(QDate(2024, 3, 5), QTime(14, 25)));
            set->Set(L::ArticleText, QStringLiteral("Visit"));
            set->Set(L::Quantity, 1.0);
            set->Rows().Post();
        }
        return set;
    }

    QTemporaryDir m_temp;
    QByteArray m_previousTemp;
    TEconomyDk::ValidationHostMaker m_previousMaker;
    test::ScriptedDialogs m_dialogs;
};

TEST_P(EDkValidationHostTest, OurLibraryAcceptsAValidBillSilentlyAndRefusesOrAsksWithItsMessages)
{
    StoreOurLibrary();
    UseKey(KeyOfFile(QOR_DEMO_PUBLIC_KEY));
    // One object serves the whole test, so the library loaded for the first bill is used again for
    // the later ones.
    TEconomyDk economy = Anna();
    ASSERT_TRUE(economy.ValidationAvailable());
    ASSERT_EQ(TemporaryLibraries().size(), 2) << "the library and its signature, kept while loaded";

    auto bill = Bill();
    // A bill with a main article is answered with sevNone, which must accept it without a dialog.
    EXPECT_TRUE(economy.ValidateBill(*bill, *Lines({true})));
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // The reply is queued first, because the dialog opens and is answered inside ValidateBill.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(economy.ValidateBill(*bill, *Lines({})));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
    EXPECT_EQ(m_dialogs.Calls().back().text, "The bill has no articles.");

    // A warning asks, No the default; only Yes saves.
    for (const ModalResult answer : {mrNo, mrYes}) {
        m_dialogs.AnswerMessage(answer);
        // The bill and its line are the same in both rounds, so the user's reply alone decides the
        // result.
        EXPECT_EQ(economy.ValidateBill(*bill, *Lines({false})), answer == mrYes);
        const test::DialogCall& asked = m_dialogs.Calls().back();
        EXPECT_EQ(asked.type, MsgDlgType::mtWarning);
        EXPECT_EQ(asked.buttons, mbYesNo);
        EXPECT_EQ(asked.defaultButton, unsigned(mbNo));
        // The library supplies the first sentence, and ShowValidationAnswer adds the blank line
        // and the question.
        EXPECT_EQ(asked.text, "The bill has no main article.\n\nDo you want to save despite this warning?");
    }
    // The three queued replies, mrOk, mrNo and mrYes, must all be used; one left over would mean
    // that an expected dialog never opened.
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_P(EDkValidationHostTest, AFailureOnTheWayIsShownAsCouldNotValidateAndRefuses)
{
    StoreOurLibrary();
    UseKey(KeyOfFile(QOR_DEMO_PUBLIC_KEY));
    TEconomyDk economy = Anna();
    // The library loads properly here, so the failure below must come from Validate and not from
    // the constructor.
    ASSERT_TRUE(economy.ValidationAvailable());
    auto rows = std::make_unique<DataSet>();
    // The bill has just its id. The request also needs fields such as the inconvenience code, so
    // building it throws before the library is called.
    rows->AddFieldDef({QStringLiteral("EDkBillID"), FieldType::Integer});
    TBillSet withoutFields(std::move(rows));
    withoutFields.Rows().Append();
    withoutFields.Rows().Post();
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(economy.ValidateBill(withoutFields, *Lines({true})));
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
    EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith(QLatin1StringView("Could not validate\n\n")))
        << m_dialogs.Calls().back().text.toStdString();
    // Something must follow the fixed beginning, so that the user also learns the reason.
    EXPECT_GT(m_dialogs.Calls().back().text.size(), QStringLiteral("Could not validate\n\n").size());
}

TEST_P(EDkValidationHostTest, ALibraryThatCannotBeHadIsReportedEachTimeAndLeavesNoFile)
{
    const BillValidationResource validation = BuiltBillValidationLibrary();
    // This library is properly signed, but as a printout, which shows that a valid signature alone
    // is not enough to load it for bill validation.
    const CasebookPrintoutResource printout = BuiltDemoCasebookPrintout();
    ASSERT_FALSE(printout.library.isEmpty());
    QByteArray tampered = validation.library;
    // Flips a single bit in the middle and keeps the size, so the stored signature no longer fits
    // the content.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x20);
    struct Case {
        const char* what;
        QByteArray library;
        QByteArray signature;
        QByteArray key;
        const char* message;
    };
    const QByteArray demoKey = KeyOfFile(QOR_DEMO_PUBLIC_KEY);
    // The cases stop the constructor at different steps: the first finds no row, "no export" loads
    // but lacks the function, and the others fail while loading, which is reported with one
    // message whatever the cause.
    const Case cases[] = {
        {"no library", {}, {}, demoKey, "Dll for validation of bill is missing"},
        {"no export", BytesOfFile(QOR_NO_VALIDATION_LIBRARY), BytesOfFile(QOR_NO_VALIDATION_LIBRARY ".sig"), demoKey,
         "Function 'Validate' not found in dll for validation of bill"},
        {"signed as a printout", printout.library, printout.signature, demoKey, "Could not load dll for validation of bill"},
        {"altered", tampered, validation.signature, demoKey, "Could not load dll for validation of bill"},
        {"signed by another key", validation.library, validation.signature, KeyOfFile(QOR_OTHER_PUBLIC_KEY),
         "Could not load dll for validation of bill"},
        {"no key pinned", validation.library, validation.signature, {}, "Could not load dll for validation of bill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty table, so "no library" finds no row and the others find
        // just their own.
        SqlQuery(Db(), QStringLiteral("DELETE FROM edk_validation_libraries")).Exec();
        if (!c.library.isEmpty())
            StoreLibrary(c.library, c.signature);
        UseKey(c.key);
        TEconomyDk economy = Anna();
        // The second attempt must report the same message again: a failed load may not turn into a
        // silent refusal or an acceptance.
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_dialogs.AnswerMessage(mrOk);
            EXPECT_FALSE(economy.ValidateBill(*Bill(), *Lines({true})));
            EXPECT_EQ(m_dialogs.Calls().back().text, QString::fromLatin1(c.message));
            EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        }
        // The economy object still exists here, so the files were removed by the failed
        // construction itself and not by the end of the session object.
        EXPECT_EQ(TemporaryLibraries(), QStringList());
    }
}

TEST_P(EDkValidationHostTest, TheServerHandsOutTheLibraryStoredLast)
{
    // With nothing stored the answer is an empty data set rather than an error; TValidationDll
    // turns that into its "missing" message.
    EXPECT_TRUE(Anna().GetValidationDll()->Rows().IsEmpty());
    // Plain words will do as content, since this test reads the bytes back and never loads them.
    StoreLibrary(QByteArrayLiteral("first"), QByteArrayLiteral("one"));
    StoreLibrary(QByteArrayLiteral("second"), QByteArrayLiteral("two"));
    auto answer = Anna().GetValidationDll();
    // Two libraries are stored, but one row comes back, and its library and signature must both
    // belong to the later one.
    ASSERT_EQ(answer->Rows().RecordCount(), 1);
    answer->Rows().First();
    EXPECT_EQ(answer->Rows().FieldByName(QStringLiteral("DLL")).AsBytes(), "second");
    EXPECT_EQ(answer->Rows().FieldByName(QStringLiteral("Signature")).AsBytes(), "two");
}

TEST(EDkValidationAnswerTest, EachSeverityIsShownAsItsKindAndOnlyAnErrorOrADeclinedWarningRefuses)
{
    struct Case {
        const char* answer;
        std::optional<ModalResult> reply; // none: nothing is shown
        MsgDlgType type;
        const char* shown;
        bool accepted;
    };
    // Each reply is the button pressed, and the first case has none because sevNone opens no
    // dialog, so its type and text are not compared. In the last case the unknown name turns the
    // answer into an error, and its message takes the place of "Odd".
    const Case cases[] = {
        {"<Result><Information>Fine</Information><Severity>sevNone</Severity></Result>", {}, MsgDlgType::mtError, "", true},
        {"<Result><Information>Note this</Information><Severity> SEVINFORMATION </Severity></Result>", mrOk,
         MsgDlgType::mtInformation, "Note this", true},
        {"<Result><Information>Too many</Information><Severity>sevWarning</Severity></Result>", mrNo, MsgDlgType::mtWarning,
         "Too many\n\nDo you want to save despite this warning?", false},
        {"<Result><Information>Wrong</Information><Severity>sevError</Severity></Result>", mrOk, MsgDlgType::mtError, "Wrong",
         false},
        {"<Result><Information>Odd</Information><Severity>sevFatal</Severity></Result>", mrOk, MsgDlgType::mtError,
         "'sevFatal' is not a Severity type string", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new object for each case starts the recorded calls at zero, so the count below belongs
        // to this answer alone.
        test::ScriptedDialogs dialogs;
        if (c.reply)
            dialogs.AnswerMessage(*c.reply);
        EXPECT_EQ(ShowValidationAnswer(QString::fromLatin1(c.answer)), c.accepted);
        ASSERT_EQ(dialogs.Calls().size(), c.reply ? 1u : 0u);
        if (c.reply) {
            EXPECT_EQ(dialogs.Calls().front().type, c.type);
            EXPECT_EQ(dialogs.Calls().front().text, QString::fromLatin1(c.shown));
        }
    }
    test::ScriptedDialogs dialogs;
    // The text is parsed before a dialog is chosen, so an unreadable answer throws with nothing
    // shown; telling the user is left to the caller.
    EXPECT_ANY_THROW(ShowValidationAnswer(QStringLiteral("not xml")));
    EXPECT_TRUE(dialogs.Calls().empty());
}

// Covers the tests of the fixture, once for each backend; the answer test above is a plain TEST
// and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, EDkValidationHostTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
