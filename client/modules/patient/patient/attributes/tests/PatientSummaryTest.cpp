/*
 * Tests the patient summary from stored rows to screen and print. Most cases save a patient and
 * related rows through the facade, let the summary data load them and the preview write them into
 * a fresh view, and then read the text document back as lines, runs, tables and pictures. The
 * printing cases have the same data object fill a report manager and check the datasets it
 * received, up to generating the demo patient card from them. Rows have to be stored before the
 * data is loaded. The marking of call names is tested by itself, without a patient.
 */
#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "ExpressionEvaluator.h"
#include "FacadeProxy.h"
#include "LayoutXml.h"
#include "PageList.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "PatientCardView.h"
#include "PatientSummaryData.h"
#include "PatientSummaryPreview.h"
#include "ReportEngine.h"
#include "ReportFacade.h"
#include "ReportLayout.h"
#include "ReportPipeline.h"
#include "RichFormats.h"
#include "ZVPatient.h"
#include "ZVReportManager.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

namespace qor::test {
namespace {

using namespace PatientCardStyles;

// Call-name marking

struct MarkCase {
    const char* name;
    // Two digits: the word to start at, counted from 1 after the first comma, and the number of
    // words. A 0 or a missing second digit means up to the end of the name. As a QVariant it can
    // also be null, which is tried besides the empty string.
    QVariant nmark;
    // The name in three parts: before the marked characters, the marked ones, after them.
    const char* before;
    // Empty when nothing is to be marked; the whole name then stands in the part before it.
    const char* marked;
    const char* after;
};

// Writes one character per flag, so a list of the wrong length fails the comparison as well as a
// wrong flag does. "Berg, Karl Johan" with Karl marked has 6 plain, 4 marked and 6 plain
// characters.
QString MarkMask(const QList<bool>& marks)
{
    QString mask;
    for (const bool marked : marks)
        mask += marked ? u'#' : u'_';
    return mask;
}

TEST(MarkedCallNameCharactersTest, MarksTheWordsTheMarkNamesAfterTheFirstComma)
{
    // With 21 the start is word 2 and one word is taken: Johan. 12 takes two words from the first,
    // and 2 and 20 both run to the end. Dots and commas part words just as spaces do, and words
    // before the first comma do not count. Nothing is marked for a start of 0 or past the last
    // word, for a character that is no digit, or for a name without a comma.
    const MarkCase cases[] = {
        {"Berg, Karl Johan Erik", QStringLiteral("20"), "Berg, Karl ", "Johan Erik", ""},
        {"Berg, Karl Johan Erik", QStringLiteral("21"), "Berg, Karl ", "Johan", " Erik"},
        {"Berg, Karl Johan Erik", QStringLiteral("12"), "Berg, ", "Karl Johan", " Erik"},
        {"Berg, Karl Johan Erik", QStringLiteral("31"), "Berg, Karl Johan ", "Erik", ""},
        {"Berg, Karl Johan Erik", QStringLiteral("2"), "Berg, Karl ", "Johan Erik", ""},
        {"Berg, Karl.Johan,Erik", QStringLiteral("21"), "Berg, Karl.", "Johan", ",Erik"},
        {"Dr Berg, Karl Johan", QStringLiteral("11"), "Dr Berg, ", "Karl", " Johan"},
        {"Berg, Karl Johan Erik", QStringLiteral("41"), "Berg, Karl Johan Erik", "", ""},
        {"Berg, Karl Johan Erik", QStringLiteral("01"), "Berg, Karl Johan Erik", "", ""},
        {"Berg, Karl Johan Erik", QStringLiteral(""), "Berg, Karl Johan Erik", "", ""},
        {"Berg, Karl Johan Erik", QVariant(), "Berg, Karl Johan Erik", "", ""},
        {"Berg, Karl Johan Erik", QStringLiteral("x1"), "Berg, Karl Johan Erik", "", ""},
        {"Berg, Karl Johan Erik", QStringLiteral("2x"), "Berg, Karl Johan Erik", "", ""},
        {"Karl Johan", QStringLiteral("11"), "Karl Johan", "", ""},
    };
    for (const MarkCase& test : cases) {
        const QString name = QString::fromUtf8(test.name);
        // Checks the table row itself: the three parts have to add up to the name, or the mask
        // made from their lengths would be wrong.
        ASSERT_EQ(QString::fromUtf8(test.before) + QString::fromUtf8(test.marked) + QString::fromUtf8(test.after), name);
        // qstrlen counts bytes, which equal characters here because the names are plain ASCII. A
        // name with a letter such as å would make the mask too long.
        const QString expected = QString(qsizetype(qstrlen(test.before)), u'_') + QString(qsizetype(qstrlen(test.marked)), u'#') +
                                 QString(qsizetype(qstrlen(test.after)), u'_');
        EXPECT_EQ(MarkMask(MarkedCallNameCharacters(name, test.nmark)), expected)
            << test.name << " with " << test.nmark.toString().toStdString();
    }
}

// The document as written

struct Line {
    QString text;
    int textStyle = -1; // of the first run
    int paraStyle = -1;
};

// A stretch of a paragraph in one character format. Within this namespace the name hides
// qor::TextRun, which therefore has to be written in full where the report's pages are read.
struct TextRun {
    QString text;
    int textStyle = -1;
    bool isLink = false;
    int tag = 0;
};

// Walks the blocks in document order, those inside table cells included, so the text of a table
// shows up among the lines too.
QList<Line> LinesOf(const QTextDocument& document)
{
    QList<Line> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const auto first = block.begin();
        // An empty block has no fragment to ask, so its own character format gives the style.
        const int textStyle = first.atEnd() ? TextStyleOf(block.charFormat()) : TextStyleOf(first.fragment().charFormat());
        lines.append({block.text(), textStyle, ParaStyleOf(block.blockFormat())});
    }
    return lines;
}

// Qt hands out one fragment for a stretch of equal format, so neighbouring texts written in the
// same style come back as a single run. The run counts expected in the tests depend on this.
QList<TextRun> RunsOf(const QTextBlock& block)
{
    QList<TextRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // The fragment of a picture holds just a placeholder character, which is replaced by a
        // readable marker.
        const QString text = format.isImageFormat() ? QStringLiteral("<picture>") : it.fragment().text();
        runs.append({text, TextStyleOf(format), format.isAnchor(), ItemTagOf(format)});
    }
    return runs;
}

// Lists the tables directly under the root frame; one nested in a cell would not be found. The
// document owns them, so the pointers are good until the next Write replaces the view.
QList<QTextTable*> TablesOf(const QTextDocument& document)
{
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.append(table);
    }
    return tables;
}

// A name can occur more than once, as one relative already brings two tables of the same name.
QStringList TableNames(const QTextDocument& document)
{
    QStringList names;
    for (const QTextTable* table : TablesOf(document))
        names.append(table->objectName());
    return names;
}

// Reads row 0. Going through a document fragment gives plain text, in which paragraphs are parted
// by newlines.
QString CellText(QTextTable& table, int column)
{
    QTextCursor cursor = table.cellAt(0, column).firstCursorPosition();
    cursor.setPosition(table.cellAt(0, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

// Encodes a picture of one colour in memory; the buffer writes straight into the returned array.
QByteArray JpegBytes(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class PatientSummaryTest : public PatientCardTest {
protected:
    using Fill = std::function<void(DataSet& row)>;

    QString Ticket() const { return m_frameData.Ticket(); }

    // The patients share one birth date but get a new code number at each call, so two of the same
    // name remain distinct. The fill can read the row as well as change it, for instance to learn
    // the new number.
    int StoreNamedPatient(const QString& name, const Fill& fill = {}) const
    {
        return StorePatient(NewCodeNumber(QDate(1971, 4, 2), true), name, QDate(1971, 4, 2), fill);
    }

    // Each fill makes one address of the patient.
    void StoreAddresses(int patientId, const QList<Fill>& fills) const
    {
        // The fetched set brings the columns and the addresses already stored. A fill gets its row
        // after Append and before Post, with PatientID already set.
        DataSet rows;
        CallInto(rows, {ServerName(), Ticket()}, EditPatientFacade::GetAddresses, patientId);
        for (const Fill& fill : fills) {
            rows.Append();
            rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            fill(rows);
            rows.Post();
        }
        FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::SaveAddresses, rows);
    }

    // Works as StoreAddresses does. The type is left to the fill, so a relative without one is
    // possible.
    void StoreRelatives(int patientId, const QList<Fill>& fills) const
    {
        DataSet rows;
        CallInto(rows, {ServerName(), Ticket()}, EditPatientFacade::GetRelatives, patientId);
        for (const Fill& fill : fills) {
            rows.Append();
            rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            fill(rows);
            rows.Post();
        }
        FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::SaveRelatives, rows);
    }

    // Takes a single fill and adds one employer to those fetched.
    void StoreEmployer(int patientId, const Fill& fill) const
    {
        DataSet rows;
        CallInto(rows, {ServerName(), Ticket()}, EditPatientFacade::GetEmployers, patientId);
        rows.Append();
        rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        fill(rows);
        rows.Post();
        FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::SaveEmployers, rows);
    }

    // The term is found by its name among the code terms the facade returns, so it has to be one
    // of them. As the present codes are fetched first, a second call adds another code.
    void StoreCode(int patientId, const QString& term, const QString& code) const
    {
        const std::unique_ptr<DataSet> terms = FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::GetCodeTerms);
        const std::unique_ptr<DataSet> codes = FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::GetPatientCodes,
                                                                 patientId);
        codes->Append();
        codes->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        codes->FieldByName(QStringLiteral("TermID")).SetAsInteger(TermID(*terms, term));
        codes->FieldByName(QStringLiteral("Code")).SetAsString(code);
        FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::SavePatientCodes, *codes, patientId);
    }

    // The bytes are not looked at here, so data that is no picture can be handed over as well.
    void StorePhoto(int patientId, const QByteArray& bytes) const
    {
        const std::unique_ptr<DataSet> photo = FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::GetPatientPhoto,
                                                                 patientId);
        photo->Append();
        photo->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        photo->FieldByName(QStringLiteral("Photo")).SetAsBytes(bytes);
        photo->Post();
        FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::SavePatientPhoto, *photo);
    }

    int RelativeTypeID(const QString& name) const
    {
        DataSet types;
        CallInto(types, {ServerName(), Ticket()}, EditPatientFacade::GetRelativeTypes);
        return TermID(types, name);
    }

    // Loads the patient and writes the summary into a new view.
    void Write(int patientId, const TZVPatient& patient = {})
    {
        // Load has to come first, since the preview reads what it put into data. A new view for
        // each call keeps text and pictures of an earlier case out of the next one. The patient
        // argument says whether the patient is deceased; the default one gives a living patient.
        data.Load({ServerName(), Ticket()}, patientId);
        view = std::make_unique<TPatientCardView>();
        TPatientSummaryPreview(data, module.CodeNumbers(), {ServerName(), Ticket()}).Write(*view, patient);
    }

    const QTextDocument& Document() const { return *view->document(); }
    // The preview keeps its pictures as resources of the document, under the qor-picture scheme
    // and a name. A name it did not use gives a null image, which the photo test relies on.
    QImage Picture(const char* name) const
    {
        return view->document()
            ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qor-picture:") + QLatin1String(name)))
            .value<QImage>();
    }

    QList<Line> Lines() const { return LinesOf(Document()); }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Line& line : Lines())
            texts.append(line.text);
        return texts;
    }

    // The texts of the lines in the paragraph style, in order.
    QStringList TextsIn(int paraStyle) const
    {
        QStringList texts;
        for (const Line& line : Lines()) {
            if (line.paraStyle == paraStyle)
                texts.append(line.text);
        }
        return texts;
    }

    // The first line with exactly this text, trailing spaces included, or nullopt.
    std::optional<Line> FindLine(const QString& text) const
    {
        for (const Line& line : Lines()) {
            if (line.text == text)
                return line;
        }
        return std::nullopt;
    }

    // The runs of the first block whose text starts with start.
    QList<TextRun> RunsOfLine(const QString& start) const
    {
        for (QTextBlock block = Document().begin(); block.isValid(); block = block.next()) {
            if (block.text().startsWith(start))
                return RunsOf(block);
        }
        // Reports the missing line itself and hands back an empty list, so a caller has to check
        // the size before it indexes.
        ADD_FAILURE() << "no line starts with " << start.toStdString();
        return {};
    }

    // Returns a reference and so has nothing to give for an unknown name; the exception then ends
    // the test as a failure.
    static DataSet& XDataset(const TZVReportManager& manager, const QString& name)
    {
        for (const TZVReportManager::NamedDataSet& added : manager.XDatasets()) {
            if (added.name == name)
                return *added.data;
        }
        throw Exception(QStringLiteral("No dataset %1").arg(name));
    }

    // One object serves both the view and the print data of a test. Some cases also compare the
    // addresses of its datasets with those the report manager holds.
    TPatientSummaryData data;
    std::unique_ptr<TPatientCardView> view;
};

// Demographics and addresses

TEST_F(PatientSummaryTest, PatientWithoutAddressesGetsTheWarningAndNoDomiciledBlock)
{
    const int patientId = StoreNamedPatient(QStringLiteral("Lund, Eva"));
    Write(patientId);

    // The text is compared to the letter, so the wording here and in the preview have to change
    // together.
    const std::optional<Line> warning = FindLine(QStringLiteral("There is no active adress for this patient!"));
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->textStyle, kHighlightText);
    EXPECT_EQ(warning->paraStyle, kNormalPara);
    EXPECT_FALSE(Texts().contains(QStringLiteral("Domiciled Address:")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("More adresses")));

    QObject owner;
    TZVReportManager manager;
    data.AddPrintData({ServerName(), Ticket()}, patientId, owner, manager);
    DataSet& addresses = XDataset(manager, QStringLiteral("Addresses"));
    // The report gets one address row even without an address, with every field null, whereas the
    // domiciled dataset stays empty.
    ASSERT_EQ(addresses.RecordCount(), 1);
    for (Field* field : addresses.Fields())
        EXPECT_TRUE(field->IsNull()) << field->FieldName().toStdString();
    EXPECT_TRUE(XDataset(manager, QStringLiteral("Domiciled_address")).IsEmpty());
}

TEST_F(PatientSummaryTest, OnlyDomiciledAddressIsWrittenAsItsBlockWithoutMoreAddresses)
{
    const int patientId = StoreNamedPatient(QStringLiteral("Lund, Eva"));
    // Every part of the address is filled, so the block below shows where each one goes.
    StoreAddresses(patientId, {[](DataSet& row) {
                       row.FieldByName(QStringLiteral("AddressType")).SetAsInteger(0);
                       row.FieldByName(QStringLiteral("Domiciled")).SetAsBoolean(true);
                       row.FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
                       row.FieldByName(QStringLiteral("CareOf")).SetAsString(QStringLiteral("Per Lund"));
                       row.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Storgatan 1"));
                       row.FieldByName(QStringLiteral("ZipCode")).SetAsString(QStringLiteral("123 45"));
                       row.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Norrby"));
                       row.FieldByName(QStringLiteral("CityCode")).SetAsString(QStringLiteral("0180"));
                       row.FieldByName(QStringLiteral("State")).SetAsString(QStringLiteral("Uppland"));
                       row.FieldByName(QStringLiteral("Country")).SetAsString(QStringLiteral("Sverige"));
                   }});
    Write(patientId);

    const QStringList texts = Texts();
    const qsizetype start = texts.indexOf(QStringLiteral("Domiciled Address:"));
    ASSERT_GE(start, 0);
    // The heading and five lines: care of, street, then postcode, city and city code together on
    // one line, state, and country.
    EXPECT_EQ(texts.mid(start, 6),
              (QStringList{QStringLiteral("Domiciled Address:"), QStringLiteral("C/O : Per Lund"), QStringLiteral("Storgatan 1"),
                           QStringLiteral("123 45 Norrby Code:0180"), QStringLiteral("Uppland"), QStringLiteral("Sverige")}));
    EXPECT_FALSE(texts.contains(QStringLiteral("There is no active adress for this patient!")));
    EXPECT_FALSE(texts.contains(QStringLiteral("More adresses")));
    EXPECT_FALSE(TableNames(Document()).contains(QStringLiteral("AddressesOther")));

    QObject owner;
    TZVReportManager manager;
    data.AddPrintData({ServerName(), Ticket()}, patientId, owner, manager);
    // The count is the same as for a patient without any address. The domiciled address is handed
    // over in a dataset of its own.
    EXPECT_EQ(XDataset(manager, QStringLiteral("Addresses")).RecordCount(), 1);
    DataSet& domiciled = XDataset(manager, QStringLiteral("Domiciled_address"));
    ASSERT_EQ(domiciled.RecordCount(), 1);
    EXPECT_EQ(domiciled.FieldByName(QStringLiteral("Address1")).AsString(), QStringLiteral("Storgatan 1"));
    EXPECT_EQ(domiciled.FieldByName(QStringLiteral("CityCode")).AsString(), QStringLiteral("0180"));
    EXPECT_TRUE(domiciled.FieldByName(QStringLiteral("Active")).AsBoolean());
}

TEST_F(PatientSummaryTest, OtherAddressesFollowInTypeOrderBesideTheirTypeLines)
{
    const int patientId = StoreNamedPatient(QStringLiteral("Lund, Eva"));
    // Makes a fill for a short address. The inner lambda copies what it captures because it runs
    // after this one has returned; the text pointer stays good since it points to a string
    // literal.
    const auto address = [](int type, bool active, const char* address1) {
        return [=](DataSet& row) {
            row.FieldByName(QStringLiteral("AddressType")).SetAsInteger(type);
            row.FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
            row.FieldByName(QStringLiteral("Address1")).SetAsString(QString::fromUtf8(address1));
        };
    };
    // Type 2 is stored ahead of type 1, so the Work address coming out first shows that the type
    // sets the order and not the entry. The blank in front of its postcode has to be gone in the
    // line "111 22 Stad".
    StoreAddresses(patientId, {address(2, false, "Sommarvägen 3"), [](DataSet& row) {
                                   row.FieldByName(QStringLiteral("AddressType")).SetAsInteger(1);
                                   row.FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
                                   row.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Verkstaden"));
                                   row.FieldByName(QStringLiteral("ZipCode")).SetAsString(QStringLiteral(" 111 22"));
                                   row.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Stad"));
                                   row.FieldByName(QStringLiteral("PhoneNumber")).SetAsString(QStringLiteral("08-1"));
                               }});
    Write(patientId);

    EXPECT_TRUE(Texts().contains(QStringLiteral("More adresses")));
    // Parts without a value give no line: Sommarvägen 3 has neither postcode, city nor phone and
    // takes one line, the Work address three.
    EXPECT_EQ(TextsIn(kAddressesOtherPara), (QStringList{QStringLiteral("Verkstaden"), QStringLiteral("111 22 Stad"),
                                                         QStringLiteral("Phone: 08-1"), QStringLiteral("Sommarvägen 3")}));
    QStringList typeLines;
    for (QTextTable* table : TablesOf(Document())) {
        if (table->objectName() != u"AddressesOther")
            continue;
        // An address has its own table, with the type line in column 0 at a fixed width of 200
        // pixels.
        EXPECT_EQ(table->format().columnWidthConstraints().value(0), QTextLength(QTextLength::FixedLength, 200));
        typeLines.append(CellText(*table, 0));
    }
    EXPECT_EQ(typeLines, (QStringList{QStringLiteral("Work:  Active"), QStringLiteral("Summer address:  ")}));
    // An active address is highlighted. An inactive one stays in the normal style, and its type is
    // followed by two spaces and nothing more.
    EXPECT_EQ(FindLine(QStringLiteral("Work:  Active"))->textStyle, kHighlightText);
    EXPECT_EQ(FindLine(QStringLiteral("Summer address:  "))->textStyle, kNormalText);

    QObject owner;
    TZVReportManager manager;
    data.AddPrintData({ServerName(), Ticket()}, patientId, owner, manager);
    DataSet& printed = XDataset(manager, QStringLiteral("Addresses"));
    QStringList rows;
    for (printed.First(); !printed.Eof(); printed.Next())
        rows.append(printed.FieldByName(QStringLiteral("AddressTypeName")).AsString() + u'/' +
                    printed.FieldByName(QStringLiteral("Address1")).AsString());
    // The first printed row is blank, hence the lone slash. The stored addresses follow it in type
    // order with their type names.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("/"), QStringLiteral("Work/Verkstaden"),
                                 QStringLiteral("Summer address/Sommarvägen 3")}));
}

TEST_F(PatientSummaryTest, DemographicsLineMarksTheCallNameAndShowsSexAndCodeNumber)
{
    QString codeNumber;
    const int patientId = StoreNamedPatient(QStringLiteral("Berg, Karl Johan Erik"), [&](DataSet& row) {
        // StoreNamedPatient makes the number itself and returns just the ID, so the fill reads it
        // from the row.
        codeNumber = row.FieldByName(QStringLiteral("CodeNumber")).AsString();
        // The blanks around the title must not reach the text, which starts with "Dr. Berg".
        row.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral(" Dr. "));
        row.FieldByName(QStringLiteral("NMark")).SetAsString(QStringLiteral("20"));
        row.FieldByName(QStringLiteral("Sex")).SetAsString(QStringLiteral("M"));
        row.FieldByName(QStringLiteral("Email")).SetAsString(QStringLiteral("karl@example.org"));
        row.FieldByName(QStringLiteral("PhoneNumber")).SetAsString(QStringLiteral("018-12"));
    });
    Write(patientId);

    // The mark 20 runs from the second word to the end, so the line falls into five runs: title,
    // surname and Karl in normal text, Johan Erik in the underlined style, two spaces, the picture
    // for the sex, and four spaces with the code number.
    const QList<TextRun> runs = RunsOfLine(QStringLiteral("Dr. Berg"));
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs[0].text, QStringLiteral("Dr. Berg, Karl "));
    EXPECT_EQ(runs[0].textStyle, kNormalText);
    EXPECT_EQ(runs[1].text, QStringLiteral("Johan Erik"));
    EXPECT_EQ(runs[1].textStyle, kHeadingUnderlineText);
    EXPECT_EQ(runs[2].text, QStringLiteral("  "));
    EXPECT_EQ(runs[3].text, QStringLiteral("<picture>"));
    EXPECT_EQ(runs[4].text, QStringLiteral("    ") + FormatCodeNumber(codeNumber, QStringLiteral("C"), {}));
    EXPECT_EQ(runs[4].textStyle, kNormalText);
    EXPECT_EQ(Picture("sex").size(), QSize(16, 16));

    EXPECT_TRUE(Texts().contains(QStringLiteral("Phone: 018-12")));
    const QList<TextRun> email = RunsOfLine(QStringLiteral("eMail: "));
    ASSERT_EQ(email.size(), 2);
    EXPECT_TRUE(email[1].isLink);
    EXPECT_EQ(email[1].text, QStringLiteral("karl@example.org"));
    // The tag tells what a link stands for: here a fixed value for mail, while a relative's link
    // carries a patient ID.
    EXPECT_EQ(email[1].tag, kEmailLinkTag);
    EXPECT_EQ(email[1].textStyle, kJump3Text);
}

TEST_F(PatientSummaryTest, PhotoIsShownInItsTableOnlyWhenItIsAJpeg)
{
    struct PhotoCase {
        const char* name;
        QByteArray bytes;
        bool shown;
    };
    const PhotoCase cases[] = {
        {"JPEG", JpegBytes(QSize(300, 200)), true},
        {"not a JPEG", QByteArray("GIF89a not a picture"), false},
    };
    for (const PhotoCase& test : cases) {
        SCOPED_TRACE(test.name);
        const int patientId = StoreNamedPatient(QStringLiteral("Holm, Ulla"), [](DataSet& row) {
            // This mark does not begin with a digit and marks nothing. Name and following spaces
            // then share one style and come back as the single run checked below, where a marked
            // name would leave the spaces in a run of their own.
            row.FieldByName(QStringLiteral("NMark")).SetAsString(QStringLiteral("a1"));
        });
        StorePhoto(patientId, test.bytes);
        Write(patientId);

        const QList<TextRun> name = RunsOfLine(QStringLiteral("Holm, Ulla"));
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(name[0].text, QStringLiteral("Holm, Ulla  "));
        EXPECT_EQ(name[0].textStyle, kNormalText);
        // Table and picture go together: the other bytes bring neither.
        EXPECT_EQ(TableNames(Document()).contains(QStringLiteral("table")), test.shown);
        const QImage photo = Picture("photo");
        EXPECT_EQ(photo.isNull(), !test.shown);
        if (test.shown) {
            // 300 x 200 turns into 90 x 120, so the shown size does not follow the proportions of
            // the stored picture.
            EXPECT_EQ(photo.size(), QSize(90, 120));
        }
    }
}

// Sections

TEST_F(PatientSummaryTest, SectionsFollowInTheirOrder)
{
    // Comment and doctor set here, and the former number, address, code, relative and employer
    // stored below, give the summary something to write for each section.
    const int patientId = StoreNamedPatient(QStringLiteral("Ek, Stina"), [&](DataSet& row) {
        row.FieldByName(QStringLiteral("Comment")).SetAsString(QStringLiteral("Allergic\r\nto nuts"));
        row.FieldByName(QStringLiteral("InterpreterNeeded")).SetAsBoolean(true);
        row.FieldByName(QStringLiteral("FDUserID")).SetAsInteger(Ids().madsUserId);
    });
    // Has to be read before the change; afterwards the patient row holds the new number and the
    // old one is left to the history.
    const QString oldCode = StoredPatient(patientId)->FieldByName(QStringLiteral("CodeNumber")).AsString();
    ChangePatient(patientId, [](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1971, 4, 2), true));
    });
    StoreAddresses(patientId, {[](DataSet& row) {
                       row.FieldByName(QStringLiteral("AddressType")).SetAsInteger(3);
                       row.FieldByName(QStringLiteral("Address1")).SetAsString(QStringLiteral("Tillfälligt"));
                   }});
    StoreCode(patientId, QStringLiteral("Blood group"), QStringLiteral("AB"));
    StoreRelatives(patientId,
                   {[](DataSet& row) { row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Ek, Olle")); }});
    StoreEmployer(patientId, [](DataSet& row) { row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Bruket")); });
    // Goes straight to the preview. The stored patient is not marked as deceased.
    TZVPatient deceased;
    deceased.SetDeceased(true);
    deceased.SetDeceasedDate(QDate(2024, 3, 1).startOfDay());
    Write(patientId, deceased);

    QStringList headings;
    for (const Line& line : Lines()) {
        // The names of relatives are set in the heading text style too, so the paragraph style is
        // needed to tell section headings from them.
        if (line.textStyle == kHeadingText && line.paraStyle != kNormalPara)
            headings.append(line.text);
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("The patient is deceased since 2024-03-01"), QStringLiteral("Demographics"),
                                     QStringLiteral("More adresses"), QStringLiteral("Family doctor"), QStringLiteral("Codes"),
                                     QStringLiteral("Relatives"), QStringLiteral("Employer: "),
                                     QStringLiteral("The patients former Patient ID"), QStringLiteral("Comments")}));
    EXPECT_EQ(FindLine(QStringLiteral("The patient is deceased since 2024-03-01"))->paraStyle, kPatDeceasedPara);
    EXPECT_TRUE(Texts().contains(QStringLiteral("Needs interpreter")));
    // The line break in the stored comment has become a single space.
    EXPECT_TRUE(Texts().contains(QStringLiteral("Allergic to nuts")));
    // The one relative brings two tables, both named Relatives.
    EXPECT_EQ(TableNames(Document()),
              (QStringList{QStringLiteral("AddressesOther"), QStringLiteral("CodeWork"), QStringLiteral("Relatives"),
                           QStringLiteral("Relatives"), QStringLiteral("CNHistory")}));
    // The history table is the last one because the comments that follow it are written without a
    // table.
    QTextTable& history = *TablesOf(Document()).last();
    EXPECT_EQ(CellText(history, 0), oldCode);
}

TEST_F(PatientSummaryTest, DeceasedWithoutDateAndDoubleRegistrationGetTheirLines)
{
    // Both patients get the same name, so it is the code number in the line that tells which one
    // is meant.
    const int masterId = StoreNamedPatient(QStringLiteral("Ros, Anna"));
    const QString masterCode = StoredPatient(masterId)->FieldByName(QStringLiteral("CodeNumber")).AsString();
    const int patientId = StoreNamedPatient(QStringLiteral("Ros, Anna"));
    // The master goes first, then the double, whose summary gets the line.
    FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::SetDoubleReg, masterId, patientId);
    TZVPatient deceased;
    deceased.SetDeceased(true);
    Write(patientId, deceased);

    // Without a date the words "Unknown deceased date" take its place, with a blank behind them.
    // The master's code number follows as it is stored, without formatting.
    EXPECT_EQ(TextsIn(kPatDeceasedPara),
              (QStringList{QStringLiteral("The patient is deceased since Unknown deceased date "),
                           QStringLiteral("The patient is a double-registration of Ros, Anna   Patient ID ") + masterCode}));
}

TEST_F(PatientSummaryTest, LivingPatientWithoutDoubleRegistrationHasNeitherLine)
{
    // The default patient is not deceased and no double registration is stored, so nothing may be
    // written in this paragraph style.
    Write(StoreNamedPatient(QStringLiteral("Ros, Anna")));

    EXPECT_TRUE(TextsIn(kPatDeceasedPara).isEmpty());
}

TEST_F(PatientSummaryTest, FormerPatientIdsLeaveOutTheCurrentOneUnlessTheTypeIsBirthDateOnly)
{
    struct HistoryCase {
        const char* name;
        // Runs between storing the patient and writing the summary; the first code number is read
        // before it.
        std::function<void(int patientId, const QString& firstCode)> change;
        bool firstCodeShown;
    };
    // Storing a patient leaves one history entry with the present number, and that one is not
    // shown. Once the number changes, the first has become a former one and appears. With type B
    // the entry is shown although the number has stayed the same.
    const HistoryCase cases[] = {
        {"one entry, the current code number", [](int, const QString&) {}, false},
        {"the code number changed",
         [this](int patientId, const QString&) {
             ChangePatient(patientId, [](DataSet& row) {
                 row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(QDate(1971, 4, 2), true));
             });
         },
         true},
        {"type B keeps the last entry",
         [this](int patientId, const QString&) {
             ChangePatient(patientId, [](DataSet& row) {
                 row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("B"));
             });
         },
         true},
    };
    for (const HistoryCase& test : cases) {
        SCOPED_TRACE(test.name);
        const int patientId = StoreNamedPatient(QStringLiteral("Alm, Per"));
        const QString firstCode = StoredPatient(patientId)->FieldByName(QStringLiteral("CodeNumber")).AsString();
        test.change(patientId, firstCode);
        Write(patientId);

        const QList<QTextTable*> tables = TablesOf(Document());
        QStringList shown;
        for (QTextTable* table : tables) {
            if (table->objectName() == u"CNHistory")
                shown.append(CellText(*table, 0));
        }
        // Comparing the whole list also makes sure that the present number does not stand beside
        // the first one. The heading comes and goes with the entries.
        EXPECT_EQ(shown, test.firstCodeShown ? QStringList{firstCode} : QStringList{});
        EXPECT_EQ(Texts().contains(QStringLiteral("The patients former Patient ID")), test.firstCodeShown);
    }
}

TEST_F(PatientSummaryTest, RelativeWithARegisteredPatientsCodeNumberIsALink)
{
    // Stored as a patient of its own, so that the same number on the relative below leads to it.
    const QString registeredCode = NewCodeNumber(QDate(1950, 1, 9), false);
    const int registeredId = StorePatient(registeredCode, QStringLiteral("Alm, Greta"), QDate(1950, 1, 9));
    const int patientId = StoreNamedPatient(QStringLiteral("Alm, Per"));
    const int mother = RelativeTypeID(QStringLiteral("Mother"));
    // Makes a fill with the fields all three relatives share. A typeId of -1 leaves the type
    // unset. The values are captured by copy because the fill runs after this lambda has returned.
    const auto relative = [](const QString& name, const QString& codeNumber, int typeId) {
        return [=](DataSet& row) {
            row.FieldByName(QStringLiteral("Name")).SetAsString(name);
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(codeNumber);
            if (typeId > 0)
                row.FieldByName(QStringLiteral("RelativeTypeID")).SetAsInteger(typeId);
        };
    };
    // Three kinds of number: that of a registered patient, a new one that no patient here was
    // stored with, and text that is no number. Greta also gets both flags and contact data on top
    // of the shared fill.
    StoreRelatives(patientId, {[&](DataSet& row) {
                                   relative(QStringLiteral("Alm, Greta"), registeredCode, mother)(row);
                                   row.FieldByName(QStringLiteral("Deceased")).SetAsBoolean(true);
                                   row.FieldByName(QStringLiteral("Custodian")).SetAsBoolean(true);
                                   row.FieldByName(QStringLiteral("Email")).SetAsString(QStringLiteral("greta@example.org"));
                                   row.FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Norrby"));
                               },
                               relative(QStringLiteral("Alm, Nils"), NewCodeNumber(QDate(1948, 6, 1), true), -1),
                               relative(QStringLiteral("Alm, Ove"), QStringLiteral("no number"), -1)});
    Write(patientId);

    // Three runs: the type, the linked name and the custody note. The deceased mark is part of the
    // link's text, the custody note is not.
    const QList<TextRun> linked = RunsOfLine(QStringLiteral("Mother  "));
    ASSERT_EQ(linked.size(), 3);
    EXPECT_EQ(linked[0].textStyle, kHeadingText);
    EXPECT_EQ(linked[1].text, QStringLiteral("Alm, Greta   [Deceased]"));
    EXPECT_TRUE(linked[1].isLink);
    EXPECT_EQ(linked[1].tag, registeredId);
    EXPECT_EQ(linked[1].textStyle, kJump2Text);
    EXPECT_EQ(linked[2].text, QStringLiteral("   In custody of"));
    EXPECT_TRUE(Texts().contains(QStringLiteral(" Relative ID: ") + registeredCode));
    // Without a type the line begins with the blank in front of the name. Every run of it is
    // checked, so a link further along would fail as well.
    for (const char* name : {" Alm, Nils", " Alm, Ove"}) {
        for (const TextRun& run : RunsOfLine(QString::fromUtf8(name))) {
            EXPECT_FALSE(run.isLink) << name;
            EXPECT_EQ(run.textStyle, kHeadingText) << name;
        }
    }
    // The patient has neither addresses nor codes, so the first table in the document is that of
    // the first relative. Its columns hold the mail, the address label and the address.
    QTextTable& contacts = *TablesOf(Document()).first();
    EXPECT_EQ(CellText(contacts, 0), QStringLiteral("eMail: greta@example.org"));
    EXPECT_EQ(CellText(contacts, 1), QStringLiteral("Address: "));
    EXPECT_EQ(CellText(contacts, 2), QStringLiteral(" Norrby"));

    QObject owner;
    TZVReportManager manager;
    data.AddPrintData({ServerName(), Ticket()}, patientId, owner, manager);
    DataSet& printed = XDataset(manager, QStringLiteral("Relatives"));
    QStringList types;
    for (printed.First(); !printed.Eof(); printed.Next())
        types.append(printed.FieldByName(QStringLiteral("Name")).AsString() + u'/' +
                     printed.FieldByName(QStringLiteral("RelativeType")).AsString());
    // The report gets the type as a name, left empty for a relative without one.
    EXPECT_EQ(types,
              (QStringList{QStringLiteral("Alm, Greta/Mother"), QStringLiteral("Alm, Nils/"), QStringLiteral("Alm, Ove/")}));
}

TEST_F(PatientSummaryTest, FamilyDoctorSectionAndRowOnlyWithADoctorOrUnit)
{
    // Unit and doctor names are read from the server, so the expected lines follow the stored
    // data, with whichever unit comes first.
    const std::unique_ptr<DataSet> units = FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::GetUnits);
    units->First();
    const int unitId = units->FieldByName(QStringLiteral("UnitID")).AsInteger();
    const QString unitName = units->FieldByName(QStringLiteral("Name")).AsString();
    const std::unique_ptr<DataSet> doctor = FacadeProxy::Call({ServerName(), Ticket()}, EditPatientFacade::GetUser,
                                                              Ids().madsUserId);
    doctor->First();
    const QString doctorName = doctor->FieldByName(QStringLiteral("Name")).AsString();
    const std::unique_ptr<DataSet> statuses = FacadeProxy::Call({ServerName(), Ticket()},
                                                                EditPatientFacade::GetFamilyDoctorStatuses);
    const int listed = TermID(*statuses, QStringLiteral("Listed"));

    struct DoctorCase {
        const char* name;
        int userId; // 0: none stored
        int unitId;
        QStringList lines;
    };
    // The lines expected below the heading, or none when the section is missing. With no doctor,
    // title and name are both empty and just the blank between them is left, hence the two spaces
    // after "Doctor:".
    const DoctorCase cases[] = {
        {"none", 0, 0, {}},
        {"unit only",
         0,
         unitId,
         {QStringLiteral("State per: 2023-05-04"), QStringLiteral("At unit: ") + unitName, QStringLiteral("Doctor:  "),
          QStringLiteral("Status: Listed")}},
        {"doctor only",
         Ids().madsUserId,
         0,
         {QStringLiteral("State per: 2023-05-04"), QStringLiteral("At unit: "),
          QStringLiteral("Doctor: ") + doctor->FieldByName(QStringLiteral("Title")).AsString() + u' ' + doctorName,
          QStringLiteral("Status: Listed")}},
    };
    for (const DoctorCase& test : cases) {
        SCOPED_TRACE(test.name);
        const int patientId = StoreNamedPatient(QStringLiteral("Dahl, Siv"), [&](DataSet& row) {
            if (test.userId > 0)
                row.FieldByName(QStringLiteral("FDUserID")).SetAsInteger(test.userId);
            if (test.unitId > 0)
                row.FieldByName(QStringLiteral("FDUnitID")).SetAsInteger(test.unitId);
            // Status and date are stored in the first case too and still bring no section: it
            // takes a doctor or a unit.
            row.FieldByName(QStringLiteral("FDStatus")).SetAsInteger(listed);
            row.FieldByName(QStringLiteral("FDChanged")).SetAsDateTime(QDate(2023, 5, 4).startOfDay());
        });
        Write(patientId);

        const QStringList texts = Texts();
        const qsizetype heading = texts.indexOf(QStringLiteral("Family doctor"));
        EXPECT_EQ(heading >= 0, !test.lines.isEmpty());
        if (heading >= 0) {
            EXPECT_EQ(FindLine(QStringLiteral("Family doctor"))->paraStyle, kSubHeadingPara);
            EXPECT_EQ(texts.mid(heading + 1, 4), test.lines);
        }
        // The dataset follows the same rule as the section on screen: one row with a doctor or a
        // unit, otherwise none.
        EXPECT_EQ(data.FamilyDoctor().RecordCount(), test.lines.isEmpty() ? 0 : 1);
    }
}

// Printing

TEST_F(PatientSummaryTest, AddPrintDataAddsTheDatasetsInOrderOnTheirFirstRows)
{
    const int patientId = StoreNamedPatient(QStringLiteral("Sand, Bo"));
    StoreCode(patientId, QStringLiteral("Blood group"), QStringLiteral("0"));
    StoreCode(patientId, QStringLiteral("Insurance number"), QStringLiteral("F-1"));
    QObject owner;
    TZVReportManager manager;
    // No Write comes before this. AddPrintData loads the patient by itself, as the name checked at
    // the end shows.
    data.AddPrintData({ServerName(), Ticket()}, patientId, owner, manager);

    // Compares addresses: the report gets the data object's own dataset and not a copy.
    ASSERT_EQ(manager.MainDataSet().data, &data.PatientData());
    EXPECT_EQ(manager.MainDataSet().name, QStringLiteral("PatientData"));
    QStringList names;
    for (const TZVReportManager::NamedDataSet& added : manager.XDatasets())
        names.append(added.name);
    // The order matters beyond this test, since the demo card below numbers its pipelines by it.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Addresses"), QStringLiteral("Relatives"), QStringLiteral("EmployersDataSet"),
                                  QStringLiteral("CodeNumbersDataSet"), QStringLiteral("PatCodeWork"),
                                  QStringLiteral("Domiciled_address"), QStringLiteral("FamilyDocDataSet")}));
    // These datasets and the codes belong to the data object, which therefore has to live as long
    // as the manager uses them.
    EXPECT_EQ(&XDataset(manager, QStringLiteral("EmployersDataSet")), &data.Employers());
    EXPECT_EQ(&XDataset(manager, QStringLiteral("CodeNumbersDataSet")), &data.CodeNumberHistory());
    EXPECT_EQ(&XDataset(manager, QStringLiteral("FamilyDocDataSet")), &data.FamilyDoctor());
    DataSet& codes = XDataset(manager, QStringLiteral("PatCodeWork"));
    ASSERT_EQ(&codes, &data.PatCodeWork());
    EXPECT_EQ(codes.RecordCount(), 2);
    // The cursor has to stand on the first row although the set holds two.
    EXPECT_EQ(codes.RecNo(), 1);
    EXPECT_EQ(data.PatientData().FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Sand, Bo"));
}

// The demo printout of the patient card over what the module hands over for a demo patient: every
// field it names is there, and the patient's data shows.
TEST_F(PatientSummaryTest, TheDemoPatientCardPrintsTheModulesDatasets)
{
    QObject owner;
    TZVReportManager manager;
    data.AddPrintData({ServerName(), Ticket()}, Ids().obergPatientId, owner, manager);
    const auto definitions = FacadeProxy::Call({ServerName(), Ticket()}, ReportFacade::GetReportDefinitions,
                                               QStringLiteral("Patient_Card"));
    // Locate also moves the cursor to the active definition, whose template the next line reads.
    ASSERT_TRUE(definitions->Locate(QStringLiteral("Active"), true));
    const Layout layout = LoadLayout(definitions->FieldByName(QStringLiteral("Template")).AsBytes());

    DataContext context;
    // A pipeline is added with an identifier, the name of its dataset and the dataset. The further
    // ones are numbered from 0 in the order in which they were added, so Addresses becomes XData0
    // and Relatives XData1.
    context.AddPipeline(QStringLiteral("MainDataSet"), manager.MainDataSet().name, *manager.MainDataSet().data);
    for (qsizetype index = 0; index < manager.XDatasets().size(); ++index)
        context.AddPipeline(QStringLiteral("XData%1").arg(index), manager.XDatasets()[index].name,
                            *manager.XDatasets()[index].data);
    // The report manager's own pipelines of the unit.
    DataSet unit;
    // Defines the field but adds no row, as for the unit's codes below.
    unit.AddFieldDef({QStringLiteral("Name"), FieldType::String, 100});
    DataSet unitCodes;
    unitCodes.AddFieldDef({QStringLiteral("Provider_number"), FieldType::String, 40});
    context.AddPipeline(QStringLiteral("Unit"), QStringLiteral("Unit"), unit);
    context.AddPipeline(QStringLiteral("UnitCodes"), QStringLiteral("UnitCodes"), unitCodes);
    const TExpressionEvaluator evaluator;
    const PageList pages = ReportEngine(evaluator).Generate(layout, context);

    QStringList texts;
    for (const auto& page : pages.Pages())
        for (const PageItem& item : page.items)
            if (const auto* run = std::get_if<qor::TextRun>(&item))
                texts.append(run->text);
    // Runs from all pages are joined with blanks, so a text that the layout spreads over two runs
    // is found just when it is parted at a blank.
    const QString printed = texts.join(u' ');
    for (const char* shown : {"Öberg, Märta Åsa", "Storgatan 4", "08-98 76 54", "marta.oberg@example.se", "Anna Lindqvist",
                              "Listed", "Hard of hearing", "0 RhD-", "194803722380"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(shown))) << shown << " in " << printed.toStdString();
    EXPECT_EQ(pages.Images().size(), 1u) << "the photo";
}

TEST_F(PatientSummaryTest, PrintDatasetsBelongToTheirOwner)
{
    const int patientId = StoreNamedPatient(QStringLiteral("Sand, Bo"));
    StoreRelatives(patientId,
                   {[](DataSet& row) { row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Sand, Ia")); }});
    // Held by a pointer so that it can be destroyed in the middle of the test, while the second
    // owner lives on.
    auto first = std::make_unique<QObject>();
    QObject second;
    TZVReportManager firstManager;
    TZVReportManager secondManager;
    data.AddPrintData({ServerName(), Ticket()}, patientId, *first, firstManager);
    // Uses the same data object and patient again; this call must not replace what the first one
    // handed out.
    data.AddPrintData({ServerName(), Ticket()}, patientId, second, secondManager);

    // What AddPrintData makes for one print hangs under a single child of the owner. The QPointer
    // turns null when that child is deleted, which shows that it went with its owner.
    ASSERT_EQ(first->children().size(), 1);
    QPointer<QObject> firstPrint = first->children().first();
    // These three are made anew at each call, unlike the employers, code numbers and family
    // doctor, which the data object owns.
    for (const char* name : {"Addresses", "Relatives", "Domiciled_address"})
        EXPECT_NE(&XDataset(firstManager, QString::fromUtf8(name)), &XDataset(secondManager, QString::fromUtf8(name))) << name;
    // From here on firstManager must not be read, since the datasets made for it belonged to this
    // owner.
    first.reset();

    EXPECT_TRUE(firstPrint.isNull());
    // The rows of the second print still have to be readable after the first owner is gone.
    DataSet& relatives = XDataset(secondManager, QStringLiteral("Relatives"));
    relatives.First();
    EXPECT_EQ(relatives.FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Sand, Ia"));
}

} // namespace
} // namespace qor::test
