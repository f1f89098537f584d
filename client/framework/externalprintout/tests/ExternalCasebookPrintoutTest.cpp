#include "ExternalCasebookPrintout.h"

#include "ExternalPrintoutFacade.h"
#include "ExternalPrintoutWorld.h"
#include "FakeFrameDataServices.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "SignedProgramFile.h"
#include "SqlQuery.h"
#include "ZVModuleFrame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = ExternalPrintoutFacade;

// A file that cannot be opened gives empty bytes, so a recording that was never written reads as
// no lines.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The key file holds hex text; the line end is trimmed before decoding.
QByteArray DemoPublicKey()
{
    return QByteArray::fromHex(FileBytes(QStringLiteral(QOR_DEMO_PUBLIC_KEY)).trimmed());
}

// A chooser that records how often it was asked.
struct CaseBookDialog {
    // Read when the chooser is called, so a test can change it between two calls.
    int answer = 3;
    int asked = 0;
    TChooseCaseBook Chooser()
    {
        // Captures this, so the dialog object must outlive the choosers it hands out.
        return [this] {
            ++asked;
            return answer;
        };
    }
};

TPrintoutRow Pupil(const char* id, bool checked = false)
{
    return {checked, false, QString::fromLatin1(id)};
}
// A row without a pupil id: a note or contact row, or a group row when group is set.
TPrintoutRow Other(bool checked = false, bool group = false)
{
    return {checked, group, QString()};
}

// Each case gives the rows with the focused index, the dialog's answer, the expected id list and
// how often the dialog may be asked. A count of 0 proves that the user is not bothered when no
// pupil can be printed; the count of 1 with two checked pupils proves that the dialog is not
// repeated per pupil.
TEST(SelectListPupils, PrintsTheCheckedPupilsOrElseTheFocusedOneAskingForTheCaseBookOnce)
{
    struct Case {
        const char* name;
        TPrintoutRows rows;
        int answer;
        std::optional<QString> pupilIds; // nullopt: nothing printed
        int asked;
    };
    // In the case of three checked rows the focus is on 1400, which is unchecked and so left out,
    // and the checked note adds no empty id between 1203 and 1377.
    const Case cases[] = {
        {"the focused pupil", {{Other(), Pupil("1203")}, 1}, 3, QStringLiteral(",1203,"), 1},
        {"a focused group row", {{Other(false, true), Pupil("1203")}, 0}, 3, std::nullopt, 0},
        {"a focused note row", {{Other(), Pupil("1203")}, 0}, 3, std::nullopt, 0},
        {"no row focused", {{Pupil("1203")}, -1}, 3, std::nullopt, 0},
        {"the dialog cancelled", {{Pupil("1203")}, 0}, -1, std::nullopt, 1},
        {"casebook 0", {{Pupil("1203")}, 0}, 0, std::nullopt, 1},
        {"three checked, the second a note",
         {{Pupil("1203", true), Other(true), Pupil("1377", true), Pupil("1400")}, 3},
         3,
         QStringLiteral(",1203,1377,"),
         1},
        {"checked rows while none is focused", {{Pupil("1203", true), Pupil("1377", true)}, -1}, 3, std::nullopt, 0},
        {"checked rows, dialog cancelled", {{Pupil("1203", true), Pupil("1377", true)}, 0}, -1, std::nullopt, 1},
        {"only a checked contact row", {{Other(true), Pupil("1377")}, 1}, 3, std::nullopt, 0},
    };
    for (const Case& test : cases) {
        CaseBookDialog dialog{test.answer};
        const std::optional<TPrintoutSelection> selection = SelectListPupils(test.rows, dialog.Chooser());
        // An assertion, because the comparison below dereferences the expected ids whenever there
        // is a selection.
        ASSERT_EQ(selection.has_value(), test.pupilIds.has_value()) << test.name;
        if (selection) {
            EXPECT_EQ(selection->PupilIds, *test.pupilIds) << test.name;
            EXPECT_EQ(selection->CaseBook, test.answer) << test.name;
        }
        EXPECT_EQ(dialog.asked, test.asked) << test.name;
    }
}

// Runs the same patient twice: answer 3 gives the id framed by commas, answer -1 gives no
// selection.
TEST(SelectOpenPupil, PrintsTheOpenPatientInTheChosenCaseBook)
{
    CaseBookDialog dialog{3};
    const std::optional<TPrintoutSelection> selection = SelectOpenPupil(2, dialog.Chooser());
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->PupilIds, QStringLiteral(",2,"));
    dialog.answer = -1;
    EXPECT_FALSE(SelectOpenPupil(2, dialog.Chooser()));
}

TEST(PrintoutSections, AreThirtyNumberedElements)
{
    // Both ends and the count are checked, which together catch a wrong start, a wrong end and a
    // missing element.
    const QString sections = PrintoutSections();
    EXPECT_TRUE(sections.startsWith(QStringLiteral("<i>1</i><i>2</i>")));
    EXPECT_TRUE(sections.endsWith(QStringLiteral("<i>29</i><i>30</i>")));
    EXPECT_EQ(sections.count(QStringLiteral("<i>")), 30);
}

// The printout server with the demo printout installed; a frame and a session of the nurse.
class ExternalCasebookPrintoutTest : public test::ExternalPrintoutWorld {
protected:
    void SetUp() override
    {
        // The base class may skip the test, but its return does not leave this function, hence the
        // check before the session is filled from its data.
        ExternalPrintoutWorld::SetUp();
        if (IsSkipped())
            return;
        m_session.serverName = m_nurse.serverName;
        m_session.ticket = m_nurse.ticket;
        m_session.unitId = m_norrby;
        ASSERT_TRUE(m_folder.isValid());
    }

    // Replaces the installed printouts by the library at fileName, signed as built.
    void Install(int typeOfPrintout, const QString& fileName, std::optional<QByteArray> signature = std::nullopt)
    {
        // Clears all types, not just the given one, so that exactly one printout is installed
        // afterwards.
        SqlQuery(Db(), QStringLiteral("DELETE FROM external_printouts")).Exec();
        Add(typeOfPrintout, fileName, std::move(signature));
    }
    // Adds without deleting, which lets a test install several of one type. Without a signature
    // argument the ".sig" file beside the library is used; an empty QByteArray counts as given and
    // is stored as an empty signature.
    void Add(int typeOfPrintout, const QString& fileName, std::optional<QByteArray> signature = std::nullopt)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO external_printouts (type_of_printout, library, signature) "
                                      "VALUES (:type, :library, :signature)"))
            .Bind(QStringLiteral("type"), typeOfPrintout)
            .Bind(QStringLiteral("library"), FileBytes(fileName))
            .Bind(QStringLiteral("signature"), signature.value_or(FileBytes(fileName + QStringLiteral(".sig"))))
            .Exec();
    }

    // Prints with a fixed selection in place of the dialogs. The callback counts its calls and
    // notes whether the frame was idle at that moment, since a busy frame must not stay behind a
    // dialog.
    bool Print(const TExternalPrintoutKind& kind, const std::optional<TPrintoutSelection>& selection,
               std::unique_ptr<TSignedProgramFile>& heldFile)
    {
        TExternalCasebookPrintout printout(m_frame, m_session, DemoPublicKey());
        return printout.Print(
            kind,
            [&] {
                ++m_selections;
                m_idleWhileSelecting = m_frame.IsIdle();
                return selection;
            },
            heldFile);
    }

    // Drops empty lines, so the empty eighth text does not show up here and has to be checked by
    // counting line ends.
    QStringList Recorded() const
    {
        return QString::fromUtf8(FileBytes(RecordFile())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString RecordFile() const { return m_folder.filePath(QStringLiteral("run.txt")); }

    // The message is the frame's own text, which the tests expect back unchanged in the dialog.
    const TExternalPrintoutKind kSchool{facade::kSchoolCasebook,
                                        QStringLiteral("No school casebook is installed (or more than one is installed).")};
    const TPrintoutSelection kTwoPupils{QStringLiteral(",1203,1377,"), 3};

    test::FakeFrameDataServices m_session;
    TZVModuleFrame m_frame;
    QTemporaryDir m_folder;
    test::ScriptedDialogs m_dialogs;
    int m_selections = 0;
    bool m_idleWhileSelecting = false;
};

// Follows one successful print and then the life of the held file: kept after the call, replaced
// by the next print, deleted with its holder.
TEST_P(ExternalCasebookPrintoutTest, RunGetsTheEightTextsAndTheLibraryFileStaysWithTheFrame)
{
    Install(facade::kSchoolCasebook, QStringLiteral(QOR_RECORDING_PRINTOUT));
    // Set before printing because the recording library reads the variable during "Run" and writes
    // nothing without it.
    const test::ScopedEnv record("QOR_RECORDED_PRINTOUT", RecordFile().toLocal8Bit());
    std::unique_ptr<TSignedProgramFile> held;
    ASSERT_TRUE(Print(kSchool, kTwoPupils, held));

    // Seven of the eight texts in call order; the casebook id 3 and the unit id arrive as decimal
    // text.
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral(",1203,1377,"), m_nurse.ticket, m_nurse.serverName, QStringLiteral("3"),
                                       QString::number(m_norrby), QStringLiteral("Printed casebook"), PrintoutSections()}));
    // The eighth text is empty, not a null pointer: its line is empty rather than "<null>".
    EXPECT_EQ(QString::fromUtf8(FileBytes(RecordFile())).count(QLatin1Char('\n')), 8);
    // A successful print shows no message, and the frame is idle both during the selection and
    // afterwards.
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_TRUE(m_idleWhileSelecting);
    EXPECT_TRUE(m_frame.IsIdle());

    ASSERT_TRUE(held);
    const QString fileName = held->FileName();
    EXPECT_TRUE(fileName.endsWith(QStringLiteral(".so")));
    EXPECT_TRUE(QFile::exists(fileName));
    // The next printout frees the kept file first.
    ASSERT_TRUE(Print(kSchool, kTwoPupils, held));
    EXPECT_FALSE(QFile::exists(fileName));
    const QString second = held->FileName();
    // Dropping the holder deletes the library's file, and no signature file remains beside it.
    held.reset();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(QFile::exists(second + QStringLiteral(".sig")));
}

TEST_P(ExternalCasebookPrintoutTest, NoneOrTwoOfTheFramesTypeGiveTheNotInstalledMessageAndNoSelection)
{
    // Type 1 only, then two of type 0.
    Install(facade::kChildCareCasebook, QStringLiteral(QOR_RECORDING_PRINTOUT));
    // Round 0 finds no printout of the school type, only the one of the other type. The two added
    // at its end make round 1 find two, which must give the same message as none.
    for (int round = 0; round < 2; ++round) {
        m_dialogs.AnswerMessage(mrOk);
        std::unique_ptr<TSignedProgramFile> held;
        EXPECT_FALSE(Print(kSchool, kTwoPupils, held));
        Add(facade::kSchoolCasebook, QStringLiteral(QOR_RECORDING_PRINTOUT));
        Add(facade::kSchoolCasebook, QStringLiteral(QOR_RECORDING_PRINTOUT));
    }
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    for (const test::DialogCall& call : m_dialogs.Calls()) {
        EXPECT_EQ(call.text, kSchool.NotInstalledMessage);
        EXPECT_EQ(call.type, MsgDlgType::mtConfirmation);
        EXPECT_EQ(call.buttons, MsgDlgButtons(mbOK));
    }
    // The selection comes after loading, so the user is never asked for pupils when no single
    // printout is installed.
    EXPECT_EQ(m_selections, 0);
    EXPECT_TRUE(m_frame.IsIdle());
}

// Both signatures must fail: an empty one, and one that is genuine but made for a different
// library.
TEST_P(ExternalCasebookPrintoutTest, ALibraryThatDoesNotVerifyIsNotLoadedAndItsFileIsDeleted)
{
    const QString library = QStringLiteral(QOR_RECORDING_PRINTOUT);
    const test::ScopedEnv record("QOR_RECORDED_PRINTOUT", RecordFile().toLocal8Bit());
    const std::pair<const char*, QByteArray> signatures[] = {
        {"no signature", QByteArray()},
        {"another library's signature", FileBytes(QStringLiteral(QOR_DEMO_PRINTOUT) + QStringLiteral(".sig"))},
    };
    for (const auto& [name, signature] : signatures) {
        Install(facade::kSchoolCasebook, library, signature);
        m_dialogs.AnswerMessage(mrOk);
        std::unique_ptr<TSignedProgramFile> held;
        EXPECT_FALSE(Print(kSchool, kTwoPupils, held)) << name;
        // The holder exists even after the failure; only its files are gone, the library as well
        // as the signature.
        ASSERT_TRUE(held) << name;
        EXPECT_FALSE(QFile::exists(held->FileName())) << name;
        EXPECT_FALSE(QFile::exists(held->SignatureFileName())) << name;
    }
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.startsWith(QStringLiteral("The casebook printout could not be started")));
    EXPECT_EQ(m_selections, 0);
    // "Run" would have created this file, as the variable naming it is set.
    EXPECT_FALSE(QFile::exists(RecordFile()));
    EXPECT_TRUE(m_frame.IsIdle());
}

// The first print has a selection but a library without "Run", the second has "Run" but no
// selection. Both reach the selection, which gives the count of 2, and neither shows a message.
TEST_P(ExternalCasebookPrintoutTest, WithoutARunExportOrACaseBookTheSelectionTakesPlaceAndNothingRuns)
{
    const test::ScopedEnv record("QOR_RECORDED_PRINTOUT", RecordFile().toLocal8Bit());
    std::unique_ptr<TSignedProgramFile> held;
    Install(facade::kSchoolCasebook, QStringLiteral(QOR_LIBRARY_WITHOUT_RUN));
    EXPECT_FALSE(Print(kSchool, kTwoPupils, held));
    Install(facade::kSchoolCasebook, QStringLiteral(QOR_RECORDING_PRINTOUT));
    EXPECT_FALSE(Print(kSchool, std::nullopt, held));
    EXPECT_EQ(m_selections, 2);
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_FALSE(QFile::exists(RecordFile()));
}

// Uses the printout installed with the demo data, so Install is not called. QOR_HOME moves the
// output into the temporary folder.
TEST_P(ExternalCasebookPrintoutTest, TheDemoPrintoutWritesItsCoverSheetIntoTheUsersExportFolder)
{
    const test::ScopedEnv home("QOR_HOME", m_folder.path().toLocal8Bit());
    std::unique_ptr<TSignedProgramFile> held; // the demo data installed the demo printout
    ASSERT_TRUE(Print(kSchool, kTwoPupils, held));
    // The name carries casebook 3 and 1203, the first of the two pupils; the leading "%PDF" marks
    // a PDF file.
    const QByteArray pdf = FileBytes(m_folder.filePath(QStringLiteral("Kavlen/Qor/Export/casebook-3-1203.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
}

// Gives the parameterised fixture its one backend; without an instantiation its TEST_P tests would
// not run.
INSTANTIATE_TEST_SUITE_P(Backends, ExternalCasebookPrintoutTest, ::testing::Values(test::TestBackend::SQLite),
                         test::BackendParamName);

} // namespace
} // namespace qor
