/*
 * Checks the lab texts against recordsets with known content: the rich previews, the analysis
 * table, the items of a casebook export, the printed order card and the wording of sample times.
 * Results are filled on the client by the fixture's Result(), while orders are stored through
 * SaveOrder and read back with GetOrder, so they carry a real id. Preview rows and rich export
 * items are compared with their whitespace folded, which turns table cells and paragraphs into one
 * line of text. The fixture's cases run once for each value of AllBackends(); the locale case at
 * the end uses no fixture and runs once.
 */
#include "AttentionServer.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "IDataRow.h"
#include "LabCasebookTest.h"
#include "LabPreviewTexts.h"
#include "LabRowTexts.h"
#include "PanelHead.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "ScopedDefaultLocale.h"

#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// The items a casebook export receives.
class TRecordedRow : public IDataRow {
public:
    explicit TRecordedRow(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        // Caption, level and text are joined by bars so that a whole export compares as one string
        // list. The "rich:" mark tells a formatted item from a plain one, and simplified() folds
        // the breaks between table cells into single blanks.
        items << QStringLiteral("%1|%2|rich:%3").arg(caption).arg(level).arg(view.toPlainText().simplified());
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // The text is kept as it comes, line breaks and leading blanks included; the expectation
        // for the order's analysis lines depends on that. The level is turned into a string so
        // that one arg() call replaces all three places, and a percent sign inside a text is not
        // taken for a place marker.
        items << QStringLiteral("%1|%2|%3").arg(caption, QString::number(level), text);
    }
    QStringList items;

private:
    int m_dataRowId;
};

// Appends and posts one record. Fields that are not listed get no value here, which is how the
// tests produce a sample without a location or an analysis without a range.
void Put(DataSet& rows, const QList<std::pair<QString, QVariant>>& values)
{
    rows.Append();
    for (const auto& [field, value] : values)
        rows.FieldByName(field).SetValue(value);
    rows.Post();
}

// The caption column of the preview's rows, and the value of each row after its caption.
QStringList Rows(TfrmDataRowPreViewRich& preview)
{
    QStringList rows;
    QTextTable& table = *preview.LayoutTable();
    for (int row = 0; row < table.rows(); ++row) {
        // The selection starts in the caption cell and ends in the value cell of the same row, so
        // both come out as one string, such as "Status: Order results completed". An analysis
        // table nested in the value cell is flattened into the same string.
        QTextCursor cursor = table.cellAt(row, TfrmPreViewRich::CaptionColumn).firstCursorPosition();
        cursor.setPosition(table.cellAt(row, TfrmPreViewRich::ValueColumn).lastCursorPosition().position(),
                           QTextCursor::KeepAnchor);
        rows << cursor.selection().toPlainText().simplified();
    }
    return rows;
}

// A result set filled on the client as the facade's layout gives it: two samples, the second
// without analyses.
class LabRowTextsTest : public test::LabCasebookTest {
protected:
    lab::ResultSet Result(const QString& priority, bool deleted = false)
    {
        lab::ResultSet set = FacadeProxy::Call(Anna(), lab::NewResult);
        // The recordsets are bound by their position in the tuple, so the names must follow the
        // facade's order. The medication and the sixth recordset get no rows here.
        auto& [head, groups, lines, sender, medication, sixth] = set;
        // The status carries a trailing blank, and the tests still expect "Order results
        // completed" for it, so a padded code has to be recognised.
        Put(*head, {{kPriority, priority},
                    {kStatus, QStringLiteral("CO ")},
                    {kObserversComment, QStringLiteral("Obs")},
                    {kComment, QStringLiteral("Klart")},
                    {kReferredBy, m_annaDataId},
                    {QStringLiteral("Deleted"), deleted},
                    {QStringLiteral("DataDate"), QDateTime(QDate(2026, 3, 2), QTime(9, 0))}});
        Put(*sender, {{kName, QStringLiteral("Klinlab")}, {kAddress1, QStringLiteral("Box 1")}});
        Put(*groups, {{kGroupID, 1},
                      {kSpecimen, QStringLiteral("Plasma")},
                      {kLocation, QStringLiteral("Arm")},
                      {kSampleTime, QDateTime(QDate(2026, 3, 2), QTime(8, 30))}});
        // Midnight stands for a sample with a date but no time. This group has no location, so its
        // text is "Urin" without a comma, and no line refers to group 2, so no analysis row
        // follows it.
        Put(*groups, {{kGroupID, 2}, {kSpecimen, QStringLiteral("Urin")}, {kSampleTime, QDateTime(QDate(2026, 3, 2), QTime())}});
        Put(*lines, {{kGroupID, 1},
                     {kAnalysis, QStringLiteral("P-Glukos")},
                     {kResult, QStringLiteral("7.9")},
                     {kUnit, QStringLiteral("mmol/L")},
                     {kRange, QStringLiteral("4-6")},
                     {kPathological, true}});
        // Without a range the third cell must stay empty rather than show a pair of brackets. The
        // attached text and the comment add a spanning row each, which brings the table of two
        // analyses to four rows.
        Put(*lines, {{kGroupID, 1},
                     {kAnalysis, QStringLiteral("B-Hb")},
                     {kResult, QStringLiteral("141")},
                     {kUnit, QStringLiteral("g/L")},
                     {kPathological, false},
                     {kResultText, QStringLiteral("Lång text")},
                     {kAnalysisComment, QStringLiteral("Hemolys")}});
        return set;
    }

    QString AnnaName() { return m_session.GetUserByDataID(m_annaDataId).Name(); }

    // Takes the moment from the production formatter, so the expectations hold under whatever
    // default locale the run has. The format itself is checked with literal strings in the
    // LabDateTexts case.
    static QString Sample(const QDateTime& moment, const QString& rest)
    {
        return TZVLabData::FormatSampleTime(moment) + u' ' + rest;
    }
};

TEST_P(LabRowTextsTest, TheResultPreviewListsItsRowsInOrderAndLeavesOutEmptyOnes)
{
    // In a result preview the routine priority "R" adds no row while "S" adds "Priority: Urgent".
    // The order preview differs: it shows a routine priority too.
    const struct {
        QString priority;
        bool showsPriority;
    } cases[] = {{QStringLiteral("R"), false}, {QStringLiteral("S"), true}};
    for (const auto& c : cases) {
        TfrmDataRowPreViewRich preview;
        lab::ResultSet set = Result(c.priority);
        LabRowTexts::LoadResultPreview(preview, set);
        QStringList expected{QStringLiteral("From: Klinlab, Box 1")};
        if (c.showsPriority)
            expected << QStringLiteral("Priority: Urgent");
        // The rows are compared as a complete list, so an extra, missing or moved row fails. The
        // name is trimmed after joining because Rows() trims as well: with an empty name both
        // sides end at the colon.
        expected << QStringLiteral("Status: Order results completed")
                 << QStringLiteral("Sample: ") + Sample(QDateTime(QDate(2026, 3, 2), QTime(8, 30)), QStringLiteral("Plasma, Arm"))
                 << QStringLiteral("Analysis: *P-Glukos 7.9 mmol/L (4-6) B-Hb 141 g/L See attached text. Hemolys")
                 << QStringLiteral("Sample: ") + Sample(QDateTime(QDate(2026, 3, 2), QTime()), QStringLiteral("Urin"))
                 << QStringLiteral("Obs. Comment: Obs") << (QStringLiteral("Referred by: ") + AnnaName()).trimmed()
                 << QStringLiteral("Comment: Klart");
        EXPECT_EQ(Rows(preview), expected) << c.priority.toStdString();
        EXPECT_EQ(preview.Head()->ImageIndex(), LabRowTexts::kResultImageIndex);
    }
}

TEST_P(LabRowTextsTest, AnEmptyResultOrOrderLeavesThePreviewAlone)
{
    TfrmDataRowPreViewRich preview;
    // The row put in beforehand is the evidence: a loader that cleared the preview before looking
    // at the empty head recordset would lose it. NewResult and NewOrder deliver the recordsets
    // without a head row until one is appended.
    preview.BeginLoad();
    preview.AddTextRow(QStringLiteral("Before:"), QStringLiteral("kept"));
    preview.EndLoad();
    lab::ResultSet result = FacadeProxy::Call(Anna(), lab::NewResult);
    LabRowTexts::LoadResultPreview(preview, result);
    lab::OrderSet order = FacadeProxy::Call(Anna(), lab::NewOrder);
    LabRowTexts::LoadOrderPreview(preview, order, {});
    EXPECT_EQ(Rows(preview), QStringList{QStringLiteral("Before: kept")});
}

TEST_P(LabRowTextsTest, TheAnalysisTableMarksPathologicalLinesAndStrikesOutADeletedResult)
{
    for (const bool deleted : {false, true}) {
        lab::ResultSet set = Result(QStringLiteral("R"));
        DataSet& lines = *std::get<2>(set);
        QTextDocument document;
        // The fragment goes into a blank document, so the table is expected to be the one child
        // frame of the root. Any further frame would fail the size check.
        QTextCursor(&document).insertFragment(LabRowTexts::BuildAnalysisTable(lines, deleted));
        const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
        ASSERT_EQ(frames.size(), 1);
        auto* table = qobject_cast<QTextTable*>(frames[0]);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows(), 4) << "P-Glukos, B-Hb, its text and its comment";
        ASSERT_EQ(table->columns(), 3);
        const auto cellText = [&](int row, int column) {
            QTextTableCell cell = table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText();
        };
        // QTextCursor::charFormat() reports the character before the cursor, so the cursor has to
        // step over the first character of the cell; at the cell's start it would not describe the
        // cell's text.
        const auto styleOf = [&](int row) {
            QTextCursor cursor = table->cellAt(row, 0).firstCursorPosition();
            cursor.movePosition(QTextCursor::NextCharacter);
            return TextStyleOf(cursor.charFormat());
        };
        EXPECT_EQ(QStringList({cellText(0, 0), cellText(0, 1), cellText(0, 2)}),
                  QStringList({QStringLiteral("*P-Glukos"), QStringLiteral("7.9 mmol/L"), QStringLiteral("(4-6)")}));
        EXPECT_EQ(QStringList({cellText(1, 0), cellText(1, 1), cellText(1, 2)}),
                  QStringList({QStringLiteral("B-Hb"), QStringLiteral("141 g/L"), QString()}));
        EXPECT_EQ(cellText(2, 0), QStringLiteral("See attached text."));
        EXPECT_EQ(table->cellAt(2, 0).columnSpan(), 3);
        EXPECT_EQ(cellText(3, 0), QStringLiteral("Hemolys"));
        // Deletion wins over the pathological mark: the first row changes from highlighted to
        // struck out. Its "*" stays in both rounds, since the cell texts above are the same for
        // either value.
        EXPECT_EQ(styleOf(0), deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kHighlightText);
        EXPECT_EQ(styleOf(1), deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText);
    }
}

TEST_P(LabRowTextsTest, TheOrderPreviewShowsTheSentStateRoutinePriorityAndEveryCopyReceiver)
{
    // No priority is given here, and the preview is expected to say "Routine". The id comes back
    // from the save and is compared with the "Order Id" row.
    const int id = SaveOrder({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}});
    const QDateTime at(QDate(2026, 3, 1), QTime(10, 15));
    const QString atText = QStringLiteral(" (") + DateTimeToShortStr(at) + u')';
    const struct {
        TLabSentState state;
        QString sentRow; // empty: no row
    } cases[] = {{TLabSentState::NotSent, QString()},
                 {TLabSentState::OtherVersionSent, QStringLiteral("Sent: Previous version has been sent") + atText},
                 {TLabSentState::ThisVersionSent, QStringLiteral("Sent: This order has been sent") + atText}};
    for (const auto& c : cases) {
        // The order is fetched anew in each round because the two copy receivers are appended to
        // the client's recordset. With one shared set the second round would show four receivers.
        lab::OrderSet set = FacadeProxy::Call(Anna(), lab::GetOrder, id);
        DataSet& copyTo = *std::get<5>(set);
        // The blanks around the zip code and the city check the trimming: the line has to read
        // "123 45 Visby". The second receiver has no zip code, so its city must stand alone
        // without a leading blank.
        Put(copyTo, {{kName, QStringLiteral("Vårdcentral")},
                     {kReceiver, QStringLiteral("Dr Berg")},
                     {kZipCode, QStringLiteral(" 123 45 ")},
                     {kCity, QStringLiteral("Visby")}});
        Put(copyTo,
            {{kName, QStringLiteral("Hemtjänst")}, {kAddress1, QStringLiteral("Gatan 2")}, {kCity, QStringLiteral(" Slite ")}});
        TfrmDataRowPreViewRich preview;
        LabRowTexts::LoadOrderPreview(preview, set, {c.state, at});
        const QStringList rows = Rows(preview);
        ASSERT_GE(rows.size(), 4);
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("To: Klinlab"))) << rows[0].toStdString();
        EXPECT_EQ(preview.Head()->ImageIndex(), LabRowTexts::kOrderImageIndex) << "an order shows the order image";
        // The sent row, when there is one, sits between the receiver and the order id and moves
        // the following rows down by one. The order id is then at index 2 instead of 1.
        const int next = c.sentRow.isEmpty() ? 1 : 2;
        if (!c.sentRow.isEmpty()) {
            EXPECT_EQ(rows[1], c.sentRow);
        }
        EXPECT_EQ(rows[next], QStringLiteral("Order Id: ") + QString::number(id));
        EXPECT_EQ(rows[next + 1], QStringLiteral("Priority: Routine"));
        EXPECT_TRUE(rows[next + 2].startsWith(QStringLiteral("Analysis: P-Glukos"))) << rows[next + 2].toStdString();
        // Both receivers share one "Copy to" row. Within a receiver, name and contact are parted
        // by a comma, while the address parts stand on lines of their own that Rows() folds into
        // blanks.
        EXPECT_TRUE(rows.contains(QStringLiteral("Copy to: Vårdcentral, Dr Berg 123 45 Visby Hemtjänst Gatan 2 Slite")))
            << rows.join(u'/').toStdString();
        EXPECT_FALSE(rows.join(u'/').contains(QStringLiteral("Requested sample time")));
        // Rows() has folded the line breaks away, so the break before the city is checked on the
        // view's whole text.
        const QString copyText = preview.RichView()->toPlainText();
        EXPECT_TRUE(copyText.contains(QStringLiteral("Gatan 2\nSlite"))) << "the trimmed city alone on its line";
    }
}

TEST_P(LabRowTextsTest, TheCasebookExportWritesTheResultsAndTheOrdersLines)
{
    // The result is marked deleted, yet the expected texts are the usual ones: striking out is a
    // character format and does not show in plain text.
    lab::ResultSet result = Result(QStringLiteral("S"), true);
    TRecordedRow resultRow(1);
    LabRowTexts::RenderResultRow(resultRow, result);
    const QDateTime sampleTime(QDate(2026, 3, 2), QTime(8, 30));
    // The head item has level 0 and a caption, the rest level 1 and none. Unlike the preview, the
    // export joins the sender's name and address with a blank and leaves out who referred the
    // patient. The analyses and the comment arrive as rich items, the others as plain text.
    EXPECT_EQ(resultRow.items,
              QStringList({QStringLiteral("Lab result|0|Klinlab Box 1 - Urgent"), QStringLiteral("|1|Order results completed"),
                           QStringLiteral("|1|Obs"),
                           QStringLiteral("|1|Sample ") + Sample(sampleTime, QStringLiteral("Plasma, Arm")),
                           QStringLiteral("|1|rich:*P-Glukos 7.9 mmol/L (4-6) B-Hb 141 g/L See attached text. Hemolys"),
                           QStringLiteral("|1|Sample ") + Sample(QDateTime(QDate(2026, 3, 2), QTime()), QStringLiteral("Urin")),
                           QStringLiteral("|1|rich:Klart")}));

    lab::OrderSet order = FacadeProxy::Call(Anna(), lab::GetOrder,
                                            SaveOrder({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")},
                                                       .priority = QStringLiteral("S")}));
    TRecordedRow orderRow(1);
    LabRowTexts::RenderOrderRow(orderRow, order);
    ASSERT_EQ(orderRow.items.size(), 2);
    EXPECT_TRUE(orderRow.items[0].startsWith(QStringLiteral("Lab order|0|Klinlab "))) << orderRow.items[0].toStdString();
    EXPECT_TRUE(orderRow.items[0].endsWith(QStringLiteral(" - Urgent")));
    // One item holds all analyses, one per line, each indented by two blanks. This works as an
    // exact comparison because the recorder does not fold plain texts.
    EXPECT_EQ(orderRow.items[1], QStringLiteral("|1|  P-Glukos\n  B-Hb"));

    // With no head row the export must write nothing at all, not even a caption.
    lab::OrderSet none = FacadeProxy::Call(Anna(), lab::NewOrder);
    TRecordedRow emptyRow(1);
    LabRowTexts::RenderOrderRow(emptyRow, none);
    EXPECT_TRUE(emptyRow.items.isEmpty());
}

TEST_P(LabRowTextsTest, TheOrderCardCarriesTheOrderItsLaboratoryAndTheContagiousBloodSignal)
{
    // The attention is saved for the patient before the card is printed; its text and comment are
    // expected back in the card's ContBlood fields.
    test::SaveNewAttention(Anna(), {.patientId = m_marta,
                                    .journalTypeId = m_primary,
                                    .category = QStringLiteral("B"),
                                    .text = QStringLiteral("Hepatit B"),
                                    .comment = QStringLiteral("Sedan 2019")});
    RecordReports();
    lab::OrderSet set = FacadeProxy::Call(Anna(), lab::GetOrder, SaveOrder({.priority = QStringLiteral("S")}));
    // The referrer is set on the client's recordset and not saved, so the card has to take it from
    // the set handed to PrintOrder rather than from the stored order.
    std::get<0>(set)->First();
    std::get<0>(set)->Edit();
    std::get<0>(set)->FieldByName(kReferredBy).SetAsInteger(m_annaDataId);
    std::get<0>(set)->Post();
    ASSERT_TRUE(m_module->PrintOrder(kLabOrderCardReport, set, false));
    ASSERT_EQ(m_printed.size(), 1);
    // value(0) gives an empty map if the report has no main row, so the checks below then fail on
    // empty strings instead of reading past the end.
    const QMap<QString, QString> card = m_printed[0].mainRows.value(0);
    EXPECT_EQ(card.value(QStringLiteral("ContBlood")), QStringLiteral("True"));
    EXPECT_EQ(card.value(QStringLiteral("ContBloodText")), QStringLiteral("Hepatit B"));
    EXPECT_EQ(card.value(QStringLiteral("ContBloodComment")), QStringLiteral("Sedan 2019"));
    EXPECT_EQ(card.value(kPriority), QStringLiteral("Urgent"));
    // The card carries the referrer twice: the id under its own name and, under the order's field
    // name, the id resolved to the person's name.
    EXPECT_EQ(card.value(QStringLiteral("ReferredById")), QString::number(m_annaDataId));
    EXPECT_EQ(card.value(kReferredBy), AnnaName());
    EXPECT_EQ(card.value(QStringLiteral("OrderId")), std::get<0>(set)->FieldByName(kDataRowID).AsString());
    EXPECT_EQ(card.value(QStringLiteral("AddressName")), QStringLiteral("Klinlab"));
    EXPECT_TRUE(card.value(kAddressID).isEmpty()) << "the card's own address id stays empty";

    // An order without a head row still prints and counts as a report, with its order id left
    // empty. A report name that is not known returns false and adds nothing, so the count stays at
    // 2.
    lab::OrderSet empty = FacadeProxy::Call(Anna(), lab::NewOrder);
    ASSERT_TRUE(m_module->PrintOrder(kLabOrderCardReport, empty, false));
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_TRUE(m_printed[1].mainRows.value(0).value(QStringLiteral("OrderId")).isEmpty());
    EXPECT_FALSE(m_module->PrintOrder(QStringLiteral("Lab_OrderCard2"), set, false));
    EXPECT_EQ(m_printed.size(), 2);
}

TEST(LabDateTexts, SampleTimesShowTheDateAloneAtMidnightAndOtherwiseTheMinuteWithoutSeconds)
{
    const QDate day(2026, 3, 1);
    // Seconds are cut, not rounded: 10:15:42 gives 10:15. Midnight is judged by the full time, so
    // 00:00:30 still shows "00:00", while exactly 00:00:00 shows the date alone.
    const struct {
        const char* locale;
        QTime time;
        QString shown;
    } cases[] = {
        {"C", QTime(0, 0), "1 Mar 2026"},
        {"C", QTime(10, 15, 42), "1 Mar 2026 10:15"},
        {"sv_SE", QTime(0, 0), "2026-03-01"},
        {"sv_SE", QTime(0, 0, 30), "2026-03-01 00:00"},
        {"da_DK", QTime(10, 15), "01.03.2026 10.15"},
        {"lv_LV", QTime(10, 15), "01.03.2026 10:15"},
        {"en_US", QTime(0, 0), "3/1/2026"},
        {"en_US", QTime(22, 5), "3/1/2026 10:05 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.time.toString().toStdString());
        // The locale object lives until the end of the round, so it has to be created before the
        // two calls below. Both formatters must give the same text for a moment.
        const test::ScopedDefaultLocale locale(c.locale);
        EXPECT_EQ(LabPreviewTexts::ShortDateTime(QDateTime(day, c.time)), c.shown);
        EXPECT_EQ(TZVLabData::FormatSampleTime(QDateTime(day, c.time)), c.shown);
    }
}

// Value-parameterised tests run only once instantiated; this line supplies the backends and the
// function that names each variant in the test output.
INSTANTIATE_TEST_SUITE_P(Backends, LabRowTextsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
