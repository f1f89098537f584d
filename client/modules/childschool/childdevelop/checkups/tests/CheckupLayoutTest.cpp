/*
 * Checks the static check-up layout that pages, settings and documents are built from. The tests
 * look up examinations by type and compare their keys, row counts, groups, positions and control
 * names with literal tables. A changed row order or name shows up here first, before it shifts
 * stored default lists or breaks lookups by control name.
 */
#include "CheckupLayout.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(CheckupLayoutTest, EachAgeHasItsRowsDefaultEntriesAndKey)
{
    // entries is one less than rows in each case, because the R/U row takes no default. Type 4,
    // for instance, has 6 rows and 5 entries.
    const struct {
        int examType;
        const char* name;
        const char* key;
        int rows;
        int entries;
    } cases[] = {
        {1, "4 veckor", "FourWeekValues", 9, 8},        {2, "6-8 veckor", "SixEightWeekValues", 10, 9},
        {3, "6 månader", "SixMonthWeekValues", 11, 10}, {4, "8 månader", "EightMonthValues", 6, 5},
        {5, "10 månader", "TenMonthValues", 11, 10},    {6, "18 månader", "EighteenMonthValues", 14, 13},
        {7, "2,5-3 år", "TwoThreeYearValues", 13, 12},  {8, "4 år", "FourYearValues", 14, 13},
        {9, "5-6 år", "FiveSixYearValues", 16, 15},
    };
    int allRows = 0;
    for (const auto& c : cases) {
        const TCheckupExam* exam = FindCheckupExam(c.examType);
        ASSERT_NE(exam, nullptr) << c.examType;
        EXPECT_EQ(exam->examType, c.examType);
        EXPECT_EQ(exam->name, QString::fromUtf8(c.name));
        EXPECT_EQ(exam->settingsKey, QString::fromUtf8(c.key));
        EXPECT_EQ(exam->rows.size(), c.rows) << c.name;
        EXPECT_EQ(exam->DefaultRows().size(), c.entries) << c.name;
        allRows += int(exam->rows.size());
    }
    // The sum 9+10+11+6+11+14+13+14+16, a second check on the row counts in the table.
    EXPECT_EQ(allRows, 104);
}

TEST(CheckupLayoutTest, TypesOutsideOneToNineHaveNoCheckup)
{
    for (const int examType : {0, 10, -1})
        EXPECT_EQ(FindCheckupExam(examType), nullptr) << examType;
}

TEST(CheckupLayoutTest, EveryPageEndsWithTheScreeningRowsAndRu)
{
    using enum ChildDevelop::CheckupGroup;
    const QList<ChildDevelop::CheckupGroup> tail{Language, Audio, Audio, Vision, Vision, RU};
    const QStringList captions{"Språk", "Höger", "Vänster", "Höger", "Vänster", "R/U"};
    const QList<int> positions{0, 0, 1, 0, 1, 0};
    for (const TCheckupExam& exam : CheckupExams()) {
        QList<ChildDevelop::CheckupGroup> groups;
        QStringList shown;
        QList<int> places;
        // Starts six rows before the end. For type 4, which has just six rows, that is row 0, so
        // the tail is its whole page; for type 9 it is row 10.
        for (qsizetype k = exam.rows.size() - tail.size(); k < exam.rows.size(); ++k) {
            groups.append(exam.rows[k].group);
            shown.append(exam.rows[k].caption);
            places.append(exam.rows[k].position);
        }
        EXPECT_EQ(groups, tail) << exam.name.toStdString();
        EXPECT_EQ(shown, captions) << exam.name.toStdString();
        EXPECT_EQ(places, positions) << exam.name.toStdString();
        // Groups may repeat but not go back in enum order, so the rows of a group stand together
        // on the page.
        for (qsizetype k = 1; k < exam.rows.size(); ++k)
            EXPECT_LE(int(exam.rows[k - 1].group), int(exam.rows[k].group)) << exam.name.toStdString();
    }
}

TEST(CheckupLayoutTest, ControlNamesFollowSectionAndItem)
{
    const TCheckupExam& twoThree = *FindCheckupExam(7);
    const TCheckupExam& fourWeeks = *FindCheckupExam(1);
    // Two patterns for remark names are in use: the item part follows "Remark" in
    // "chkGrovRemarkHop" but precedes it in "chkGrovSymRemark". The R/U comment is "memRU" for
    // type 1 and "memRu" for type 7. Lookups by object name respect case, so these spellings must
    // stay distinct.
    const struct {
        const TCheckupRow& row;
        const char* combo;
        const char* comment;
        const char* remark;
    } cases[] = {
        {twoThree.rows[0], "cmbGrovHop", "memGrovHop", "chkGrovRemarkHop"},
        {twoThree.rows[6], "cmbKogBen", "memKogBen", "chkKogRemarkBen"},
        {fourWeeks.rows[0], "cmbGrovSym", "memGrovSym", "chkGrovSymRemark"},
        {fourWeeks.rows[3], "cmbSpr", "memSpr", "chkSprRemark"},
        {fourWeeks.rows[4], "cmbHorsHo", "memHorsHo", "chkHorsRemarkHo"},
        {fourWeeks.rows[7], "cmbSynVa", "memSynVa", "chkSynRemarkVa"},
        {fourWeeks.rows[8], "cmbRu", "memRU", "chkRuRemark"},
        {twoThree.rows[12], "cmbRu", "memRu", "chkRuRemark"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row.ComboName(), QLatin1String(c.combo));
        EXPECT_EQ(c.row.CommentName(), QLatin1String(c.comment));
        EXPECT_EQ(c.row.RemarkName(), QLatin1String(c.remark));
    }
}

TEST(CheckupLayoutTest, LanguageAndRuKeepASpaceAsDocumentName)
{
    const TCheckupExam& fiveSix = *FindCheckupExam(9);
    EXPECT_EQ(fiveSix.rows[6].documentName, QStringLiteral("Leker med jämnåriga"));
    // The position counts from 0 within the group: row 6 of the page is the third item of its
    // group.
    EXPECT_EQ(fiveSix.rows[6].position, 2);
    EXPECT_EQ(fiveSix.rows[10].documentName, QStringLiteral(" "));
    EXPECT_EQ(fiveSix.rows[11].documentName, QStringLiteral("Höger"));
    EXPECT_EQ(fiveSix.rows[15].documentName, QStringLiteral(" "));
    EXPECT_FALSE(fiveSix.rows[15].HasDefault());
    EXPECT_EQ(FindCheckupExam(6)->rows[5].caption, QStringLiteral("Gömmalek"));
    EXPECT_EQ(FindCheckupExam(6)->rows[5].position, 2);
}

} // namespace
} // namespace qor
