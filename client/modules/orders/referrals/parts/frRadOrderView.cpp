/*
 * Shows a stored radiology order as a preview and prints it. LoadFromStream parses the document
 * into m_order and adds its contents as captioned tables in a fixed sequence; each passes through
 * AddSection to BuildTable, where the table kind decides the columns. Examinations and check boxes
 * are added even when there is nothing to list or tick, while the other sections depend on their
 * content. Print goes back to m_order, not to the preview, and fills the same OrderPrintValues as
 * the order editor, so an order has to be loaded first.
 */
#include "frRadOrderView.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "PreViewRich.h"
#include "PreviewColors.h"
#include "RadiologyLocation.h"
#include "RadiologyOrderPrint.h"
#include "ReferralParts.h"
#include "StrUtils.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"

#include <QIODevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace qor {

using namespace Referrals;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Widths are in pixels, and their number is also the table's column count, so a kind needs as many
// entries here as its rows have cells. The sums stay within 392, the width of a plain text
// section: 263 + 63 + 63 = 389 for examinations, 210 + 50 + 60 + 60 = 380 for medication.
QList<int> ColumnWidths(TFrameRadOrderView::TableKind kind)
{
    switch (kind) {
    case TFrameRadOrderView::tkText:
        return {392};
    case TFrameRadOrderView::tkExaminations:
        return {263, 63, 63};
    case TFrameRadOrderView::tkMedication:
        return {210, 50, 60, 60};
    case TFrameRadOrderView::tkDiagnoses:
        return {336, 56};
    case TFrameRadOrderView::tkPatient:
        return {113, 161, 113};
    case TFrameRadOrderView::tkChecks:
        return {129, 129, 129};
    }
    return {};
}

// The position of a caption is its column in the check table, so the order has to match the three
// values LoadFromStream passes: preliminary answer, images, urgent.
const QStringList& CheckCaptions()
{
    static const QStringList captions = {QStringLiteral("Preliminary"), QStringLiteral("Images"), QStringLiteral("Urgent")};
    return captions;
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Up to 15 significant digits in the workstation's number format.
QString SingleText(float value)
{
    return QLocale().toString(double(value), 'g', 15);
}

// Keeps an empty element away from the XML date conversion and gives a null date for it instead.
QDateTime OptionalXmlDate(const QString& text)
{
    return text.isEmpty() ? QDateTime() : XMLDateTimeToDateTime(text);
}

} // namespace

TFrameRadOrderView::TFrameRadOrderView(QWidget* owner) : TReferralView(owner)
{
    SetReportName(kRadiologyOrderReport);
}

TFrameRadOrderView::~TFrameRadOrderView() = default;

// Preview and print both go through here, so a location code reads the same in either.
QString TFrameRadOrderView::LocationText(const QString& code)
{
    return LocationCaption(code);
}

// Lays the rows out in a temporary document and returns its content as a fragment. The fragment
// holds its own copy, so the document may go out of scope on return.
QTextDocumentFragment TFrameRadOrderView::BuildTable(const QList<QStringList>& rows, TableKind kind)
{
    const QList<int> widths = ColumnWidths(kind);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextTableFormat format;
    QList<QTextLength> constraints;
    for (const int width : widths)
        constraints << QTextLength(QTextLength::FixedLength, width);
    format.setColumnWidthConstraints(constraints);
    format.setCellSpacing(1);
    format.setCellPadding(2);
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(CurrentFramesetColor().GetDivWorkSpaceColor().GetGridLineColor());
    // A text table needs at least one row, so an empty list still gives a table with one blank
    // row.
    QTextTable* table = cursor.insertTable(int(std::max<qsizetype>(rows.size(), 1)), int(widths.size()), format);
    for (int row = 0; row < rows.size(); ++row) {
        // The shorter of the two counts wins: cells beyond the kind's columns are dropped, and a
        // short row leaves its remaining cells blank.
        for (int column = 0; column < widths.size() && column < rows[row].size(); ++column) {
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            const QString& text = rows[row][column];
            // For checks the cell text is a flag, not something to show: exactly "true" in lower
            // case gives a ticked box and any other text an empty one. BoolText writes "True" and
            // so does not fit here.
            if (kind == tkChecks)
                cell.insertText((text == QStringLiteral("true") ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                                CheckCaptions().value(column));
            else
                cell.insertText(QString(text).replace(kCrLf, QStringLiteral("\n")));
        }
    }
    return QTextDocumentFragment(&document);
}

void TFrameRadOrderView::AddSection(const QString& caption, const QList<QStringList>& rows, TableKind kind)
{
    Preview().AddTableRow(caption, BuildTable(rows, kind));
}

// Takes the element's name so that one method serves all the free-text parts. It reads m_order,
// which must be loaded. An absent or empty element adds no section, so no caption stands above a
// blank table.
void TFrameRadOrderView::AddTextSection(const QString& caption, const QString& element)
{
    if (!m_order->HasChild(element))
        return;
    const QString text = m_order->Node().FirstChildElement(element).Text();
    if (!text.isEmpty())
        AddSection(caption, {{text}}, tkText);
}

// Builds two rows, the captions and below them one cell per group with its values on separate
// lines. A length of 172 and a weight of 70 give "Length: 172 cm", a line break and "Weight: 70
// kg" in the first cell. A value whose element is absent is left out. The dates appear as the text
// stored in the document, without conversion.
QList<QStringList> TFrameRadOrderView::PatientRows()
{
    TXMLPatientInfo info = m_order->PatientInfo();
    QString measures;
    if (info.HasChild(QStringLiteral("Length")))
        measures = tr("Length: ") + SingleText(info.Length()) + tr(" cm");
    if (info.HasChild(QStringLiteral("Weight")))
        measures += kCrLf + tr("Weight: ") + SingleText(info.Weight()) + tr(" kg");
    QString pregnancy;
    if (info.HasChild(QStringLiteral("Pregnant")))
        pregnancy = tr("Pregnant: ") + BoolText(info.Pregnant());
    if (info.HasChild(QStringLiteral("LastMenstruation")))
        pregnancy += kCrLf + tr("Last menstruation: ") + info.LastMenstruation();
    QString creatinine;
    if (info.HasChild(QStringLiteral("Creatinin"))) {
        TXMLCreatinin value = info.Creatinin();
        if (value.HasChild(QStringLiteral("Value")))
            creatinine = tr("Value: ") + value.Value();
        if (value.HasChild(QStringLiteral("Unit")))
            creatinine += kCrLf + tr("Unit: ") + value.Unit();
        if (value.HasChild(QStringLiteral("Date")))
            creatinine += kCrLf + tr("Date: ") + value.Date();
    }
    return {{tr("Measure"), tr("Pregnancy"), tr("Last Creatinin")}, {measures, pregnancy, creatinine}};
}

void TFrameRadOrderView::LoadFromStream(QIODevice& stream)
{
    BeginPreview();
    // Kept as a member because Print works from it after the preview has been built.
    m_order = ModuleRoot<TXMLRadiologyOrder>(LoadReferralDocument(stream.readAll(), QStringLiteral("QorRadiologyOrder")));
    TXMLRadiologyOrder& order = *m_order;

    // The first row holds the captions, so the table appears with its heading even for an order
    // without examinations.
    QList<QStringList> examinations = {{tr("Name"), tr("Code"), tr("Location")}};
    const TXMLRequestedExaminationList requested = order.RequestedExamination();
    for (int index = 0; index < requested.Count(); ++index) {
        TXMLRequestedExamination item = requested.Items(index);
        examinations << QStringList{item.Name(), item.Code(), LocationText(item.Location())};
    }
    AddSection(tr("Examinations:"), examinations, tkExaminations);
    // Column order is tied to CheckCaptions; swapping two values here would put the ticks beside
    // the wrong words.
    AddSection(tr("Check"),
               {{ModuleXmlBoolText(order.PreliminaryAnswer()), ModuleXmlBoolText(order.Images()),
                 ModuleXmlBoolText(order.Urgent())}},
               tkChecks);
    AddTextSection(tr("Anamnesis:"), QStringLiteral("Anamnesis"));
    AddTextSection(tr("Previous examination:"), QStringLiteral("PreviousExamination"));
    AddTextSection(tr("Question at issue:"), QStringLiteral("QuestionAtIssue"));
    const TXMLMedicationList medications = order.Medication();
    // The count is tested before the caption row is made, as otherwise a heading without any
    // medication would be shown. The diagnoses are handled alike.
    if (medications.Count() > 0) {
        QList<QStringList> rows = {{tr("Name"), tr("Dosage"), tr("StartDate"), tr("EndDate")}};
        for (int index = 0; index < medications.Count(); ++index) {
            TXMLMedication item = medications.Items(index);
            rows << QStringList{item.Medication(), item.Doasage(), item.StartDate(), item.EndDate()};
        }
        AddSection(tr("Medication:"), rows, tkMedication);
    }
    const TXMLDiagnosisList diagnoses = order.Diagnosis();
    if (diagnoses.Count() > 0) {
        QList<QStringList> rows = {{tr("Name"), tr("Code")}};
        for (int index = 0; index < diagnoses.Count(); ++index) {
            TXMLDiagnosis item = diagnoses.Items(index);
            rows << QStringList{item.Name(), item.Code()};
        }
        AddSection(tr("Diagnosis:"), rows, tkDiagnoses);
    }
    AddTextSection(tr("Referral comment"), QStringLiteral("ReferralComment"));
    if (order.HasChild(QStringLiteral("PatientInfo"))) {
        const QList<XmlNode> children = order.Node().FirstChildElement(QStringLiteral("PatientInfo")).ChildElements();
        TXMLPatientInfo info = order.PatientInfo();
        // A PatientInfo that holds just Pregnant with the value false has nothing to tell, so it
        // gets no section. With Pregnant false and a Weight of 70 there are two children, and the
        // section is shown.
        if (children.size() > 1 ||
            (children.size() == 1 && children.first().LocalName() == QStringLiteral("Pregnant") && info.Pregnant()))
            AddSection(tr("Patient info:"), PatientRows(), tkPatient);
    }
    // The element may be present but empty, so its text is tested as well before it is converted
    // to a date.
    if (order.HasChild(QStringLiteral("RequestedExaminationDate")) && !order.RequestedExaminationDate().isEmpty())
        AddSection(tr("Requested examinationdate:"),
                   {{DateToShortStr(true, XMLDateTimeToDateTime(order.RequestedExaminationDate()))}}, tkText);
    FinishPreview();
}

void TFrameRadOrderView::Print()
{
    // Before a document has been loaded there is nothing to print, and m_order must not be
    // dereferenced.
    if (!m_order)
        return;
    TXMLRadiologyOrder& order = *m_order;
    OrderPrintValues values;
    // Reads a free-text element by name and gives an empty string when it is absent, so the report
    // values can be filled without a test at each call.
    const auto text = [&order](const char* element) {
        const QString name = QString::fromLatin1(element);
        return order.HasChild(name) ? NormalizeLineBreaks(order.Node().FirstChildElement(name).Text()) : QString();
    };
    values.anamnesis = text("Anamnesis");
    values.previousExamination = text("PreviousExamination");
    values.question = text("QuestionAtIssue");
    values.referralComment = text("ReferralComment");
    values.preliminaryResult = order.PreliminaryAnswer();
    values.urgent = order.Urgent();
    values.imagesWanted = order.Images();
    // An absent or empty element leaves wantedDate null.
    if (order.HasChild(QStringLiteral("RequestedExaminationDate")))
        values.wantedDate = OptionalXmlDate(order.RequestedExaminationDate());
    if (order.HasChild(QStringLiteral("PatientInfo"))) {
        TXMLPatientInfo info = order.PatientInfo();
        if (info.HasChild(QStringLiteral("Pregnant")))
            values.pregnant = info.Pregnant();
        if (info.HasChild(QStringLiteral("LastMenstruation")))
            values.lastMenstruation = XMLDateTimeToDateTime(info.LastMenstruation());
        if (info.HasChild(QStringLiteral("Length")))
            values.length = RoundHalfEven(info.Length());
        if (info.HasChild(QStringLiteral("Weight")))
            values.weight = RoundHalfEven(info.Weight());
        if (info.HasChild(QStringLiteral("Creatinin"))) {
            TXMLCreatinin creatinine = info.Creatinin();
            values.creatininValue = creatinine.Value();
            // The unit comes from the document, whereas the editor's print supplies its own
            // constant kCreatininUnit.
            values.creatininUnit = creatinine.Unit();
            values.creatininDate = OptionalXmlDate(creatinine.Date());
        }
    }
    const TXMLRequestedExaminationList requested = order.RequestedExamination();
    for (int index = 0; index < requested.Count(); ++index) {
        TXMLRequestedExamination item = requested.Items(index);
        // The price stays empty, as the examinations are read from the document with name, code
        // and location alone.
        values.examinations << OrderPrintValues::Examination{item.Name(), item.Code(), LocationText(item.Location()), {}};
    }
    const TXMLMedicationList medications = order.Medication();
    for (int index = 0; index < medications.Count(); ++index) {
        TXMLMedication item = medications.Items(index);
        // ShortDate serves just as a test here; the value itself comes from the XML conversion.
        // Text that ShortDate does not accept gives a null date instead of being converted.
        const auto date = [](const QString& stored) { return ShortDate(stored) ? XMLDateTimeToDateTime(stored) : QDateTime(); };
        values.medications << OrderPrintValues::Medication{item.Medication(), item.Doasage(), date(item.StartDate()),
                                                           date(item.EndDate())};
    }
    values.diagnoses = ReadDiagnoses(order.Diagnosis());
    // Owns the data sets whose plain pointers go to PrintReport, so it has to stay in scope until
    // that call returns.
    const OrderPrintSets sets = BuildOrderPrintSets(values);
    PrintReport(Party(), kRadiologyOrderReport, GetReceiverAddressID(), {sets.orderInfo.get(), QStringLiteral("OrderInfo")},
                {{sets.examinations.get(), QStringLiteral("Examinations")},
                 {sets.medication.get(), QStringLiteral("Medication")},
                 {sets.diagnoses.get(), QStringLiteral("Diagnoses")}},
                DocumentInfo());
}

} // namespace qor
