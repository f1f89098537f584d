/*
 * Checks the XML definition of an economy report: converting its old form, refusing bad input, and
 * reading and changing a document through its typed views. Conversion cases compare short text
 * summaries of conditions and cells and the error dialogs shown on the way. Bad input cases expect
 * an XmlError either from loading or from reading one value, since a faulty value does not stop
 * the document from loading. The remaining tests write, edit or search a document and then read it
 * again, because the views are meant to work on the document itself and not on copies.
 */
#include "EconomyReportXML.h"

#include "DataSet.h"
#include "ParamName.h"
#include "ScriptedDialogs.h"
#include "XmlError.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace qor {
namespace {

// Parses a literal as a definition. Errors are passed on to the caller, which the bad input test
// relies on.
TEcReportDocument Load(const char* xml)
{
    return LoadEcReport(QByteArray(xml));
}

// "ID/SortOrder" of each condition of a list, "-" for a missing value.
QString Numbering(const TXMLConditionTypeList& conditions)
{
    // HasID is asked before any value is read, so a condition without an ID yields "-" and its
    // missing sort order is not touched.
    QStringList parts;
    for (int i = 0; i < conditions.Count(); ++i) {
        const TXMLConditionType condition = conditions.Item(i);
        parts << (condition.HasID() ? QStringLiteral("%1/%2").arg(condition.ID()).arg(condition.SortOrder())
                                    : QStringLiteral("-"));
    }
    return parts.join(QLatin1Char(' '));
}

// "Row:Col" of each output cell.
QString CellTargets(const TXMLOutputCellList& cells)
{
    // Before a conversion these numbers are positions counted from 0, afterwards they are
    // condition IDs, so the same summary shows whether a cell was re-pointed.
    QStringList parts;
    for (int i = 0; i < cells.Count(); ++i)
        parts << QStringLiteral("%1:%2").arg(cells.Item(i).Row()).arg(cells.Item(i).Col());
    return parts.join(QLatin1Char(' '));
}

// An old form document and what it must look like after the conversion. A document that needs no
// conversion is expected to come out as it went in.
struct ConversionCase {
    const char* name;
    const char* xml;
    const char* rows;  // Numbering of the rows after the conversion
    const char* cols;  // and of the columns
    const char* cells; // CellTargets after it
    // The expected dialog texts in the order shown. A row without a position gives "err" and a
    // column without one "err2", with the row reported first.
    QStringList messages;
};

// Names the case in failure output.
void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.name;
}

class EcReportConversionTest : public testing::TestWithParam<ConversionCase> {};

// Converts a document, compares the result and the dialogs, then converts again. The second pass
// must leave the bytes alone, because a converted cell already holds IDs and reading them as
// positions would point it elsewhere.
TEST_P(EcReportConversionTest, ConvertsTheOldFormOnceAndReportsCellsWithoutPosition)
{
    const ConversionCase& c = GetParam();
    TEcReportDocument document = Load(c.xml);
    test::ScriptedDialogs dialogs;
    // Answers are queued before the conversion starts, one for each message expected, because the
    // dialogs open while it runs.
    for (qsizetype i = 0; i < c.messages.size(); ++i)
        dialogs.AnswerMessage(mrOk);

    AssignEcReportConditionIDs(document.Root());

    EXPECT_EQ(Numbering(document.Root().RowCond()), QString::fromLatin1(c.rows));
    EXPECT_EQ(Numbering(document.Root().ColCond()), QString::fromLatin1(c.cols));
    EXPECT_EQ(CellTargets(document.Root().OutputCell()), QString::fromLatin1(c.cells));
    QStringList shown;
    for (const test::DialogCall& call : dialogs.Calls()) {
        shown << call.text;
        EXPECT_EQ(call.type, MsgDlgType::mtError);
        EXPECT_EQ(call.buttons, MsgDlgButtons(mbOK));
    }
    EXPECT_EQ(shown, c.messages);

    // Comparing the whole serialised document also catches changes that the summaries would not
    // show, such as a duplicated ID element.
    const QByteArray converted = document.ToBytes();
    AssignEcReportConditionIDs(document.Root());
    EXPECT_EQ(document.ToBytes(), converted) << "a second conversion changes nothing";
}

// IDs are numbered through the rows and on into the columns, so a row position p becomes p + 1 and
// a column position becomes p + 1 plus the number of rows. With two rows and three columns the
// cell 1:2 turns into 2:5. A position that does not exist is kept and reported: with two rows, 7:0
// becomes 7:3. A document without rows is left as it is, and so is one whose conditions already
// carry IDs.
INSTANTIATE_TEST_SUITE_P(
    Documents, EcReportConversionTest,
    testing::Values(ConversionCase{"TwoRowsThreeColumns",
                                   "<EcReport><RowCond><Name>A</Name></RowCond><RowCond><Name>B</Name></RowCond>"
                                   "<ColCond><Name>X</Name></ColCond><ColCond><Name>Y</Name></ColCond>"
                                   "<ColCond><Name>Z</Name></ColCond>"
                                   "<OutputCell><Row>1</Row><Col>2</Col><OutputType>1</OutputType></OutputCell></EcReport>",
                                   "1/1 2/2",
                                   "3/3 4/4 5/5",
                                   "2:5",
                                   {}},
                    // Positions that equal IDs given earlier must not be re-pointed twice.
                    ConversionCase{"EveryPositionOfThreeRows",
                                   "<EcReport><RowCond/><RowCond/><RowCond/><ColCond/><ColCond/>"
                                   "<OutputCell><Row>0</Row><Col>1</Col></OutputCell>"
                                   "<OutputCell><Row>1</Row><Col>0</Col></OutputCell>"
                                   "<OutputCell><Row>2</Row><Col>1</Col></OutputCell></EcReport>",
                                   "1/1 2/2 3/3",
                                   "4/4 5/5",
                                   "1:5 2:4 3:5",
                                   {}},
                    ConversionCase{"RowWithoutPosition",
                                   "<EcReport><RowCond/><RowCond/><ColCond/>"
                                   "<OutputCell><Row>7</Row><Col>0</Col></OutputCell></EcReport>",
                                   "1/1 2/2",
                                   "3/3",
                                   "7:3",
                                   {"err"}},
                    ConversionCase{"RowAndColumnWithoutPosition",
                                   "<EcReport><RowCond/><ColCond/>"
                                   "<OutputCell><Row>0</Row><Col>0</Col></OutputCell>"
                                   "<OutputCell><Row>3</Row><Col>4</Col></OutputCell></EcReport>",
                                   "1/1",
                                   "2/2",
                                   "1:2 3:4",
                                   {"err", "err2"}},
                    ConversionCase{"NoRowsLeavesColumnsWithoutIDs",
                                   "<EcReport><ColCond/><ColCond/><OutputCell><Row>0</Row><Col>1</Col></OutputCell></EcReport>",
                                   "",
                                   "- -",
                                   "0:1",
                                   {}},
                    ConversionCase{"CurrentFormStaysAsItIs",
                                   "<EcReport><RowCond><ID>4</ID><SortOrder>2</SortOrder></RowCond>"
                                   "<RowCond><ID>1</ID><SortOrder>1</SortOrder></RowCond>"
                                   "<ColCond><ID>9</ID><SortOrder>1</SortOrder></ColCond>"
                                   "<OutputCell><Row>1</Row><Col>9</Col></OutputCell></EcReport>",
                                   "4/2 1/1",
                                   "9/1",
                                   "1:9",
                                   {}}),
    test::ParamName{});

// A faulty document together with the access that must uncover the fault.
struct BadInputCase {
    const char* name;
    const char* xml;
    const char* errorPart; // a part of the error message
    // Reads the faulty value. Left empty when loading alone must already fail.
    std::function<void(const TXMLEcReport&)> read;
};

// Names the case in failure output.
void PrintTo(const BadInputCase& c, std::ostream* os)
{
    *os << c.name;
}

class EcReportBadInputTest : public testing::TestWithParam<BadInputCase> {};

// Expects an XmlError whose message contains the given part. An exception of another type is not
// caught here and fails the test.
TEST_P(EcReportBadInputTest, IsRefusedWithAnErrorNamingTheFault)
{
    const BadInputCase& c = GetParam();
    try {
        TEcReportDocument document = Load(c.xml);
        // Reached when loading succeeded. Without a read function that is itself the failure, and
        // the assertion also keeps the empty function from being called.
        ASSERT_TRUE(c.read) << "the document loads";
        c.read(document.Root());
        FAIL() << "no error";
    } catch (const XmlError& error) {
        EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.errorPart))) << error.Message().toStdString();
    }
}

// The messages name the path from the root to the element, and the offending text where there is
// one. An element that is present but empty is refused: an empty Refunded is an error, while a
// missing one reads as false. In an ID list a single bad entry fails the reading of the whole
// list.
INSTANTIATE_TEST_SUITE_P(
    Documents, EcReportBadInputTest,
    testing::Values(
        BadInputCase{"NotXml", "<EcReport><RowCond></EcReport>", "XML error", {}},
        BadInputCase{"OtherRoot", "<Report/>", "\"EcReport\"", {}},
        BadInputCase{"RootInANamespace", "<EcReport xmlns=\"urn:x\"/>", "without namespace", {}},
        BadInputCase{"EmptyID", "<EcReport><RowCond><ID></ID></RowCond></EcReport>", "EcReport/RowCond/ID holds no integer: \"\"",
                     [](const TXMLEcReport& r) { r.RowCond().Item(0).ID(); }},
        BadInputCase{"MissingSortOrder", "<EcReport><ColCond><ID>1</ID></ColCond></EcReport>",
                     "EcReport/ColCond/SortOrder is missing", [](const TXMLEcReport& r) { ConditionsToRecordset(r.ColCond()); }},
        BadInputCase{"TextAsRow", "<EcReport><OutputCell><Row>one</Row></OutputCell></EcReport>",
                     "EcReport/OutputCell/Row holds no integer: \"one\"",
                     [](const TXMLEcReport& r) { r.OutputCell().Item(0).Row(); }},
        BadInputCase{"TextInAnIdList",
                     "<EcReport><RowCond><EcItemCond1><IdList>1</IdList><IdList>x</IdList>"
                     "</EcItemCond1></RowCond></EcReport>",
                     "EcReport/RowCond/EcItemCond1/IdList holds no integer: \"x\"",
                     [](const TXMLEcReport& r) { r.RowCond().Item(0).EcItemCond1().IdList().Values(); }},
        BadInputCase{"EmptyBoolean",
                     "<EcReport><RowCond><RefundCancelFilter><Refunded/></RefundCancelFilter>"
                     "</RowCond></EcReport>",
                     "EcReport/RowCond/RefundCancelFilter/Refunded holds no Boolean",
                     [](const TXMLEcReport& r) { r.RowCond().Item(0).RefundCancelFilter().Refunded(); }},
        BadInputCase{"BooleanOfOtherWords",
                     "<EcReport><RowCond><EcItemCond2><NotOption>yes</NotOption></EcItemCond2>"
                     "</RowCond></EcReport>",
                     "holds no Boolean: \"yes\"", [](const TXMLEcReport& r) { r.RowCond().Item(0).EcItemCond2().NotOption(); }}),
    test::ParamName{});

// Fills a new document through the typed views, turns it into bytes and compares what a fresh load
// of those bytes gives back.
TEST(EcReportDocumentTest, WrittenDefinitionReadsBackWithEveryValue)
{
    TEcReportDocument document = NewEcReport();
    TXMLEcReport definition = document.Root();
    // The elements on the way to a value are not created explicitly; writing through ReportCond
    // and ExcludeState is enough to bring them into the document.
    definition.ReportCond().ExcludeState().Add(QStringLiteral("PRELIMINÄR"));
    // Add returns a view of the new element, so the setters that follow write straight into the
    // document.
    TXMLConditionType row = definition.RowCond().Add();
    row.SetName(QStringLiteral("Besök"));
    row.SetID(1);
    row.SetSortOrder(1);
    row.EcArticleID().Add(17);
    row.EcArticleID().Add(18);
    row.EcPaymentType().Add(3);
    row.EcItemCond1().IdList().Add(5);
    row.EcItemCond1().SetNotOption(true);
    row.EcItemCond3().IdList().Add(6);
    row.EcItemCond3().SetNotOption(false);
    row.EcItemCond3().SetOperand(QStringLiteral("OR"));
    row.RefundCancelFilter().SetAllNoRefundCancel(true);
    // Setting false writes the element out, unlike a flag that is not set and has no element. Both
    // read back as false.
    row.RefundCancelFilter().SetCancellations(false);
    TXMLOutputCell cell = definition.OutputCell().Add();
    cell.SetRow(1);
    cell.SetCol(2);
    cell.SetOutputType(5);
    cell.ItemID().Add(6);

    const QByteArray bytes = document.ToBytes();
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << bytes.constData();
    // The name must be written as UTF-8, where the letter ö takes the two bytes c3 b6. The k after
    // them is no hex digit, so it ends the escape.
    EXPECT_TRUE(bytes.contains("<Name>Bes\xc3\xb6k</Name>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<NotOption>true</NotOption>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<Cancellations>false</Cancellations>")) << bytes.constData();

    // Loading from the bytes makes the checks below depend on the written text and not on the
    // document still in memory.
    TEcReportDocument loaded = LoadEcReport(bytes);
    const TXMLEcReport back = loaded.Root();
    EXPECT_EQ(back.ReportCond().ExcludeState().Values(), QStringList{QStringLiteral("PRELIMINÄR")});
    EXPECT_EQ(back.ReportCond().IncludeState().Count(), 0);
    ASSERT_EQ(back.RowCond().Count(), 1);
    const TXMLConditionType r = back.RowCond().Item(0);
    EXPECT_EQ(r.Name(), QStringLiteral("Besök"));
    EXPECT_EQ(r.ID(), 1);
    EXPECT_EQ(r.SortOrder(), 1);
    EXPECT_EQ(r.EcArticleID().Values(), (QList<int>{17, 18}));
    EXPECT_EQ(r.EcPaymentType().Values(), QList<int>{3});
    EXPECT_EQ(r.EcItemCond1().IdList().Values(), QList<int>{5});
    EXPECT_TRUE(r.EcItemCond1().NotOption());
    // The second item condition was not written. Reading it gives an empty list and false instead
    // of an error.
    EXPECT_EQ(r.EcItemCond2().IdList().Count(), 0);
    EXPECT_FALSE(r.EcItemCond2().NotOption());
    EXPECT_TRUE(r.EcItemCond3().JoinsByOr());
    EXPECT_TRUE(r.RefundCancelFilter().AllNoRefundCancel());
    EXPECT_FALSE(r.RefundCancelFilter().Refunded());
    ASSERT_EQ(back.OutputCell().Count(), 1);
    EXPECT_EQ(back.OutputCell().Item(0).OutputType(), 5);
    EXPECT_EQ(back.OutputCell().Item(0).ItemID().Values(), QList<int>{6});
    EXPECT_EQ(back.ColCond().Count(), 0);
}

// Flags are read without regard to case or surrounding blanks, but the operand is compared
// exactly: "OR" joins by or, while "or" and a missing operand do not.
TEST(EcReportDocumentTest, BooleansReadInAnyCaseAndOnlyTheExactOrJoinsByOr)
{
    TEcReportDocument document = Load(
        "<EcReport><RowCond><RefundCancelFilter><Refunded>TRUE</Refunded><Refunds>False</Refunds>"
        "<Canceled> true </Canceled></RefundCancelFilter><EcItemCond3><Operand>or</Operand></EcItemCond3>"
        "</RowCond><RowCond><EcItemCond3><Operand>OR</Operand></EcItemCond3></RowCond>"
        "<RowCond/></EcReport>");
    const TXMLConditionType first = document.Root().RowCond().Item(0);
    EXPECT_TRUE(first.RefundCancelFilter().Refunded());
    EXPECT_FALSE(first.RefundCancelFilter().Refunds());
    EXPECT_TRUE(first.RefundCancelFilter().Canceled());
    EXPECT_FALSE(first.RefundCancelFilter().Cancellations()) << "a missing flag counts as false";
    EXPECT_FALSE(first.EcItemCond3().JoinsByOr());
    EXPECT_TRUE(document.Root().RowCond().Item(1).EcItemCond3().JoinsByOr());
    EXPECT_FALSE(document.Root().RowCond().Item(2).EcItemCond3().JoinsByOr());
}

// Follows one list through its changes: 1 and 3 are added, 2 is inserted at index 1 and another 2
// is added, giving 1, 2, 3, 2.
TEST(EcReportDocumentTest, ValueListsInsertDeleteRemoveAndClearInDocumentOrder)
{
    TEcReportDocument document = NewEcReport();
    TXMLReportIntList ids = document.Root().RowCond().Add().EcArticleID();
    ids.Add(1);
    ids.Add(3);
    ids.Insert(1, 2);
    ids.Add(2);
    EXPECT_EQ(ids.Values(), (QList<int>{1, 2, 3, 2}));
    // Remove looks for a value and returns the index it had, here the first of the two 2s, leaving
    // 1, 3, 2. A value that is not in the list gives -1 and changes nothing.
    EXPECT_EQ(ids.Remove(2), 1);
    EXPECT_EQ(ids.Remove(9), -1);
    // Delete takes an index and not a value, so this drops the 1 and leaves 3, 2.
    ids.Delete(0);
    EXPECT_EQ(ids.Values(), (QList<int>{3, 2}));
    EXPECT_EQ(document.Root().RowCond().Item(0).EcArticleID().Values(), (QList<int>{3, 2}))
        << "the document holds what the list shows";
    // The view and the document share the same elements, so clearing the list empties the
    // document's list as well.
    ids.Clear();
    EXPECT_EQ(document.Root().RowCond().Item(0).EcArticleID().Count(), 0);
}

// Builds the rows a, b, c by inserting b at index 1, then removes by node. Rows and columns have
// the same type, so a column can be passed to the row list; it must answer -1 and leave the column
// where it is.
TEST(EcReportDocumentTest, NodeListsRemoveTheirOwnNodesOnly)
{
    TEcReportDocument document = NewEcReport();
    TXMLConditionTypeList rows = document.Root().RowCond();
    rows.Add().SetName(QStringLiteral("a"));
    rows.Add().SetName(QStringLiteral("c"));
    rows.Insert(1).SetName(QStringLiteral("b"));
    const TXMLConditionType column = document.Root().ColCond().Add();
    EXPECT_EQ(rows.Remove(column), -1);
    EXPECT_EQ(rows.Remove(rows.Item(1)), 1);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Item(0).Name(), QStringLiteral("a"));
    EXPECT_EQ(rows.Item(1).Name(), QStringLiteral("c"));
    EXPECT_EQ(document.Root().ColCond().Count(), 1);
}

// Looks a condition up by ID. ID 3 is carried by two rows and a column: rows go before columns and
// the last row wins, so the result is r3b. The row without an ID is passed over and does not raise
// an error.
TEST(EcReportDocumentTest, FindReportConditionPrefersRowsAndTheLastCarrierWithinAList)
{
    TEcReportDocument document = Load(
        "<EcReport><RowCond><ID>1</ID><Name>r1</Name></RowCond><RowCond><ID>3</ID><Name>r3a</Name></RowCond>"
        "<RowCond><Name>no id</Name></RowCond><RowCond><ID>3</ID><Name>r3b</Name></RowCond>"
        "<ColCond><ID>3</ID><Name>c3</Name></ColCond><ColCond><ID>4</ID><Name>c4a</Name></ColCond>"
        "<ColCond><ID>4</ID><Name>c4b</Name></ColCond></EcReport>");
    const struct {
        int id;
        const char* name; // nullptr: none found
    } cases[] = {{1, "r1"}, {3, "r3b"}, {4, "c4b"}, {2, nullptr}};
    for (const auto& c : cases) {
        const std::optional<TXMLConditionType> found = FindReportCondition(document.Root(), c.id);
        if (!c.name) {
            EXPECT_FALSE(found) << c.id;
            // There is no condition to read a name from, so the remaining checks are skipped for
            // this ID.
            continue;
        }
        ASSERT_TRUE(found) << c.id;
        EXPECT_EQ(found->Name(), QString::fromLatin1(c.name)) << c.id;
    }
}

// Of two cells with the same row and column the first one is found, so 2:3 gives output type 2 and
// not 7. Asking for 3:1 finds nothing although 1:3 exists, which shows that row and column are not
// mixed up.
TEST(EcReportDocumentTest, FindOutputCellGivesTheFirstCellOfRowAndColumn)
{
    TEcReportDocument document = Load("<EcReport><OutputCell><Row>1</Row><Col>3</Col><OutputType>1</OutputType></OutputCell>"
                                      "<OutputCell><Row>2</Row><Col>3</Col><OutputType>2</OutputType></OutputCell>"
                                      "<OutputCell><Row>2</Row><Col>3</Col><OutputType>7</OutputType></OutputCell></EcReport>");
    const TXMLOutputCellList cells = document.Root().OutputCell();
    // Has to stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(FindOutputCell(cells, 2, 3));
    EXPECT_EQ(FindOutputCell(cells, 2, 3)->OutputType(), 2);
    EXPECT_EQ(FindOutputCell(cells, 1, 3)->OutputType(), 1);
    EXPECT_FALSE(FindOutputCell(cells, 3, 1));
}

// Turns conditions into a recordset of sort order and ID. The rows keep the list order until a
// sort is set, and the order of the two elements inside a condition does not matter.
TEST(EcReportDocumentTest, ConditionsToRecordsetListsSortOrderAndIDInListOrder)
{
    TEcReportDocument document = Load("<EcReport><RowCond><ID>1</ID><SortOrder>3</SortOrder></RowCond>"
                                      "<RowCond><SortOrder>1</SortOrder><ID>2</ID></RowCond>"
                                      "<RowCond><ID>5</ID><SortOrder>2</SortOrder></RowCond></EcReport>");
    // A list without conditions still gives a recordset with both fields, so the caller can set a
    // sort on it or look up its fields without a special case.
    const std::unique_ptr<DataSet> empty = ConditionsToRecordset(document.Root().ColCond());
    ASSERT_EQ(empty->FieldCount(), 2);
    EXPECT_EQ(empty->FieldByIndex(0).FieldName(), QStringLiteral("SortOrder"));
    EXPECT_EQ(empty->FieldByIndex(1).FieldName(), QStringLiteral("ID"));
    EXPECT_EQ(empty->RecordCount(), 0);

    const std::unique_ptr<DataSet> rows = ConditionsToRecordset(document.Root().RowCond());
    // Starts from the first record on each call, so it can be used before and after the sort.
    const auto ids = [&rows] {
        QList<int> values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(QStringLiteral("ID")).AsInteger();
        return values;
    };
    EXPECT_EQ(ids(), (QList<int>{1, 2, 5}));
    // The sort orders 3, 1 and 2 belong to the IDs 1, 2 and 5, so sorting turns the sequence into
    // 2, 5, 1.
    rows->SetSort(QStringLiteral("SortOrder ASC"));
    EXPECT_EQ(ids(), (QList<int>{2, 5, 1}));
}

} // namespace
} // namespace qor
