/*
 * Turns stored medication and prescription rows into text for three targets: a rich preview, the
 * journal lines of an IDataRow and the patient card. LoadPreview and RenderDataRow both ask the
 * facade whether an id is a medication and then branch to the matching pair of methods, which
 * fetch the rows anew on each call. The free functions build the text pieces those methods share,
 * such as periods, dispenses and "done by" lines. They read the current row of a DataSet, so the
 * cursor has to be placed first, which FirstRowOf does for single rows and the loops do for lists.
 */
#include "PrescriptionPreviews.h"

#include "AddressFacade.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "LanguageCodes.h"
#include "PatientCardView.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "RowFields.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;
using namespace PatientCardStyles;

// Image for a prescription form; a medication takes the index given to the constructor instead.
constexpr int kFormImageIndex = 44;

// The free functions and the class share this one translation context. Qt returns the source text
// when the context has no entry, so a changed context or literal would show up untranslated rather
// than fail.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TPrescriptionPreviews", text);
}

// Reads from the row the cursor is on, so callers check IsEmpty or Eof beforehand.
QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Tests for null, not for empty text; the comment and text fields are tested with isEmpty instead.
bool IsSet(const DataSet& row, const QString& field)
{
    return !row.FieldByName(field).IsNull();
}

// The packages of the drug row: each through write, joined with the separator.
template <typename WritePackage>
QString PackagesText(DataSet& articles, int sortOrder, const QString& separator, WritePackage write)
{
    // Articles of all drugs come in one set and are matched to their drug by sort order. Each call
    // rescans from First and leaves the cursor at the end, so the same set can serve drug after
    // drug, but a caller must not rely on its position.
    QStringList packages;
    for (articles.First(); !articles.Eof(); articles.Next())
        if (articles.FieldByName(kSortOrder).AsInteger() == sortOrder)
            packages << write(articles.FieldByName(kQuantity).AsInteger(), Text(articles, kPackage));
    return packages.join(separator);
}

// Gives empty text when there is no frame data or the id is not positive, so no lookup is made for
// a row without an owner.
QString InitialsOf(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    return frameData && userDataId > 0 ? frameData->GetUserByDataID(userDataId).Initial() : QString();
}

// "<date> <initials> <dosage>" of a history or prescription row.
QString DatedDosageLine(const DataSet& row)
{
    return RowDateText(row, kDataDate) + u' ' + InitialsOf(row.FieldByName(kOwnedBy).AsInteger()) + u' ' +
           row.FieldByName(kDosage).AsString();
}

// For example, quantity 2 and package "30 st" give "2x30 st". Whether a quantity of 0 or 1 is
// worth writing is left to the callers, which decide differently.
QString QuantityAndPackage(int quantity, const QString& package)
{
    return QString::number(quantity) + u'x' + package;
}

} // namespace

QString RowDateText(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QString() : DateToShortStr(false, value.AsDateTime());
}

// The user is written even when the date is null, so callers in this file test the date field with
// IsSet before they ask for this text.
QString DoneByText(const DataSet& row, const QString& dateField, const QString& byField)
{
    return RowDateText(row, dateField) + u' ' + Tr("by") + u' ' + UserNameOf(row.FieldByName(byField).AsInteger());
}

QString DoseHistoryText(DataSet& history, int dataRowId)
{
    history.SetSort(QStringLiteral("DataDate DESC"));
    QString text;
    QSet<int> visited{dataRowId};
    // Walks the chain backwards through Locate, which also moves the cursor to the row found.
    // Asked for 30, with row 20 changed into 30 and row 10 changed into 20, it writes the lines of
    // 20 and 10 and stops when nothing was changed into 10. The order of the lines follows this
    // chain, not the sort. Row 30 itself is not written.
    for (int current = dataRowId; history.Locate(kDoseChangedDataRowID, current);) {
        current = history.FieldByName(kDataRowID).AsInteger();
        // A chain that loops back ends where it would repeat.
        if (visited.contains(current))
            break;
        // The set starts with the asked id, so a row that leads straight back to it is caught as
        // well. Without the set, a loop in the data would never end.
        visited.insert(current);
        text += DatedDosageLine(history) + u'\n';
    }
    return text;
}

QString FormsOfMedicationText(DataSet& forms)
{
    forms.SetSort(QStringLiteral("DataDate DESC"));
    QString text;
    // The period is left as its stored letter here, so a form with 3 dispenses every 2 W reads
    // "Dispenses: 3, interval 2 W" on its second line.
    for (forms.First(); !forms.Eof(); forms.Next())
        text += DatedDosageLine(forms) + u'\n' + Tr("Dispenses:") + u' ' + DispensesText(forms, TPreviewStyle::ViewLetters) +
                u'\n';
    return text;
}

// Takes ownership and hands it back, so it can wrap a facade call directly. The pointer must not
// be null, and an empty set comes back empty, which leaves the IsEmpty test to the caller.
std::unique_ptr<DataSet> FirstRowOf(std::unique_ptr<DataSet> rows)
{
    if (!rows->IsEmpty())
        rows->First();
    return rows;
}

void RenderMedicationRow(IDataRow& target, const DataSet& row, const QString& text)
{
    target.AddTextItem(Tr("Prescription"), kDataRowHeadLevel,
                       Text(row, kName) + u' ' + Text(row, kForm) + u' ' + Text(row, kStrength));
    const int rowId = row.FieldByName(kDataRowID).AsInteger();
    // The facade may hand over a row other than the one the target asked for, and the ids tell the
    // two apart. Asked for 10 and given 12, the caption is "Discontinued". Given 10, it is "Start
    // medication" if the origin id is also 10, and "Dosage changed" if the origin is, say, 7.
    const bool isAsked = rowId == target.GetDataRowID();
    const QString caption = !isAsked                                                 ? Tr("Discontinued")
                            : row.FieldByName(kOriginDataRowID).AsInteger() == rowId ? Tr("Start medication")
                                                                                     : Tr("Dosage changed");
    target.AddTextItem(caption, kDataRowSubKeywordLevel, text);
    if (IsSet(row, kDoseChangedDate))
        target.AddTextItem(QString(), kDataRowSubKeywordLevel,
                           Tr("Dosage changed") + QStringLiteral(": ") + DoneByText(row, kDoseChangedDate, kDoseChangedBy));
    // Limited to the asked row, because for another row the cancel date and user belong to that
    // row, while the caption above already reads "Discontinued".
    if (IsSet(row, kCanceledDate) && isAsked)
        target.AddTextItem(QString(), kDataRowSubKeywordLevel,
                           Tr("Discontinued") + QStringLiteral(": ") + DoneByText(row, kCanceledDate, kCanceledBy));
    if (!Text(row, kComment).isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(row, kComment));
}

QString DispensesText(const DataSet& row, TPreviewStyle style)
{
    QString text = Text(row, kIteration);
    const int interval = row.FieldByName(kIterationInterval).AsInteger();
    // Without a positive interval just the number of dispenses is given, so 3 with interval 0 is
    // "3".
    if (interval <= 0)
        return text;
    const QString period = Text(row, kIterationIntervalPeriod);
    // With 3 dispenses, interval 2 and period W, ViewLetters gives "3, interval 2 W". The other
    // two styles pass the letter and the interval to IntervalPeriodText, and Preview adds a colon
    // after "interval".
    return text + QStringLiteral(", ") + (style == TPreviewStyle::Preview ? Tr("interval:") : Tr("interval")) + u' ' +
           QString::number(interval) + u' ' +
           (style == TPreviewStyle::ViewLetters ? period : IntervalPeriodText(period, interval));
}

QString MedicationPeriodText(const DataSet& medication)
{
    const QString from = Tr("from") + u' ' + RowDateText(medication, kStartDate);
    // Built before it is known whether there is an end date; that is harmless because RowDateText
    // gives empty text for null, and the text is used just when ends is true.
    const QString to = Tr("to") + u' ' + RowDateText(medication, kEndDate);
    const bool ends = IsSet(medication, kEndDate);
    // Tested first, so a medication taken when necessary keeps that wording whether or not it has
    // an end date. The end date then merely adds the "to" part.
    if (medication.FieldByName(kWhenNecessary).AsBoolean())
        return Tr("When necessary") + u' ' + from + (ends ? u' ' + to : QString());
    if (!ends)
        return Tr("Continuous") + u' ' + from;
    return Tr("Temporary - time limited") + u' ' + from + u' ' + to;
}

TPrescriptionPreviews::TPrescriptionPreviews(FacadeSession session, int moduleImageIndex)
    : m_session(std::move(session)), m_moduleImageIndex(moduleImageIndex)
{
}

std::unique_ptr<DataSet> TPrescriptionPreviews::LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const
{
    preview.BeginLoad();
    // The id alone does not tell which kind of row it is, so the server is asked first. The row
    // methods do not call BeginLoad or EndLoad themselves; a caller that uses them directly has to
    // do so around the call.
    std::unique_ptr<DataSet> row = FacadeProxy::Call(m_session, PrescSVFacade::IsMedication, dataRowId)
                                       ? MedicationPreview(preview, dataRowId, version, TPreviewStyle::Preview)
                                       : PrescriptionPreview(preview, dataRowId, version, TPreviewStyle::Preview);
    preview.EndLoad();
    return row;
}

// Image and caption depend on the kind alone and are set even when no row was found. The header
// fields need a current row and are left out for an empty set.
void TPrescriptionPreviews::PreparePreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isMedication) const
{
    preview.SetModuleImage(isMedication ? m_moduleImageIndex : kFormImageIndex);
    preview.SetCaption(isMedication ? Tr("Prescription") : Tr("Prescription form"));
    if (!row.IsEmpty())
        preview.LoadHeaderFromDataSet(row);
}

std::unique_ptr<DataSet> TPrescriptionPreviews::MedicationPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                                                  TPreviewStyle style) const
{
    std::unique_ptr<DataSet> row = FirstRowOf(
        version == -1 ? FacadeProxy::Call(m_session, PrescSVFacade::GetMedication, dataRowId)
                      : FacadeProxy::Call(m_session, PrescSVFacade::GetMedicationVersion, dataRowId, version));
    PreparePreviewHeader(preview, *row, true);
    // The header is already set at this point, so a missing row shows the caption and image
    // without any text rows. The empty set is returned and tells the caller that nothing was
    // found.
    if (row->IsEmpty())
        return row;
    QString prescription = Text(*row, kName) + QStringLiteral(", ") + Text(*row, kDosage) + u'\n' + MedicationPeriodText(*row);
    // The short preview leaves the external mark out; the journal text of RenderMedication has it
    // regardless.
    if (style != TPreviewStyle::Preview && row->FieldByName(kExternalPrescription).AsBoolean())
        prescription += u' ' + Tr("External prescription") + u'\n';
    // Counts the rows actually written, so an optional row that is skipped leaves no gap: "Form"
    // gets index 1 without a dose change or discontinuation, and index 3 with both. A new row must
    // take index++ at its place in the order.
    int index = 0;
    preview.SetTextRow(index++, Tr("Prescription"), prescription);
    if (IsSet(*row, kDoseChangedDate))
        preview.SetTextRow(index++, Tr("Dosage changed"), DoneByText(*row, kDoseChangedDate, kDoseChangedBy));
    if (IsSet(*row, kCanceledDate))
        preview.SetTextRow(index++, Tr("Discontinued"), DoneByText(*row, kCanceledDate, kCanceledBy));
    preview.SetTextRow(index++, Tr("Form"), Text(*row, kForm));
    preview.SetTextRow(index++, Tr("Strength"), Text(*row, kStrength));
    preview.SetTextRow(index++, Tr("ATC code"), Text(*row, kATCCode));
    if (!Text(*row, kComment).isEmpty())
        preview.SetTextRow(index++, Tr("Comment"), Text(*row, kComment));
    return row;
}

std::unique_ptr<DataSet> TPrescriptionPreviews::PrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                                                    TPreviewStyle style) const
{
    // One call brings the prescription row, its drug rows and the packages of all the drugs. The
    // prescription row supplies the header and the return value; the text rows come from drugs and
    // articles.
    auto [prescription, drugs, articles] = version == -1 ? FacadeProxy::Call(m_session, PrescSVFacade::GetPrescription, dataRowId)
                                                         : FacadeProxy::Call(m_session, PrescSVFacade::GetPrescriptionVersion,
                                                                             dataRowId, version);
    prescription = FirstRowOf(std::move(prescription));
    PreparePreviewHeader(preview, *prescription, false);
    const QString packageSeparator = style == TPreviewStyle::Preview ? QStringLiteral(", ") : QStringLiteral("\n");
    int index = 0;
    for (drugs->First(); !drugs->Eof(); drugs->Next()) {
        const DataSet& drug = *drugs;
        preview.SetTextRow(index++, Tr("Prescription form"), Text(drug, kName) + QStringLiteral(", ") + Text(drug, kDosage));
        preview.SetTextRow(index++, Tr("Form"), Text(drug, kForm));
        preview.SetTextRow(index++, Tr("Strength"), Text(drug, kStrength));
        preview.SetTextRow(index++, Tr("ATC code"), Text(drug, kATCCode));
        preview.SetTextRow(index++, Tr("Package"),
                           PackagesText(*articles, drug.FieldByName(kSortOrder).AsInteger(), packageSeparator,
                                        [](int quantity, const QString& package) {
                                            // Writes a count from 1 upwards, so a single package
                                            // is "1x30 st" here, while the journal lines in
                                            // RenderPrescription write a count from 2 upwards.
                                            return quantity > 0 ? QuantityAndPackage(quantity, package) : package;
                                        }));
        if (!Text(drug, kStrengthText).isEmpty())
            preview.SetTextRow(index++, Tr("Strength text"), Text(drug, kStrengthText));
        if (!Text(drug, kQuantityText).isEmpty())
            preview.SetTextRow(index++, Tr("Quantity"), Text(drug, kQuantityText));
        preview.SetTextRow(index++, Tr("Dispenses:"), DispensesText(drug, style));
        // A true kSubstitute field stands for "not interchangeable" and prints Yes;
        // RenderPrescription reads the field the same way.
        preview.SetTextRow(index++, Tr("Not interchangeable"), drug.FieldByName(kSubstitute).AsBoolean() ? Tr("Yes") : Tr("No"));
        if (!Text(drug, kComment).isEmpty())
            preview.SetTextRow(index++, Tr("Comment"), Text(drug, kComment));
        // An empty row closes each drug, the last one included, to set the drugs apart in the
        // preview.
        preview.SetTextRow(index++, QString(), QString());
    }
    // The name is a structured binding, which C++ does not move implicitly on return, and a
    // unique_ptr cannot be copied. The explicit move is therefore needed to compile.
    return std::move(prescription);
}

void TPrescriptionPreviews::RenderDataRow(IDataRow& target) const
{
    // Makes the same choice as LoadPreview, but a journal row has no version, so the calls below
    // ask for the row by its id alone.
    if (FacadeProxy::Call(m_session, PrescSVFacade::IsMedication, target.GetDataRowID()))
        RenderMedication(target);
    else
        RenderPrescription(target);
}

void TPrescriptionPreviews::RenderMedication(IDataRow& target) const
{
    const std::unique_ptr<DataSet> row = FirstRowOf(
        FacadeProxy::Call(m_session, PrescSVFacade::GetMedication, target.GetDataRowID()));
    if (row->IsEmpty())
        return;
    // Starts with the dosage, since RenderMedicationRow writes name, form and strength in its own
    // head line.
    QString text = Text(*row, kDosage) + u'\n' + MedicationPeriodText(*row);
    if (row->FieldByName(kExternalPrescription).AsBoolean())
        text += u' ' + Tr("External prescription") + u'\n';
    RenderMedicationRow(target, *row, text);
}

void TPrescriptionPreviews::RenderPrescription(IDataRow& target) const
{
    auto [prescription, drugs, articles] = FacadeProxy::Call(m_session, PrescSVFacade::GetPrescription, target.GetDataRowID());
    // Taken before the loop so that it can tell the last drug from the others when blank lines are
    // placed.
    const int count = drugs->RecordCount();
    int number = 0;
    for (drugs->First(); !drugs->Eof(); drugs->Next()) {
        const DataSet& drug = *drugs;
        QString head = Text(drug, kName) + u' ' + Text(drug, kStrength);
        const QString packages = PackagesText(*articles, drug.FieldByName(kSortOrder).AsInteger(), QStringLiteral(" "),
                                              [](int quantity, const QString& package) {
                                                  // Leaves out the count for 0 and 1, so one package
                                                  // reads "30 st" and two read "2x30 st".
                                                  return quantity < 2 ? package : QuantityAndPackage(quantity, package);
                                              });
        if (!packages.isEmpty())
            head += QStringLiteral(", ") + packages;
        // The first drug opens the entry at head level. Later drugs go in at the sub level without
        // a keyword, so the title appears once however many drugs there are.
        if (number == 0)
            target.AddTextItem(Tr("Prescription form"), kDataRowHeadLevel, head);
        else
            target.AddTextItem(QString(), kDataRowSubKeywordLevel, head);
        // The dosage line is written for every drug; just its caption depends on the renewal flag.
        target.AddTextItem(drug.FieldByName(kFormRenew).AsBoolean() ? Tr("Form renewal") : QString(), kDataRowSubKeywordLevel,
                           Text(drug, kDosage));
        if (!Text(drug, kStrengthText).isEmpty())
            target.AddTextItem(Tr("Strength text"), kDataRowSubKeywordLevel, Text(drug, kStrengthText));
        if (!Text(drug, kQuantityText).isEmpty())
            target.AddTextItem(Tr("Quantity"), kDataRowSubKeywordLevel, Text(drug, kQuantityText));
        QString dispenses = Tr("Dispenses:") + u' ' + DispensesText(drug, TPreviewStyle::Preview);
        if (drug.FieldByName(kSubstitute).AsBoolean())
            dispenses += QStringLiteral(", ") + Tr("Not interchangeable");
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, dispenses);
        if (!Text(drug, kComment).isEmpty())
            target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(drug, kComment));
        // Puts a blank line between drugs but not after the last: with three drugs, number is 1
        // and 2 after the first two, which get a line, and 3 after the third, which does not.
        if (++number < count)
            target.AddTextItem(QString(), kDataRowSubKeywordLevel, QString());
    }
}

void TPrescriptionPreviews::AddPatientPreview(TPatientCardView& view, int patientId) const
{
    const std::unique_ptr<DataSet> settings = FirstRowOf(
        FacadeProxy::Call(m_session, PrescSVFacade::GetPatientSettings, patientId));
    if (settings->IsEmpty())
        return;
    RichWriter writer = view.Writer();
    writer.AddParagraph(Tr("Prescription info (SV)"), kHeadingText, kHeadingPara);
    if (settings->FieldByName(kApoDos).AsBoolean()) {
        // The empty paragraph has to come first, because the picture and the label are appended to
        // the paragraph last added. Without it they would land in the heading.
        writer.AddParagraph(QString(), kNormalText, kNormalPara);
        const QIcon icon = ImageModule2().cxModules_16().Icons().value(m_moduleImageIndex);
        writer.AppendPicture(icon.pixmap(16, 16).toImage(), QStringLiteral("apodos"));
        writer.Append(QStringLiteral("  ") + Tr("APODOS"), kNormalText);
    }
    // Holds the writer by reference, so it must not outlive this method.
    const auto addLine = [&writer](const QString& text) { writer.AddParagraph(text, kNormalText, kNormalPara); };
    if (!Text(*settings, kDeliveryLocation).isEmpty())
        addLine(Tr("Delivery location: ") + Text(*settings, kDeliveryLocation));
    if (!Text(*settings, kInformation).isEmpty())
        addLine(Tr("Information: ") + Text(*settings, kInformation));
    // Trimmed before both the test and the lookup, so a code stored with padding is still found
    // and one made of blanks gives no line.
    const QString language = Text(*settings, kLanguage).trimmed();
    if (!language.isEmpty())
        addLine(Tr("Language: ") + CoLanguageCodes::Create()->FindName(language));
    const int pharmacy = settings->FieldByName(kPharmacyID).AsInteger();
    // Comes last because the address paragraphs are added to the same view through a writer of
    // their own and should follow the lines above.
    if (pharmacy > 0)
        AddLocalPharmacy(view, pharmacy);
}

void TPrescriptionPreviews::AddLocalPharmacy(TPatientCardView& view, int addressId) const
{
    namespace Address = AddressFacade::Fields;
    const std::unique_ptr<DataSet> address = FirstRowOf(FacadeProxy::Call(m_session, AddressFacade::GetAddress, addressId));
    RichWriter writer = view.Writer();
    // Written before the address is checked, so a pharmacy id without an address row still shows
    // this label with nothing below it.
    writer.AddParagraph(Tr("Local pharmacy:"), kNormalText, kNormalPara);
    if (address->IsEmpty())
        return;
    // Address field names are qualified because kName from the prescription fields is already
    // visible here and would otherwise be ambiguous or wrong. The lambda reads the current row,
    // hence the empty check before it.
    const auto field = [&address](QLatin1StringView name) { return address->FieldByName(QString(name)).AsString(); };
    const QString indent = QStringLiteral("  ");
    writer.AddParagraph(indent + field(Address::kName), kNormalText, kNormalPara);
    writer.AddParagraph(indent + field(Address::kAddress1) + u' ' + field(Address::kAddress2), kNormalText, kNormalPara);
    writer.AddParagraph(indent + field(Address::kZipCode) + u' ' + field(Address::kCity), kNormalText, kNormalPara);
}

} // namespace qor
