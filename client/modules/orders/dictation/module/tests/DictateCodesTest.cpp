/*
 * Pins the pure conversions of DictateCodes: status and priority codes to indexes and texts,
 * durations, indented template terms, and the macro command that opens work on a dictation. The
 * tests need no module or server; where rows are needed they are built in memory in a DataSet.
 * Captions are compared literally, with their ampersands, blanks and spelling.
 */
#include "DataSet.h"
#include "DictateCodes.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"
#include "FieldDefBuilders.h"
#include "MacroCommand.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DictateCodes;

TEST(DictateCodesTest, StatusCodesIndexesTextsAndWork)
{
    struct Case {
        QString code;
        int index;
        QString text;
        QString button;
        TWorkKind work;
    };
    // Index 4 stands for no known status. DF shows that the whole string has to match, not just
    // its first letter, and X has a caption of three blanks where an unknown code has none.
    const Case cases[] = {
        {"D", 0, "Dictation started", "Continue &dictate", TWorkKind::Dictate},
        {"F", 1, "Dictation completed", "Start &transcription", TWorkKind::Transcribe},
        {"T", 2, "Transcription started", "Continue &trancription", TWorkKind::Transcribe},
        {"X", 3, "Transcription completed", "   ", TWorkKind::Transcribe},
        {"", 4, "", "", TWorkKind::None},
        {"Q", 4, "", "", TWorkKind::None},
        {"DF", 4, "", "", TWorkKind::None},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(StatusIndex(test.code), test.index) << test.code.toStdString();
        EXPECT_EQ(StatusText(test.code), test.text) << test.code.toStdString();
        EXPECT_EQ(WorkButtonCaption(test.code), test.button) << test.code.toStdString();
        EXPECT_EQ(WorkKind(test.code), test.work) << test.code.toStdString();
        // The way back from index to code holds only for the four known statuses: Q and DF both
        // map to 4, which cannot give them back.
        if (test.index < 4) {
            EXPECT_EQ(StatusCode(test.index), test.code);
        }
    }
    // Indexes outside the table on either side give an empty string.
    EXPECT_EQ(StatusCode(4), QString());
    EXPECT_EQ(GroupCaption(-1), QString());
}

TEST(DictateCodesTest, PrioritiesTheirTextsAndPrintedValues)
{
    // The printed value runs against the index: Low is index 0 but prints as 3, High is index 2
    // and prints as 1.
    const std::tuple<int, QString, QString, QString> cases[] = {{0, "L", "Low", "3"},
                                                                {1, "M", "Normal", "2"},
                                                                {2, "H", "High", "1"}};
    for (const auto& [index, code, text, printed] : cases) {
        EXPECT_EQ(PriorityCode(index), code);
        EXPECT_EQ(PriorityText(code), text);
        EXPECT_EQ(PrintPriority(code), printed);
    }
    EXPECT_EQ(PriorityCode(3), QString());
    EXPECT_EQ(PriorityText(QStringLiteral("X")), QString());
    EXPECT_EQ(PrintPriority(QString()), QString());
}

TEST(DictateCodesTest, ListsShowOnlyMinutesAndSecondsWhereThePreviewShowsHours)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The short form drops the hour, so it reads
    // 02:05 just as 125 seconds do.
    const std::tuple<int, QString, QString> cases[] = {{0, "00:00", "00:00:00"},
                                                       {125, "02:05", "00:02:05"},
                                                       {3725, "02:05", "01:02:05"}};
    for (const auto& [seconds, shortText, longText] : cases) {
        EXPECT_EQ(DurationText(seconds), shortText);
        EXPECT_EQ(LongDurationText(seconds), longText);
    }
}

// Builds a term table from pairs of term row id and parent id, in the given order, because the
// order decides the levels. A parent of 0 means the top.
std::unique_ptr<DataSet> Terms(const QList<std::pair<int, int>>& rows)
{
    using namespace FieldDefBuilders;
    using namespace DictateFacade::Fields;
    auto terms = std::make_unique<DataSet>();
    for (const FieldDef& def : DictateFacade::TemplateTermFields())
        terms->AddFieldDef(def);
    for (const auto& [ttermId, parent] : rows) {
        terms->Append();
        terms->FieldByName(kTTermID).SetAsInteger(ttermId);
        terms->FieldByName(kParentTtermID).SetAsInteger(parent);
        // The term id differs from the row id, so the expected t101 proves that the name lookup
        // gets the term and not the row.
        terms->FieldByName(kTermID).SetAsInteger(100 + ttermId);
        terms->Post();
    }
    return terms;
}

TEST(DictateCodesTest, TermLinesIndentEachLevelByTwoBlanks)
{
    // 1 at the top, 2 and 3 under 1, 4 under 3; 9 names a parent beyond the table (top); 6 a
    // parent that comes later (level 0 then).
    auto terms = Terms({{1, 0}, {2, 1}, {3, 1}, {4, 3}, {9, 40}, {6, 8}, {8, 0}});
    const QStringList lines = TemplateTermLines(*terms, [](int termId) { return QStringLiteral("t%1").arg(termId); });
    // Row 4 lies under 3, which lies under 1, so it is at level 2 with four blanks. Row 6 counts
    // its parent 8 as level 0, though 8 comes later, and gets two blanks; row 9 finds no parent 40
    // at all and gets none.
    EXPECT_EQ(lines, QStringList({"t101", "  t102", "  t103", "    t104", "t109", "  t106", "t108"}));
}

TEST(DictateCodesTest, WorkCommandsOpenTheEditFrameToDictateAndTheViewToTranscribe)
{
    using namespace FieldDefBuilders;
    DataSet row;
    // The fields the command is built from; the test gives each a distinct value, so that a mix-up
    // of two ids shows.
    for (const FieldDef& def :
         {Integer("DataRowID"), Integer("PatientID"), Integer("JournalTypeID"), Integer("OwnedBy"), Moment("DataDate")})
        row.AddFieldDef(def);
    row.Append();
    row.FieldByName(QStringLiteral("DataRowID")).SetAsInteger(77);
    row.FieldByName(QStringLiteral("PatientID")).SetAsInteger(4711);
    row.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(3);
    row.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(9);
    row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    row.Post();

    // Without a kind of work there is no command, and the caller has to expect an empty string.
    EXPECT_TRUE(BuildWorkCommand(row, TWorkKind::None).isEmpty());
    struct Case {
        TWorkKind kind;
        TModuleCommand command;
        TViewState viewState;
        bool workFor;
    };
    for (const Case& test : {Case{TWorkKind::Dictate, TModuleCommand::mcEdit, TViewState::vsEdit, false},
                             Case{TWorkKind::Transcribe, TModuleCommand::mcView, TViewState::vsView, true}}) {
        TZVMacroCommand command;
        // The text is parsed back instead of compared, so the test does not depend on the order of
        // its parts.
        command.Parse(BuildWorkCommand(row, test.kind));
        EXPECT_EQ(command.Journal().PatientID(), 4711);
        EXPECT_EQ(command.Journal().JournalTypeID(), 3);
        EXPECT_EQ(command.Module().GetModuleID(), 12);
        EXPECT_EQ(command.Module().GetCommand(), test.command);
        EXPECT_EQ(command.Module().ParamCommand().ViewState(), test.viewState);
        EXPECT_EQ(command.Module().ParamCommand().DataRowID(), 77);
        // The number of the work kind doubles as the status index: the view feeds it to StatusCode
        // and stores the result. Reordering TWorkKind would therefore change which status gets
        // stored.
        EXPECT_EQ(command.Module().ParamCommand().ParamList().GetParam(QStringLiteral("UpdateStatus")),
                  QString::number(int(test.kind)));
        // The view compares this parameter with the text -1, so another spelling of true would
        // open it as an ordinary view.
        EXPECT_EQ(command.Module().ParamCommand().ParamList().GetParam(QStringLiteral("InMyWorkFlow")), QStringLiteral("-1"));
        // Only transcribing carries a work-for part, dated with the day of DataDate; its time of
        // 10:00 is dropped.
        EXPECT_EQ(command.Journal().WorkFor().Assigned(), test.workFor);
        if (test.workFor) {
            EXPECT_EQ(command.Journal().WorkFor().Date(), QDate(2026, 5, 4));
        }
    }
}

} // namespace
} // namespace qor
