/*
 * Exports and imports the zip-code and ATC registers, which are replaced as a whole instead of
 * merged. An import loads the stored rows, deletes them all in the local data set, appends the
 * file's rows and sends deletions and additions together in one delta. The server's register
 * therefore stays untouched until that final call. For zip codes a single table of field names and
 * member pointers drives both directions, so that they can't drift apart.
 */
#include "WholeRegisters.h"

#include "AdminATCCodeFacade.h"
#include "AdminFacades.h"
#include "AdminZipCodeFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

namespace qor {

namespace {

const TAdminCoClass kZipCodes{"CoAdminZipCode", AdminZipCodeFacade::kClassId, AdminZipCodeFacade::kCoClass};
const TAdminCoClass kAtcCodes{"CoAdminATCCode", AdminATCCodeFacade::kClassId, AdminATCCodeFacade::kCoClass};

// A text of a zip-code row, its field and element named alike; the first two are always written,
// the others only when the row has that text (the server keeps a missing one as an empty text).
struct TZipField {
    // Serves as the data set's field name and must match it exactly; read and write are the
    // element's getter and setter for the same text.
    const char* name;
    QString (TXMLZipCodeItem::*read)();
    void (TXMLZipCodeItem::*write)(const QString&);
};

// The order matters: the loops compare the index with kAlwaysWritten, so ZipCode and City have to
// stay in front. A new optional text goes after them and is then both exported and imported.
constexpr TZipField kZipFields[] = {
    {"ZipCode", &TXMLZipCodeItem::ZipCode, &TXMLZipCodeItem::SetZipCode},
    {"City", &TXMLZipCodeItem::City, &TXMLZipCodeItem::SetCity},
    {"District", &TXMLZipCodeItem::District, &TXMLZipCodeItem::SetDistrict},
    {"State", &TXMLZipCodeItem::State, &TXMLZipCodeItem::SetState},
    {"CityCode", &TXMLZipCodeItem::CityCode, &TXMLZipCodeItem::SetCityCode},
    {"DistrictCode", &TXMLZipCodeItem::DistrictCode, &TXMLZipCodeItem::SetDistrictCode},
    {"StateCode", &TXMLZipCodeItem::StateCode, &TXMLZipCodeItem::SetStateCode},
};
constexpr int kAlwaysWritten = 2;
constexpr int kZipProgressStep = 100;
constexpr int kAtcProgressStep = 10;

// Every stored row marked deleted, so that the save replaces the register.
void DeleteAll(DataSet& rows)
{
    // There is no Next in the loop: Delete itself moves on to a remaining row, and the loop ends
    // when none is left.
    rows.First();
    while (!rows.IsEmpty())
        rows.Delete();
}

// The label with the 1-based record number and the record count.
QString CountText(const QString& label, int number, int count)
{
    // With the label "Zipcode:", number 200 and count 950 this gives "Zipcode: 200 (950)".
    return label + QStringLiteral(" %1 (%2)").arg(number).arg(count);
}

} // namespace

void TZipCodeExport::Write(TFormRegExport& form, TXMLData data) const
{
    const FacadeDataSet rows =
        TRemoteFacade(kZipCodes, form.ServerName()).Call(form.SessionTicket(), AdminZipCodeFacade::GetZipCodes);
    TXMLRegZipCode element = data.RegZipCode().Add();
    int number = 1;
    for (rows->First(); !rows->Eof(); rows->Next(), ++number) {
        // The number starts at 1, so the first progress line appears at row 100 and a register of
        // 99 rows shows none.
        if (number % kZipProgressStep == 0)
            form.ShowProgress(CountText(QStringLiteral("Zipcode:"), number, rows->RecordCount()));
        TXMLZipCodeItem item = element.Add();
        for (int i = 0; i < int(std::size(kZipFields)); ++i) {
            const Field& field = rows->FieldByName(QLatin1String(kZipFields[i].name));
            // A row without a city still gets an empty City element, whereas an empty District
            // gets no element.
            if (i < kAlwaysWritten || !field.AsString().isEmpty())
                (item.*kZipFields[i].write)(field.AsString());
        }
    }
}

void TFormRegExport::ExportZipCodes()
{
    Export(TZipCodeExport());
}

void TAtcCodeExport::Write(TFormRegExport& form, TXMLData data) const
{
    const FacadeDataSet rows =
        TRemoteFacade(kAtcCodes, form.ServerName()).Call(form.SessionTicket(), AdminATCCodeFacade::GetATCCodes);
    TXMLRegAtcCode element = data.RegAtcCode().Add();
    int number = 1;
    for (rows->First(); !rows->Eof(); rows->Next(), ++number) {
        if (number % kAtcProgressStep == 0)
            form.ShowProgress(CountText(QStringLiteral("AtcCode:"), number, rows->RecordCount()));
        // A Cancel pressed while the progress line was shown keeps this row out.
        if (form.Cancelled())
            break;
        TXMLAtcCodeItem item = element.Add();
        item.SetATCCode(rows->FieldByName(QStringLiteral("AtcCode")).AsString());
        item.SetDescription(rows->FieldByName(QStringLiteral("Description")).AsString());
    }
}

void TFormRegExport::ExportAtcCodes()
{
    Export(TAtcCodeExport());
}

void ImportRegZipCode(TFormRegImport& form, const TRegisterItem& item)
{
    const QString label = QStringLiteral("ZipCode:");
    const TRemoteFacade remote(kZipCodes, form.Server());
    FacadeDataSet rows = remote.Call(form.Session(), AdminZipCodeFacade::GetZipCodes);
    // An element without items leaves only these deletions in the delta, so importing it empties
    // the register.
    DeleteAll(*rows);
    TXMLRegZipCode element = item.As<TXMLRegZipCode>();
    for (int i = 0; i < element.Count(); ++i) {
        // Counts from 0 here, unlike the export: for 250 items the lines read "0 (249)", "100
        // (249)" and "200 (249)".
        if (i % kZipProgressStep == 0)
            form.ShowProgress(label + QStringLiteral(" %1 (%2)").arg(i).arg(element.Count() - 1));
        TXMLZipCodeItem place = element.Items(i);
        rows->Append();
        for (int f = 0; f < int(std::size(kZipFields)); ++f) {
            const QString text = (place.*kZipFields[f].read)();
            // An optional text the file lacks is not set at all on the new row, so the field keeps
            // what Append gave it.
            if (f < kAlwaysWritten || !text.isEmpty())
                rows->FieldByName(QLatin1String(kZipFields[f].name)).SetAsString(text);
        }
        rows->Post();
    }
    // Shown before the call, because the whole register travels in that one request and no further
    // progress comes until it returns.
    form.ShowProgress(label + QStringLiteral(" Save zipcode"));
    TRemoteFacade(kZipCodes, form.Server()).Call(form.Session(), AdminZipCodeFacade::SaveZipCodes, FacadeDelta(*rows));
}

void ImportRegAtcCode(TFormRegImport& form, const TRegisterItem& item)
{
    const TRemoteFacade remote(kAtcCodes, form.Server());
    FacadeDataSet rows = remote.Call(form.Session(), AdminATCCodeFacade::GetATCCodes);
    // The old rows go first; deleting after the loop would remove the file's rows too.
    DeleteAll(*rows);
    TXMLRegAtcCode element = item.As<TXMLRegAtcCode>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLAtcCodeItem code = element.Items(i);
        form.ShowProgress(QStringLiteral("ATC Codes: ") + code.ATCCode());
        rows->Append();
        rows->FieldByName(QStringLiteral("AtcCode")).SetAsString(code.ATCCode());
        // Only the description is normalized; the code is stored exactly as the file gives it.
        rows->FieldByName(QStringLiteral("Description")).SetAsString(NormalizeText(code.Description()));
        rows->Post();
    }
    // The one call that changes the server. If the loop above throws, the old register remains
    // complete.
    remote.Call(form.Session(), AdminATCCodeFacade::UpdateATCCodes, FacadeDelta(*rows));
}

} // namespace qor
