/*
 * Tests the summary module and the line functions behind the mini panel. The SummaryDataTest cases
 * run once per backend on the casebook fixture and cover the frames made per command, the preview,
 * printing and the order of the lines. The SummaryLinesTest cases need no backend: they write into
 * a QTextDocument and check its paragraphs and formats, with limits measured by HeightOf.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "RichFormats.h"
#include "RichStyleSheet.h"
#include "RichViewStyle.h"
#include "SummaryCasebookTest.h"
#include "SummaryFacade.h"
#include "Summary_Mini.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SummaryFacade;

// A class of its own gives these cases their own suite name, to which the instantiation further
// down is tied.
class SummaryDataTest : public test::SummaryCasebookTest {};

// Besides the shared editor this fixes the frames for view and overview and their help contexts.
// Settings is expected to give an empty class name and context 0.
TEST_P(SummaryDataTest, BothNewAndEditGiveTheEditor)
{
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmSummaryEdit", 10002},
                 {TModuleCommand::mcEdit, "qor::TfrmSummaryEdit", 10002},
                 {TModuleCommand::mcView, "qor::TfrmSummaryView", 10004},
                 {TModuleCommand::mcOverView, "qor::TfrmSummaryOverView", 10001},
                 {TModuleCommand::mcSettings, "", 0}};
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        // The command's number is added to the message because the loop would otherwise not tell
        // which case failed.
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
}

// What the module rendered for the casebook journal.
class RecordingRow : public IDataRow {
public:
    explicit RecordingRow(int id) : m_id(id) {}
    int GetDataRowID() const override { return m_id; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment&) override
    {
        // Notes that a rich item came, with its caption and level, but not its content.
        items << QStringLiteral("%1|%2|rich").arg(caption).arg(level);
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // An item with caption "Summary", level 0 and no text is recorded as "Summary|0|", with
        // nothing after the last bar.
        items << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }
    QStringList items;

private:
    int m_id;
};

TEST_P(SummaryDataTest, ThePreviewShowsTheTextRowEvenEmptyAndTheJournalOnlyTheCaption)
{
    // An empty summary must still give its "Text:" row in the preview.
    const int empty = AddSummary(Anna(), m_primary, QString());
    TfrmDataRowPreViewRich preview;
    m_module->FillPreview(preview, empty, -1);
    EXPECT_TRUE(preview.RichView()->toPlainText().contains(QStringLiteral("Text:")));

    const int full = AddSummary(Anna(), m_school, QStringLiteral("Asthma"));
    RecordingRow row(full);
    m_module->RenderDataRowPreview(row);
    // The summary holds "Asthma", so the empty part after the last bar shows that the journal gets
    // the caption without the text.
    EXPECT_EQ(row.items, QStringList{QStringLiteral("Summary|0|")}) << "never the text";
    // An id 100 above the one just handed out stands for a row that does not exist; rendering it
    // must add no item.
    RecordingRow missing(full + 100);
    m_module->RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.items.isEmpty());
}

TEST_P(SummaryDataTest, EitherCardNameAnswersThePrintAndAListAlwaysTrue)
{
    AddSummary(Anna(), m_primary, QStringLiteral("Hypertension"));
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    // The two card reports pass on the answer of the print, shown by one false case for either
    // name and a true one. The list report is given the answer false and still has to return true.
    const struct {
        QString report;
        bool answer;
        bool expected;
    } cases[] = {{kSummaryOverviewCardReport, false, false},
                 {kSummaryCardReport, false, false},
                 {kSummaryCardReport, true, true},
                 {QStringLiteral("Summary_List1"), false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        // Emptied per case, so that the size check below counts this case's print alone.
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintSummaries(c.report, *rows, false), c.expected);
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, c.report);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Casebook_Summary"));
        ASSERT_EQ(m_printed[0].rows.size(), 1);
        EXPECT_EQ(m_printed[0].rows[0].value(Fields::kText), QStringLiteral("Hypertension"));
    }
}

TEST_P(SummaryDataTest, TheOpenCasebooksSummaryComesFirstEvenWhenOlder)
{
    // The school summary is four years newer, so date order alone would put it first.
    AddSummary(Anna(), m_school, QStringLiteral("Glasses"), QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    // Mixes the two kinds of line break: "\r\n" ends the first line and the following "\n" ends an
    // empty one, which must survive as a line of its own.
    AddSummary(Anna(), m_primary, QStringLiteral("Hypertension\r\n\nAllergy"), QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    const FacadeDataSet rows = m_module->PatientSummaries();
    const QList<TSummaryLine> lines = SummaryLines(*rows, m_primary, [this](int type) {
        return type == m_primary ? QStringLiteral("P") : QStringLiteral("S");
    });
    const QList<TSummaryLine> expected = {{QStringLiteral("P"), true}, {QStringLiteral("Hypertension"), false},
                                          {QString(), false},          {QStringLiteral("Allergy"), false},
                                          {QStringLiteral("S"), true}, {QStringLiteral("Glasses"), false}};
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, SummaryDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The lines of the document's paragraphs.
QStringList Paragraphs(const QTextDocument& document)
{
    QStringList texts;
    // Walks the blocks, so that empty paragraphs are kept as empty strings and a blank line can be
    // told from a missing one.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// The height of a document of that many one-line paragraphs.
qreal HeightOf(int paragraphs, qreal width)
{
    QTextDocument document;
    document.setTextWidth(width);
    // The limit of 1e6 is far above the text, so nothing is cut and the empty `more` is not
    // written.
    WriteSummaryLines(document, RichViewStyle().RVStyle(),
                      QList<TSummaryLine>(paragraphs, TSummaryLine{QStringLiteral("x"), false}), 1e6, {});
    return document.size().height();
}

TEST(SummaryLinesTest, TheTextIsCutToTheHeightWordByWordWithMore)
{
    const qreal width = 200;
    // The limits are measured with the same styles and width as the cases, so they follow the
    // fonts of the machine. The extra 1 keeps two plain lines just under the limit while a third
    // goes over it.
    const qreal twoLines = HeightOf(2, width) + 1;
    const qreal threeLines = HeightOf(3, width) + 1;
    const QString longLine = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda my ny xi "
                                            "omikron pi rho sigma tau ypsilon phi chi psi omega");
    // The last two cases differ in the overflow. A line of one space is trimmed to nothing and
    // removed, with no "more..." since nothing was left out. "c d" is a third line where two fit:
    // it shrinks to "c", then to nothing, is removed, and "more..." follows "b".
    const struct {
        const char* name;
        QList<TSummaryLine> lines;
        qreal maxHeight;
        QStringList expected;
        bool overflow;
    } cases[] = {
        {"AllFit", {{QStringLiteral("Head"), true}, {QStringLiteral("one"), false}}, twoLines, {"Head", "one"}, false},
        {"AnEmptyLineInsideStays",
         {{QStringLiteral("a"), false}, {QString(), false}, {QStringLiteral("b"), false}},
         threeLines,
         {"a", "", "b"},
         false},
        {"AnEmptyLastLineIsDropped", {{QStringLiteral("a"), false}, {QStringLiteral(" "), false}}, twoLines, {"a"}, false},
        {"ALineCutToNothingIsDroppedAndMoreFollowsTheOneBefore",
         {{QStringLiteral("a"), false}, {QStringLiteral("b"), false}, {QStringLiteral("c d"), false}},
         twoLines,
         {"a", "b", "more..."},
         true},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        // Set before writing, since the height that decides the cut depends on where lines wrap.
        document.setTextWidth(width);
        EXPECT_EQ(WriteSummaryLines(document, RichViewStyle().RVStyle(), c.lines, c.maxHeight, QStringLiteral("more...")),
                  c.overflow)
            << c.name;
        EXPECT_EQ(Paragraphs(document), c.expected) << c.name;
    }

    QTextDocument document;
    document.setTextWidth(width);
    // The long line wraps at a width of 200 and passes the limit, so it is shortened and not
    // dropped: the result is the heading, the cut line and "more...".
    ASSERT_TRUE(WriteSummaryLines(document, RichViewStyle().RVStyle(), {{QStringLiteral("Head"), true}, {longLine, false}},
                                  twoLines, QStringLiteral("more...")));
    const QStringList paragraphs = Paragraphs(document);
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[2], QStringLiteral("more..."));
    EXPECT_FALSE(paragraphs[1].isEmpty());
    EXPECT_LT(paragraphs[1].size(), longLine.size());
    // The added space makes the check strict: a cut inside a word, such as "alpha bet", is
    // followed by a letter in the long line and would fail.
    EXPECT_TRUE(longLine.startsWith(paragraphs[1] + QLatin1Char(' '))) << "cut at a word boundary";
}

// The panel writes with the client's shared style set, so a font the user sets for the notes'
// title or keyword text shows here too.
TEST(SummaryLinesTest, HeadingsAndTextTakeTheSharedStyles)
{
    // Starts from the shared styles and changes three of them in a local sheet, which is then
    // handed to WriteSummaryLines.
    RichStyleSheet sheet = RichViewStyle().RVStyle();
    RichTextStyle title = sheet.TextStyle(RichViewStyles::kTitleText);
    title.fontFamily = QStringLiteral("DejaVu Serif");
    title.pointSize = 14;
    sheet.SetTextStyle(RichViewStyles::kTitleText, title);
    RichTextStyle text = sheet.TextStyle(RichViewStyles::kNormalText);
    text.fontFamily = QStringLiteral("DejaVu Sans Mono");
    text.color = Qt::darkBlue;
    sheet.SetTextStyle(RichViewStyles::kNormalText, text);
    RichParaStyle journalText = sheet.ParaStyle(RichViewStyles::kJournalTextPara);
    journalText.leftIndent = 7;
    journalText.spaceBefore = 3;
    sheet.SetParaStyle(RichViewStyles::kJournalTextPara, journalText);
    QTextDocument document;
    document.setTextWidth(300);
    WriteSummaryLines(document, sheet, {{QStringLiteral("Primary care"), true}, {QStringLiteral("Asthma"), false}}, 1e6,
                      QStringLiteral("more..."));
    ASSERT_EQ(Paragraphs(document), (QStringList{"Primary care", "Asthma"}));
    const QTextBlock heading = document.begin();
    const QTextBlock line = heading.next();
    // A line is inserted with a single character format, so the first fragment speaks for the
    // whole paragraph.
    const QTextCharFormat headingFormat = heading.begin().fragment().charFormat();
    EXPECT_EQ(headingFormat.fontFamilies(), QVariant(QStringList{"DejaVu Serif"}));
    EXPECT_EQ(headingFormat.fontPointSize(), 14);
    // The test does not set the weight; it comes with the shared title style.
    EXPECT_EQ(headingFormat.fontWeight(), QFont::Bold) << "the title style is bold";
    const QTextCharFormat lineFormat = line.begin().fragment().charFormat();
    EXPECT_EQ(lineFormat.fontFamilies(), QVariant(QStringList{"DejaVu Sans Mono"}));
    EXPECT_EQ(lineFormat.foreground().color(), QColor(Qt::darkBlue));
    // The margins are compared with what RichBlockFormat makes of the sheet and not with 7 and 3,
    // so the test does not repeat how indents are converted.
    const QTextBlockFormat paragraph = RichBlockFormat(sheet, RichViewStyles::kJournalTextPara);
    for (const QTextBlock& block : {heading, line}) {
        EXPECT_EQ(block.blockFormat().leftMargin(), paragraph.leftMargin()) << block.text().toStdString();
        EXPECT_EQ(block.blockFormat().topMargin(), paragraph.topMargin()) << block.text().toStdString();
    }
    // Without this, the left margin check in the loop would also pass if both sides were zero.
    EXPECT_GT(paragraph.leftMargin(), 0);
}

} // namespace
} // namespace qor
