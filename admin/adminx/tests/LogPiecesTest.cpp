/*
 * Checks the pieces the log pages are built from: the text written for an error report, the filter
 * drop-downs, the paged model and the creation of controls by class id. Small DataSets made in
 * memory serve as query results, so no server is involved. NumberedLog hands them out in pages and
 * notes the first row of each request, which lets a test check the model's rows and also the
 * requests that brought them.
 */
#include "AdminXControls.h"
#include "DataSet.h"
#include "ErrorLogFileEntry.h"
#include "LogFilters.h"
#include "LogPageModel.h"
#include "ScriptedDialogs.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Spells out UTF-16 with the low byte first, so the expected bytes do not depend on the machine's
// byte order: 'ö' (U+00F6) becomes F6 00.
QByteArray Utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar unit : text)
        bytes.append(char(unit.unicode() & 0xFF)).append(char(unit.unicode() >> 8));
    return bytes;
}

TEST(ErrorLogFileTest, AReportEndsWithExactlyThreeEmptyLinesWhateverItsLineEnds)
{
    // Line ends at the end of the report are dropped and the inner ones become CR LF, with inner
    // empty lines kept. A report with text then gets four line ends, one to close its last line
    // and three for the empty lines; a report without text gets just the three.
    const struct {
        const char* report;
        const char* written;
    } cases[] = {
        {"first\nsecond", "first\r\nsecond\r\n\r\n\r\n\r\n"},
        {"first\r\nsecond\r\n\r\n\n", "first\r\nsecond\r\n\r\n\r\n\r\n"},
        {"a\rb\n\nc", "a\r\nb\r\n\r\nc\r\n\r\n\r\n\r\n"},
        {"", "\r\n\r\n\r\n"},
        {"\n\r\n\r", "\r\n\r\n\r\n"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ErrorLogFileEntry(QString::fromLatin1(each.report)), Utf16(QString::fromLatin1(each.written))) << each.report;
    // The length is given because the literal contains zero bytes, at which a constructor without
    // it would stop. It is 2 bytes for the letter and 4 for each of the four line ends, 18 in all.
    EXPECT_EQ(ErrorLogFileEntry(QString::fromUtf8("ö")),
              QByteArray("\xF6\x00\r\x00\n\x00\r\x00\n\x00\r\x00\n\x00\r\x00\n\x00", 18));
}

std::unique_ptr<DataSet> NamesAndIds(const QList<std::pair<QString, int>>& rows)
{
    auto set = std::make_unique<DataSet>();
    set->AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
    set->AddFieldDef({QStringLiteral("UnitID"), FieldType::Integer});
    for (const auto& [name, id] : rows) {
        set->Append();
        set->FieldByName("Name").SetAsString(name);
        set->FieldByName("UnitID").SetAsInteger(id);
        set->Post();
    }
    return set;
}

TEST(LogFiltersTest, TheBlankFirstItemMeansAnyValue)
{
    QComboBox list;
    // The set is a temporary that is gone after this statement, so the texts and ids read below
    // come from the list itself. Two rows make three items because of the blank one in front.
    FillFilterList(list, *NamesAndIds({{"Norrby", 7}, {"Söderby", 9}}), "Name", "UnitID");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), " ");
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(FilterText(list), "");
    EXPECT_EQ(FilterId(list), 0);
    list.setCurrentIndex(2);
    EXPECT_EQ(FilterText(list), QString::fromUtf8("Söderby"));
    EXPECT_EQ(FilterId(list), 9);

    // Filling again replaces the earlier items, and the id field may be left out.
    FillFilterList(list, *NamesAndIds({}), "Name");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(FilterText(list), "");
}

// A log of `total` numbered rows served in pages, recording the first row of each request.
struct NumberedLog {
    int total;
    QList<int> asked;
    bool failNext = false;

    TLogPageModel::PageFetch Fetch(int pageRows)
    {
        // The returned function keeps a pointer to this log, so the log must outlive the model
        // that calls it; the tests declare it first.
        return [this, pageRows](int firstRow) {
            // Noted before the possible failure, so a failed request is recorded too.
            asked << firstRow;
            if (failNext)
                throw Exception(QStringLiteral("The server is gone"));
            auto page = std::make_unique<DataSet>();
            page->AddFieldDef({QStringLiteral("No"), FieldType::Integer});
            // With 7 rows in pages of 3 the pages hold rows 0-2, 3-5 and 6. From the total onwards
            // a page has its field but no rows.
            for (int row = firstRow; row < std::min(total, firstRow + pageRows); ++row) {
                page->Append();
                page->FieldByName("No").SetAsInteger(row);
                page->Post();
            }
            return page;
        };
    }
};

TEST(LogPageModelTest, FetchesPageAfterPageUntilAShortOne)
{
    NumberedLog log{7};
    TLogPageModel model({{"No", "No", 40}}, 3, nullptr);
    model.Open(log.Fetch(3));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 6);
    // Fetches row 6 alone. A page with fewer than 3 rows marks the end, so no request for row 7
    // follows.
    model.FetchAll();
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(log.asked, (QList<int>{0, 3, 6}));
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(model.Value(row, 0).toInt(), row);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "No");
}

TEST(LogPageModelTest, AFailingFirstPageKeepsTheResultAndAFailingLaterPageEndsThePaging)
{
    NumberedLog log{10};
    TLogPageModel model({{"No", "No", 40}}, 4, nullptr);
    model.Open(log.Fetch(4));
    log.failNext = true;
    // A failure while opening reaches the caller as an exception, and the four rows of the earlier
    // result stay.
    EXPECT_THROW(model.Open(log.Fetch(4)), Exception);
    EXPECT_EQ(model.rowCount(), 4);

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // The log still fails, but here the error is shown as a message instead of thrown, since a
    // view asks for more rows while scrolling and has nobody to catch it.
    model.fetchMore({});
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "The server is gone");
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_FALSE(model.canFetchMore({}));
}

TEST(AdminXControlsTest, AControlIsMadeByItsClassIdInAnyLetterCaseAndNoneForAnUnknownOne)
{
    QWidget pane;
    std::unique_ptr<IAdminViewControl> errors(
        CreateAdminViewControl(QStringLiteral("{eb87bf3e-f2ce-47ae-8a27-8a75f49191ed}"), &pane));
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->Widget()->objectName(), "ZVErrorReportFormX");
    EXPECT_EQ(errors->Widget()->parentWidget(), &pane);
    // The unique_ptr lets go first, so that it does not also delete what the widget's own
    // deletion, or that of its parent pane, takes away.
    errors.release()->Widget()->deleteLater();
    // An unknown id, a text that is no id and an empty text give a null pointer, not an exception.
    for (const char* unknown :
         {"{00000000-0000-0000-0000-000000000001}", "not a class id", "", "{0A0BAEBB-15FA-4219-9101-51CC34DAE388}"})
        EXPECT_EQ(CreateAdminViewControl(QString::fromLatin1(unknown), &pane), nullptr) << unknown;
}

} // namespace
} // namespace qor
