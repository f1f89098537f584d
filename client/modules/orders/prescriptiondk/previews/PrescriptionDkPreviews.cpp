/*
 * Turns stored Danish prescriptions and prescription forms into text, either as table rows in a
 * rich preview or as lines on a journal row. LoadPreview and RenderDataRow first ask the server
 * whether an id is a prescription or a form, then branch to the matching pair of methods. The
 * preview methods share a row counter passed by reference, so rows are numbered without gaps
 * whichever optional ones appear. Data is fetched anew on every call; the object itself holds just
 * the session and two image indexes. Methods that take a style serve both the short preview and
 * the fuller view.
 */
#include "PrescriptionDkPreviews.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkCommon.h"
#include "PrescriptionPreviews.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

// The value of the Substitute field that forbids exchanging the drug; any other value counts as
// interchangeable.
constexpr int kNotInterchangeable = 2;

// Every text goes through one translation context, so the free functions and the methods share the
// same entries. Qt returns the source text when there is no translation.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TPrescriptionDkPreviews", text);
}

// Reads from the row the data set stands on, so the result changes as a caller's loop advances.
QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Tests for null, not for blank text. The dates are checked this way, while comments and strengths
// are checked with isEmpty on their text.
bool IsSet(const DataSet& row, const QString& field)
{
    return !row.FieldByName(field).IsNull();
}

bool NotInterchangeable(const DataSet& drug)
{
    return drug.FieldByName(kSubstitute).AsInteger() == kNotInterchangeable;
}

// The drug's package lines: "Quantity" + "x" + "Package", or the package alone without a quantity.
QString PackagesText(DataSet& packages, int sortOrder, const QString& separator)
{
    // The data set holds the packages of all drugs on the form; the sort order ties a package to
    // its drug. With quantities 2 and 0 for packages A and B and the separator ", " the result is
    // "2xA, B". A drug without packages gives an empty text.
    QStringList texts;
    // Rewinds each time, because the previous drug's call left the cursor at the end.
    for (packages.First(); !packages.Eof(); packages.Next()) {
        if (packages.FieldByName(kSortOrder).AsInteger() != sortOrder)
            continue;
        const int quantity = packages.FieldByName(kQuantity).AsInteger();
        const QString package = Text(packages, kPackage);
        texts << (quantity > 0 ? QString::number(quantity) + u'x' + package : package);
    }
    return texts.join(separator);
}

// The dispenses, and for the view "Not interchangeable" after them.
QString FormDispensesText(const DataSet& drug, TDkPreviewStyle style)
{
    const QString dispenses = DispensesText(drug,
                                            style == TDkPreviewStyle::Preview ? TPreviewStyle::Preview : TPreviewStyle::View);
    // The preview leaves the words out here because FormPreview gives them a row of their own with
    // Yes or No.
    if (style == TDkPreviewStyle::View && NotInterchangeable(drug))
        return dispenses + QStringLiteral(", ") + Tr("Not interchangeable");
    return dispenses;
}

} // namespace

QString PrescriptionDkPeriodText(const DataSet& prescription)
{
    const QString from = Tr("from") + u' ' + RowDateText(prescription, kStartDate);
    // Just the presence of an end date decides: a period that is already over still reads
    // "Temporary - time limited from ... to ...".
    if (!IsSet(prescription, kEndDate))
        return Tr("Continuous") + u' ' + from;
    return Tr("Temporary - time limited") + u' ' + from + u' ' + Tr("to") + u' ' + RowDateText(prescription, kEndDate);
}

// The image indexes are kept for SetPreviewHeader, which picks one by the kind of row.
TPrescriptionDkPreviews::TPrescriptionDkPreviews(FacadeSession session, int prescriptionImageIndex, int formImageIndex)
    : m_session(std::move(session)), m_prescriptionImageIndex(prescriptionImageIndex), m_formImageIndex(formImageIndex)
{
}

std::unique_ptr<DataSet> TPrescriptionDkPreviews::LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const
{
    preview.BeginLoad();
    // Both branches count from row 0; the final count is not needed here, but callers that put
    // more rows below use it.
    int nextRow = 0;
    // The id alone does not tell a prescription from a form, so the server is asked before the
    // matching data is fetched.
    std::unique_ptr<DataSet> row = FacadeProxy::Call(m_session, PrescDkFacade::IsPrescription, dataRowId)
                                       ? PrescriptionPreview(preview, dataRowId, version, TDkPreviewStyle::Preview, nextRow)
                                       : FormPreview(preview, dataRowId, version, TDkPreviewStyle::Preview, nextRow);
    preview.EndLoad();
    return row;
}

// The kind is passed in rather than read from the row, since the row can be empty. Image and
// caption are set even then; the header fields need a row.
void TPrescriptionDkPreviews::SetPreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isPrescription) const
{
    preview.SetModuleImage(isPrescription ? m_prescriptionImageIndex : m_formImageIndex);
    preview.SetCaption(isPrescription ? Tr("Prescription (DK)") : Tr("Prescription form (DK)"));
    if (!row.IsEmpty())
        preview.LoadHeaderFromDataSet(row);
}

std::unique_ptr<DataSet> TPrescriptionDkPreviews::PrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                                                      TDkPreviewStyle style, int& nextRow) const
{
    // Version -1 asks for the newest state and any other number for that stored version, through
    // two different facade calls.
    std::unique_ptr<DataSet> row = FirstRowOf(
        version == -1 ? FacadeProxy::Call(m_session, PrescDkFacade::GetPrescription, dataRowId)
                      : FacadeProxy::Call(m_session, PrescDkFacade::GetPrescriptionVersion, dataRowId, version));
    SetPreviewHeader(preview, *row, true);
    // The caption is already set at this point, so a missing prescription shows a header without
    // rows and leaves nextRow unchanged.
    if (row->IsEmpty())
        return row;
    QString summary = DrugLineSummary(*row) + QStringLiteral("\n") + PrescriptionDkPeriodText(*row);
    // The external mark belongs to the view alone; the preview omits it.
    if (style == TDkPreviewStyle::View && row->FieldByName(kExternalPrescription).AsBoolean())
        summary += QStringLiteral("\n") + Tr("External prescription") + QStringLiteral("\n");
    preview.SetTextRow(nextRow++, style == TDkPreviewStyle::Preview ? Tr("Prescription (DK)") : Tr("Prescription"), summary);
    // The marks come before the form and strength, and nextRow moves only when one is written. A
    // discontinued prescription without a dose change therefore has "Discontinued" as row 1,
    // directly below the summary.
    if (IsSet(*row, kDoseChangedDate))
        preview.SetTextRow(nextRow++, Tr("Dosage changed"), DoneByText(*row, kDoseChangedDate, kDoseChangedBy));
    if (IsSet(*row, kCanceledDate))
        preview.SetTextRow(nextRow++, Tr("Discontinued"), DoneByText(*row, kCanceledDate, kCanceledBy));
    preview.SetTextRow(nextRow++, Tr("Form"), Text(*row, kForm));
    preview.SetTextRow(nextRow++, Tr("Strength"), Text(*row, kStrength));
    preview.SetTextRow(nextRow++, Tr("ATC code"), Text(*row, kATCCode));
    if (!Text(*row, kComment).isEmpty())
        preview.SetTextRow(nextRow++, Tr("Comment"), Text(*row, kComment));
    return row;
}

std::unique_ptr<DataSet> TPrescriptionDkPreviews::FormPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                                              TDkPreviewStyle style, int& nextRow) const
{
    // One call brings three data sets: the form's head, its drugs, and the packages of all those
    // drugs together.
    auto [head, drugs, packages] = version == -1 ? FacadeProxy::Call(m_session, PrescDkFacade::GetPrescriptionForm, dataRowId)
                                                 : FacadeProxy::Call(m_session, PrescDkFacade::GetPrescriptionFormVersion,
                                                                     dataRowId, version);
    // Only the head is narrowed to its first row; the drugs are walked in full. An empty head does
    // not end the method, unlike in PrescriptionPreview.
    head = FirstRowOf(std::move(head));
    SetPreviewHeader(preview, *head, false);
    const bool view = style == TDkPreviewStyle::View;
    for (drugs->First(); !drugs->Eof(); drugs->Next()) {
        // A reference to the data set, not a copy of the row: it follows the cursor as the loop
        // advances.
        const DataSet& drug = *drugs;
        preview.SetTextRow(nextRow++, view ? Tr("Prescription form") : Tr("Prescription form (DK)"), DrugLineSummary(drug));
        preview.SetTextRow(nextRow++, Tr("Form"), Text(drug, kForm));
        preview.SetTextRow(nextRow++, Tr("Strength"), Text(drug, kStrength));
        preview.SetTextRow(nextRow++, Tr("ATC code"), Text(drug, kATCCode));
        preview.SetTextRow(nextRow++, Tr("Package"),
                           PackagesText(*packages, drug.FieldByName(kSortOrder).AsInteger(),
                                        view ? QStringLiteral("\n") : QStringLiteral(", ")));
        if (view && !Text(drug, kStrength).isEmpty())
            preview.SetTextRow(nextRow++, Tr("Strength text"), Text(drug, kStrength));
        preview.SetTextRow(nextRow++, Tr("Dispenses:"), FormDispensesText(drug, style));
        // The two styles ask opposite questions, so the answers are swapped too. For a drug that
        // may not be exchanged the view says "Interchangeable: No" and the preview "Not
        // interchangeable: Yes".
        if (view)
            preview.SetTextRow(nextRow++, Tr("Interchangeable"), NotInterchangeable(drug) ? Tr("No") : Tr("Yes"));
        else
            preview.SetTextRow(nextRow++, Tr("Not interchangeable"), NotInterchangeable(drug) ? Tr("Yes") : Tr("No"));
        if (!Text(drug, kComment).isEmpty())
            preview.SetTextRow(nextRow++, Tr("Comment"), Text(drug, kComment));
        // An empty row closes each drug, the last one included, so rows added from nextRow on
        // start after a gap.
        preview.SetTextRow(nextRow++, QString(), QString());
    }
    // The explicit move is required: head is a structured binding, which is not moved implicitly
    // on return, and a unique_ptr cannot be copied.
    return std::move(head);
}

// The journal has no version argument and shows the newest state.
void TPrescriptionDkPreviews::RenderDataRow(IDataRow& target) const
{
    if (FacadeProxy::Call(m_session, PrescDkFacade::IsPrescription, target.GetDataRowID()))
        RenderPrescription(target);
    else
        RenderForm(target);
}

void TPrescriptionDkPreviews::RenderPrescription(IDataRow& target) const
{
    const std::unique_ptr<DataSet> row = FirstRowOf(
        FacadeProxy::Call(m_session, PrescDkFacade::GetPrescription, target.GetDataRowID()));
    // Without a row the target gets no lines at all.
    if (row->IsEmpty())
        return;
    // Dosage, indication and period each take a line. An empty indication keeps its line, which
    // leaves a blank one between the other two.
    QString text = Text(*row, kDosage) + QStringLiteral("\n") + Text(*row, kIndication) + QStringLiteral("\n") +
                   PrescriptionDkPeriodText(*row);
    if (row->FieldByName(kExternalPrescription).AsBoolean())
        text += QStringLiteral("\n") + Tr("External prescription") + QStringLiteral("\n");
    RenderMedicationRow(target, *row, text);
}

void TPrescriptionDkPreviews::RenderForm(IDataRow& target) const
{
    auto [head, drugs, packages] = FacadeProxy::Call(m_session, PrescDkFacade::GetPrescriptionForm, target.GetDataRowID());
    const int count = drugs->RecordCount();
    int index = 0;
    // The index advances together with the cursor; it singles out the first drug for the title and
    // the last for the missing separator.
    for (drugs->First(); !drugs->Eof(); drugs->Next(), ++index) {
        const DataSet& drug = *drugs;
        const QString name = Text(drug, kName) + u' ' + Text(drug, kStrength);
        // The title stands once for the whole form, at level 0 with the first drug. Later drugs go
        // untitled at level 1.
        if (index == 0)
            target.AddTextItem(Tr("Prescription form"), 0, name);
        else
            target.AddTextItem(QString(), 1, name);
        const QString dosage = Text(drug, kDosage) + QStringLiteral("\n") + Text(drug, kIndication);
        target.AddTextItem(drug.FieldByName(kFormRenew).AsBoolean() ? Tr("Form renewal") : QString(), 1, dosage);
        if (!Text(drug, kStrength).isEmpty())
            target.AddTextItem(Tr("Strength text"), 1, Text(drug, kStrength));
        QString dispenses = DispensesText(drug, TPreviewStyle::Preview);
        // The words are appended here because DispensesText is called directly; FormDispensesText
        // adds them for the view style alone.
        if (NotInterchangeable(drug))
            dispenses += QStringLiteral(", ") + Tr("Not interchangeable");
        target.AddTextItem(QString(), 1, Tr("Dispenses:") + u' ' + dispenses);
        if (!Text(drug, kComment).isEmpty())
            target.AddTextItem(QString(), 1, Text(drug, kComment));
        // The empty line goes between drugs and not after the last: with two drugs it follows
        // index 0 only.
        if (count > 1 && index < count - 1)
            target.AddTextItem(QString(), 1, QString());
    }
}

} // namespace qor
