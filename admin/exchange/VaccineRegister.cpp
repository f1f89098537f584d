/*
 * Exports the active vaccines and imports them back, matching on the name. The export reads the
 * list for the ids and then fetches each vaccine by its own call, handing the row to a writer that
 * leaves out empty fields. The import works one vaccine at a time: it looks up the id, opens a
 * stored or new row, fills it and saves it before the next one starts. Administration and location
 * are terms, which pass through the form's term writer and term importer instead of being copied
 * as ids.
 */
#include "AdminFacades.h"
#include "AdminVaccineFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"
#include "RegImport.h"
#include "TermImport.h"
#include "TermWriters.h"

namespace qor {

namespace {

namespace facade = AdminVaccineFacade;

// The active vaccines, each read whole, as one "RegVaccine" element.
class TVaccineExport : public TRegisterExport {
public:
    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Vaccine:"));
        const TRemoteFacade remote = CoAdminVaccine::CreateRemote(form.ServerName());
        const TTermWriter terms(form);
        TXMLRegVaccine element = data.RegVaccine().Add();
        const FacadeDataSet vaccines = remote.Call(form.SessionTicket(), facade::GetVaccines);
        // Cancel is checked before each vaccine, as each costs a remote call. Vaccines already
        // written stay in the element.
        for (vaccines->First(); !vaccines->Eof() && !form.Cancelled(); vaccines->Next()) {
            if (!vaccines->FieldByName(QStringLiteral("Active")).AsBoolean())
                continue;
            const FacadeDataSet row = remote.Call(form.SessionTicket(), facade::GetVaccine,
                                                  vaccines->FieldByName(QStringLiteral("VaccineID")).AsInteger());
            // The check comes before element.Add(), so a vaccine that can't be read as exactly one
            // row leaves no empty element behind.
            if (row->RecordCount() != 1)
                continue;
            row->First();
            WriteVaccine(terms, *row, element.Add());
        }
    }

private:
    static void WriteVaccine(const TTermWriter& terms, const DataSet& row, TXMLVaccine vaccine)
    {
        // Pairs a field name with the setter of its element, so that a field without a value
        // produces no element at all. The name is written outside this helper because it is the
        // key the import searches by.
        const auto writeText = [&](const char* name, void (TXMLVaccine::*set)(const QString&)) {
            if (HasValue(row, name))
                (vaccine.*set)(row.FieldByName(QLatin1String(name)).AsString());
        };
        vaccine.SetName(row.FieldByName(QStringLiteral("Name")).AsString());
        writeText("Manufacturer", &TXMLVaccine::SetManufacturer);
        if (HasValue(row, "AdministrationID"))
            terms.WriteTerm(vaccine.Administration().Term(), row.FieldByName(QStringLiteral("AdministrationID")).AsInteger());
        if (HasValue(row, "LocationID"))
            terms.WriteTerm(vaccine.Location().Term(), row.FieldByName(QStringLiteral("LocationID")).AsInteger());
        writeText("Quantity", &TXMLVaccine::SetQuantity);
        writeText("Disease", &TXMLVaccine::SetDisease);
        writeText("ATC", &TXMLVaccine::SetATC);
        writeText("InfoURL", &TXMLVaccine::SetInfoURL);
        writeText("Description", &TXMLVaccine::SetDescription);
    }
};

// The usages under which ImportTerm files the two term fields; each has to stay with its own field
// in the calls below.
constexpr int kAdministrationUsage = 21;
constexpr int kLocationUsage = 22;

// A text field: the text, or cleared when it is empty.
void SetOrClear(DataSet& row, const char* field, const QString& text)
{
    SetTextOrClear(row.FieldByName(QLatin1String(field)), text);
}

// A term field: the term imported in its usage, or cleared when the file names none.
void SetTermOrClear(TTermImporter& terms, DataSet& row, const char* field, TXMLTerm term, int termUsageId)
{
    Field& column = row.FieldByName(QLatin1String(field));
    // The term's name alone decides. Without one, ImportTerm is not called, so an empty element
    // can't create a term.
    if (term.TermName().isEmpty())
        column.Clear();
    else
        column.SetAsInteger(terms.ImportTerm(term, termUsageId));
}

} // namespace

void ImportRegVaccine(TFormRegImport& form, const TRegisterItem& item)
{
    TTermImporter& terms = form.TermImporter();
    // Loaded once ahead of the loop, since each vaccine can import up to two terms.
    terms.LoadTermCache();
    const TRemoteFacade remote = CoAdminVaccine::CreateRemote(form.Server());
    const TXMLRegVaccine vaccines = item.As<TXMLRegVaccine>();
    for (int i = 0; i < vaccines.Count(); ++i) {
        TXMLVaccine vaccine = vaccines.Items(i);
        // Read for each vaccine, so that a name the file repeats updates the vaccine it added.
        const FacadeDataSet stored = remote.Call(form.Session(), facade::GetVaccines);
        // An id of -1 stands for a name the server does not have, and is tested twice below: to
        // choose the call and to choose between Append and Edit.
        const int vaccineId = FindIdByKey(*stored, QStringLiteral("Name"), vaccine.Name(), QStringLiteral("VaccineID"));
        FacadeDataSet row = vaccineId == -1 ? remote.Call(form.Session(), facade::NewVaccine)
                                            : remote.Call(form.Session(), facade::GetVaccine, vaccineId);
        // A vaccine that was listed but whose own read returns no row is appended as well, because
        // there is nothing to edit.
        if (vaccineId == -1 || row->IsEmpty()) {
            row->Append();
        } else {
            row->First();
            row->Edit();
        }
        row->FieldByName(QStringLiteral("Name")).SetAsString(vaccine.Name());
        SetOrClear(*row, "Manufacturer", vaccine.Manufacturer());
        SetOrClear(*row, "Quantity", vaccine.Quantity());
        SetOrClear(*row, "ATC", vaccine.ATC());
        // These three texts are normalized before the test for emptiness, so one that normalizes
        // to nothing clears its field. The fields above are taken as the file has them.
        SetOrClear(*row, "Disease", NormalizeText(vaccine.Disease()));
        SetOrClear(*row, "InfoURL", NormalizeText(vaccine.InfoURL()));
        SetOrClear(*row, "Description", NormalizeText(vaccine.Description()));
        SetTermOrClear(terms, *row, "AdministrationID", vaccine.Administration().Term(), kAdministrationUsage);
        SetTermOrClear(terms, *row, "LocationID", vaccine.Location().Term(), kLocationUsage);
        // A stored vaccine that was inactive becomes active again when the file names it.
        row->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        row->Post();
        // Saving inside the loop is what lets the next GetVaccines see this vaccine. It also means
        // that a failure at the third vaccine leaves the first two saved.
        remote.Call(form.Session(), facade::UpdateVaccines, FacadeDelta(*row));
    }
}

void TFormRegExport::ExportVaccines()
{
    Export(TVaccineExport());
}

} // namespace qor
