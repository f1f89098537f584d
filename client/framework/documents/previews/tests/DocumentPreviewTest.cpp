/*
 * Checks the caption and text of preview rows and journal lines against literal strings, on
 * documents stored through the document facade. Most cases store a document with AddDocument,
 * fetch its recordsets with Load, change them locally with Set, and then read single rows through
 * RowText or the journal lines directly. The last two cases instead let FillDocumentPreviewFrame
 * and RenderDocumentRowPreview do their own loading from an id. Load has to come before Set and
 * Data, because both work on the recordsets it puts into the fixture.
 */
#include "DataRowPreViewRich.h"
#include "DocumentFacadeCasebook.h"
#include "DocumentPreview.h"
#include "IDataRow.h"

#include <QTextBrowser>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;

// A stored document's current version, its recordsets editable here to set up each case.
class DocumentPreviewTest : public test::DocumentFacadeCasebookTest {
protected:
    // Assigning through std::tie replaces the five recordsets and destroys the former ones, so a
    // Data() result taken before another Load holds dangling pointers.
    void Load(int dataRowId)
    {
        std::tie(m_document, m_attachments, m_address, m_person,
                 m_watch) = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, dataRowId);
    }

    // Writes into the one row of a recordset, creating it on first use. Fields that are not named
    // keep their values, so later calls in a test build on earlier ones. The hash has no defined
    // order, so the values must not depend on being set in sequence.
    static void Set(DataSet& rows, const QVariantHash& values)
    {
        if (rows.IsEmpty())
            rows.Append();
        else
            rows.Edit();
        for (auto value = values.begin(); value != values.end(); ++value)
            rows.FieldByName(value.key()).SetValue(value.value());
        rows.Post();
    }

    // Only borrows the recordsets. The sent state, linked documents and userName keep their
    // defaults, so a follow-up text built from this has no user name.
    TDocumentPreviewData Data() const
    {
        return {m_document.get(), m_attachments.get(), m_address.get(), m_person.get(), m_watch.get()};
    }

    QString RowText(const QString& caption, const TDocumentPreviewOptions& options = {}) const
    {
        for (const TPreviewRow& row : DocumentPreviewRows(Data(), options))
            if (row.caption == caption)
                return row.text;
        return QStringLiteral("<none>");
    }

    std::unique_ptr<DataSet> m_document, m_attachments, m_address, m_person, m_watch;
};

TEST_P(DocumentPreviewTest, ADocumentWithoutReceiverHasNoAddressRowAndItsJournalLineEndsWithABlank)
{
    Load(AddDocument(QStringLiteral("Letter"), {}));
    EXPECT_EQ(RowText(QStringLiteral("To:")), QStringLiteral("<none>"));
    EXPECT_EQ(DocumentPreviewRows(Data()).first(), (TPreviewRow{QStringLiteral("Name:"), QStringLiteral("Letter")}));
    const QList<TJournalLine> lines = DocumentJournalLines(*m_document, *m_address, *m_person);
    ASSERT_EQ(lines.size(), 1);
    // The blank that separates the name from the receiver stays when no receiver follows, hence
    // "Letter " with its trailing blank.
    EXPECT_EQ(lines.first(), (TJournalLine{QStringLiteral("Document"), 0, QStringLiteral("Letter ")}));
}

TEST_P(DocumentPreviewTest, TheReceiverBlockPutsThePersonAboveTheAddressAndTheCityAfterTheZipCode)
{
    Load(AddDocument(QStringLiteral("Referral"), {}));
    Set(*m_document, {{kDirection, "I"}});
    // The blanks around the name must be trimmed, and the empty title must not add a line or a
    // blank of its own.
    Set(*m_person, {{kName, " Karin Lund "}, {kTitle, ""}});
    Set(*m_address, {{kName, "Vårdcentralen Söderby"}, {kAddress1, "Storgatan 12"}, {kZipCode, "21119"}, {kCity, "Malmö"}});
    EXPECT_EQ(RowText(QStringLiteral("From:")),
              QStringLiteral("Karin Lund\r\nVårdcentralen Söderby\r\nStorgatan 12\r\n21119  Malmö"));
    // The journal joins the receiver's parts with blanks instead of line breaks, and stops before
    // the zip code and city.
    EXPECT_EQ(DocumentJournalLines(*m_document, *m_address, *m_person).first().text,
              QStringLiteral("Referral from Karin Lund Vårdcentralen Söderby Storgatan 12"));

    // Emptying the person's name and the address lines leaves a block of one line, with no empty
    // lines above it. Direction "N" changes the caption to "Address:".
    Set(*m_person, {{kName, ""}});
    Set(*m_address, {{kName, ""}, {kAddress1, ""}, {kZipCode, "8000"}, {kCity, "Aarhus C"}});
    Set(*m_document, {{kDirection, "N"}});
    EXPECT_EQ(RowText(QStringLiteral("Address:")), QStringLiteral("8000  Aarhus C"));
    Set(*m_address, {{kCity, ""}});
    EXPECT_EQ(RowText(QStringLiteral("Address:")), QStringLiteral("8000"));
    // Without a city the default layout drops the two blanks, as they belong to the city. With
    // this option they belong to the zip code and remain, giving "8000  ".
    TDocumentPreviewOptions overview;
    overview.blanksAfterZipCode = true;
    EXPECT_EQ(RowText(QStringLiteral("Address:"), overview), QStringLiteral("8000  "));
}

TEST_P(DocumentPreviewTest, EvaluationStatusAndSettingsFollowTheMarks)
{
    Load(AddDocument(QStringLiteral("Lab answer"), {}));
    // Confirmed is both wanted and done, so it counts as status and leaves the settings. Answered
    // is wanted but not done, so it stays under "To be:".
    Set(*m_document, {{kValidated, "A"},
                      {kVPrio, "H"},
                      {kVComm, "first line\r\nsecond line"},
                      {kTBConfirmed, true},
                      {kConfirmed, true},
                      {kTBAnswered, true},
                      {kAnswered, false}});
    // The line break inside the evaluation comment becomes a blank, while the one between the
    // verdict and the comment is kept.
    EXPECT_EQ(RowText(QStringLiteral("Evaluation:")), QStringLiteral("Accepted, Priority: High\r\nfirst line second line"));
    EXPECT_EQ(RowText(QStringLiteral("Status:")), QStringLiteral("Confirmed"));
    EXPECT_EQ(RowText(QStringLiteral("Settings:")), QStringLiteral("To be: Answered"));
    const QList<TJournalLine> lines = DocumentJournalLines(*m_document, *m_address, *m_person);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].text, QStringLiteral("Evaluation: Accepted, Priority: High\r\nfirst line second line"));

    // The priority "H" from the first Set is still in the row, but with "U" and an empty comment
    // it does not bring up an evaluation. The answered mark is kept too, so it is listed after
    // Evaluated.
    Set(*m_document, {{kValidated, "U"}, {kVComm, ""}, {kTBValidated, true}, {kComment, "call\r\nback "}});
    EXPECT_EQ(RowText(QStringLiteral("Evaluation:")), QStringLiteral("<none>"));
    EXPECT_EQ(RowText(QStringLiteral("Settings:")), QStringLiteral("To be: Evaluated, Answered"));
    // With the evaluation gone, the comment is the second line. Its line break turns into a blank
    // and its trailing blank is not trimmed.
    EXPECT_EQ(DocumentJournalLines(*m_document, *m_address, *m_person)[1].text, QStringLiteral("call back "));
}

TEST_P(DocumentPreviewTest, AttachmentsAreListedWithKindAndSizeAndAnElectronicOneWithoutKind)
{
    Load(AddDocument(QStringLiteral("Notes"), {{QStringLiteral("Visit"), QByteArray(2048, 'x')}}));
    // This attachment exists only in the local recordset, so its size is set by hand. Type "E"
    // yields no kind text, which leaves the comma followed by two blanks in "Referral,  (100)".
    m_attachments->Append();
    m_attachments->FieldByName(kAttachmentName).SetValue(QStringLiteral("Referral"));
    m_attachments->FieldByName(kAttachmentType).SetValue(QStringLiteral("E"));
    m_attachments->FieldByName(kAttSize).SetValue(100);
    m_attachments->Post();
    TDocumentPreviewOptions plainSizes;
    // Plain byte counts keep the expected text independent of the default size format.
    plainSizes.formatSize = [](qint64 bytes) { return QString::number(bytes); };
    EXPECT_EQ(RowText(QStringLiteral("Attachments:"), plainSizes), QStringLiteral("Visit, Text (2048)\r\nReferral,  (100)"));
    TDocumentPreviewOptions view;
    view.attachments = false;
    EXPECT_EQ(RowText(QStringLiteral("Attachments:"), view), QStringLiteral("<none>"));
}

TEST_P(DocumentPreviewTest, OnlyTheCurrentVersionShowsTheFollowUp)
{
    Load(AddDocument(QStringLiteral("Follow me"), {}));
    Set(*m_watch, {{kDataRowId, m_document->FieldByName(kDataRowId).AsInteger()},
                   {kWatchFrom, QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                   {kComment, " check the answer "}});
    // The formatted date is left unchecked between the start and the end. The text starts with
    // "from " because Data() supplies no user name.
    const QString tracking = RowText(QStringLiteral("Tracking:"));
    EXPECT_TRUE(tracking.startsWith(QStringLiteral("from "))) << tracking.toStdString();
    EXPECT_TRUE(tracking.endsWith(QStringLiteral("\r\ncheck the answer")));
    TDocumentPreviewData older = Data();
    older.watch = nullptr;
    bool hasTracking = false;
    for (const TPreviewRow& row : DocumentPreviewRows(older))
        hasTracking |= row.caption == QLatin1StringView("Tracking:");
    EXPECT_FALSE(hasTracking);
}

// User ids and data ids part ways once a user has a second data row: the follow-up names the
// user whose data id the follow-up holds, not the user who happens to have that user id.
TEST_P(DocumentPreviewTest, TheFollowUpNamesTheUserOfItsDataId)
{
    // Anna's second data row puts the data ids one ahead of the user ids. If she were user 1 with
    // data row 1, this row would be 2, Cecilia user 2 with data row 3, and David user 3. Looking
    // up the follow-up's id as a user id would then give David Ny.
    test::CoreRows rows(Db());
    rows.AddUserData(m_userId, "Anna Berg-Holm");
    const int cecilia = rows.AddUser({"cecilia", "pw"});
    const int ceciliaDataId = rows.AddUserData(cecilia, "Cecilia Ek");
    const int david = rows.AddUser({"david", "pw"});
    rows.AddUserData(david, "David Ny");
    rows.AddMembership(cecilia, m_unit);
    rows.AddMembership(david, m_unit);
    ASSERT_EQ(david, ceciliaDataId) << "the fixture needs a user id equal to Cecilia's data id";

    Load(AddDocument(QStringLiteral("Follow me"), {}));
    Set(*m_watch, {{kDataRowId, m_document->FieldByName(kDataRowId).AsInteger()},
                   {kUserId, ceciliaDataId},
                   {kWatchFrom, QDateTime(QDate(2026, 12, 1), QTime(0, 0))}});
    TDocumentPreviewData data = Data();
    // Supplies userName, which turns the leading "from " into "by Cecilia Ek from ".
    CompleteDocumentPreviewData(data, Session());
    QString tracking;
    for (const TPreviewRow& row : DocumentPreviewRows(data))
        if (row.caption == QLatin1StringView("Tracking:"))
            tracking = row.text;
    EXPECT_TRUE(tracking.startsWith(QStringLiteral("by Cecilia Ek from "))) << tracking.toStdString();
}

TEST_P(DocumentPreviewTest, TheRichPreviewIsFilledFromTheServer)
{
    const int id = AddDocument(QStringLiteral("Discharge letter"), {{QStringLiteral("Summary"), "Home again."}});
    TfrmDataRowPreViewRich frame;
    auto document = FillDocumentPreviewFrame(frame, Session(), id, -1);
    EXPECT_EQ(document->FieldByName(kDocName).AsString(), QStringLiteral("Discharge letter"));
    const QString shown = frame.RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Discharge letter")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Summary, Text")));
    // The document was saved once, so version 1 has the same name as the current one.
    EXPECT_EQ(FillDocumentPreviewFrame(frame, Session(), id, 1)->FieldByName(kDocName).AsString(),
              QStringLiteral("Discharge letter"));
    // A version that does not exist gives an empty recordset, not a null pointer. The frame is
    // refilled all the same, so the name shown by the earlier calls must be gone.
    EXPECT_TRUE(FillDocumentPreviewFrame(frame, Session(), id, 7)->IsEmpty()) << "no such version";
    EXPECT_FALSE(frame.RichView()->toPlainText().contains(QStringLiteral("Discharge letter")));
}

// Stands in for a journal row: it hands out the id of the document to load and records the text
// items in order, ignoring rich items.
class LineCollector : public IDataRow {
public:
    explicit LineCollector(int id) : m_id(id) {}
    int GetDataRowID() const override { return m_id; }
    void AddRichItem(const QString&, int, const QTextDocumentFragment&) override {}
    void AddTextItem(const QString& caption, int level, const QString& text) override { lines.append({caption, level, text}); }
    QList<TJournalLine> lines;

private:
    int m_id;
};

TEST_P(DocumentPreviewTest, TheJournalGetsTheDocumentsLines)
{
    LineCollector target(AddDocument(QStringLiteral("Journal letter"), {}));
    RenderDocumentRowPreview(Session(), target);
    // AddDocument sets no comment and stores the evaluation mark "U", so only the name line is
    // expected.
    ASSERT_EQ(target.lines.size(), 1);
    EXPECT_EQ(target.lines.first().text, QStringLiteral("Journal letter "));
}

// Runs every case above once for each backend that AllBackends lists.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentPreviewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
