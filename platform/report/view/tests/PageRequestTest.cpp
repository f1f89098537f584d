/*
 * Checks the page list parser, its way back to text and the resolving of requests to page indexes.
 * Two tables drive the parser and the selection; the text form is checked by a round trip.
 */
#include "PageRequest.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// An empty spans vector stands both for blank text and for rejected text, since the parser does
// not tell them apart.
struct ParseCase {
    const char* text;
    std::vector<PageSpan> spans;
};

class PageListParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(PageListParsing, GivesTheSpansOrNoneAtAll)
{
    EXPECT_EQ(ParsePageList(QString::fromUtf8(GetParam().text)), GetParam().spans) << GetParam().text;
}

// "9,2" shows that the entered order is kept. "1,,2" fails on its empty middle token and "1-2-3"
// on its third part, while "1,x" shows that a valid first token does not survive a bad second one.
INSTANTIATE_TEST_SUITE_P(Table, PageListParsing,
                         testing::Values(ParseCase{"1", {{1, 1}}}, ParseCase{"1,3,5-12", {{1, 1}, {3, 3}, {5, 12}}},
                                         ParseCase{" 2 , 4 - 6 ", {{2, 2}, {4, 6}}}, ParseCase{"7-7", {{7, 7}}},
                                         ParseCase{"9,2", {{9, 9}, {2, 2}}}, ParseCase{"", {}}, ParseCase{"   ", {}},
                                         ParseCase{"0", {}}, ParseCase{"3-1", {}}, ParseCase{"a", {}}, ParseCase{"1,,2", {}},
                                         ParseCase{"1,x", {}}, ParseCase{"1-2-3", {}}, ParseCase{"-3", {}}, ParseCase{"5-", {}},
                                         ParseCase{"1.5", {}}, ParseCase{"2;3", {}}));

TEST(PageListText, WritesSinglePagesAndIntervalsBackAsEntered)
{
    // The round trip covers both forms PageListText writes: a span with equal ends as one number,
    // the others with a dash.
    const QString text = QStringLiteral("1,3,5-12");
    EXPECT_EQ(PageListText(ParsePageList(text)), text);
    EXPECT_EQ(PageListText({}), QString());
}

struct SelectionCase {
    PageRequest request;
    int pageCount;
    std::vector<int> pages;
};

class PageSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(PageSelection, ListsTheZeroBasedPagesInPrintOrder)
{
    EXPECT_EQ(SelectedPages(GetParam().request, GetParam().pageCount), GetParam().pages);
}

using Kind = PageRequest::Kind;

// Spans 2-3 and 1-1 of four pages give 1, 2, 0, so nothing is sorted. 3-9 is cut to pages 3 and 4,
// and 5-6 selects nothing. A current page beyond the report gives an empty result instead of the
// nearest page.
INSTANTIATE_TEST_SUITE_P(Table, PageSelection,
                         testing::Values(SelectionCase{{Kind::All, 1, {}}, 3, {0, 1, 2}},
                                         SelectionCase{{Kind::All, 1, {}}, 0, {}}, SelectionCase{{Kind::Current, 2, {}}, 3, {1}},
                                         SelectionCase{{Kind::Current, 4, {}}, 3, {}},
                                         SelectionCase{{Kind::List, 1, {{2, 3}, {1, 1}}}, 4, {1, 2, 0}},
                                         SelectionCase{{Kind::List, 1, {{3, 9}}}, 4, {2, 3}},
                                         SelectionCase{{Kind::List, 1, {{5, 6}}}, 4, {}}));

} // namespace
} // namespace qor
