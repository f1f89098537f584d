#include "AdminFacades.h"
#include "AdminVaccineFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"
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
        for (vaccines->First(); !vaccines->Eof() && !form.Cancelled(); vaccines->Next()) {
            if (!vaccines->FieldByName(QStringLiteral("Active")).AsBoolean())
                continue;
            const FacadeDataSet row = remote.Call(form.SessionTicket(), facade::GetVaccine,
                                                  vaccines->FieldByName(QStringLiteral("VaccineID")).AsInteger());
            if (row->RecordCount() != 1)
                continue;
            row->First();
            WriteVaccine(terms, *row, element.Add());
        }
    }

private:
    static void WriteVaccine(const TTermWriter& terms, const DataSet& row, TXMLVaccine vaccine)
    {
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

} // namespace

void TFormRegExport::ExportVaccines()
{
    Export(TVaccineExport());
}

} // namespace qor
