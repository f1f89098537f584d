/*
 * Moves the short dosage expressions between a server and an exchange file. Export reads them in
 * one call and copies each row into an element, leaving the mask out when it is null. Import
 * empties the recordset it has read, appends the file's items and sends both changes back as a
 * single delta.
 */
#include "DrugDosageRegister.h"

#include "AdminDrugDosageFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

namespace qor {

namespace facade = AdminDrugDosageFacade;

void TDrugDosageExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(QStringLiteral("Shortdosage:"));
    const FacadeDataSet dosages =
        CoAdminDrugDosage::CreateRemote(form.ServerName()).Call(form.SessionTicket(), facade::GetDosages);
    TXMLRegDrugDosage element = data.RegDrugDosage().Add();
    for (dosages->First(); !dosages->Eof(); dosages->Next()) {
        TXMLDrugDosage dosage = element.Add();
        dosage.SetShortDosage(dosages->FieldByName(QStringLiteral("ShortDosage")).AsString());
        if (!dosages->FieldByName(QStringLiteral("MaskText")).IsNull())
            dosage.SetMaskText(dosages->FieldByName(QStringLiteral("MaskText")).AsString());
    }
}

void TFormRegExport::ExportDrugDosages()
{
    Export(TDrugDosageExport());
}

void ImportRegDrugDosage(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegDrugDosage element = item.As<TXMLRegDrugDosage>();
    const TRemoteFacade remote = CoAdminDrugDosage::CreateRemote(form.Server());
    FacadeDataSet dosages = remote.Call(form.Session(), facade::GetDosages);
    // These deletions wait in the recordset: the server hears of them only through UpdateDosages,
    // together with the new rows.
    while (dosages->RecordCount() > 0) {
        dosages->First();
        dosages->Delete();
    }
    for (int i = 0; i < element.Count(); ++i) {
        // Counts from zero against the last index: five items run from "0 (4)" to "4 (4)".
        form.ShowProgress(QStringLiteral("Shortdosage %1 (%2)").arg(i).arg(element.Count() - 1));
        TXMLDrugDosage dosage = element.Items(i);
        dosages->Append();
        dosages->FieldByName(QStringLiteral("ShortDosage")).SetAsString(dosage.ShortDosage());
        if (!dosage.MaskText().isEmpty())
            dosages->FieldByName(QStringLiteral("MaskText")).SetAsString(NormalizeText(dosage.MaskText()));
        dosages->Post();
    }
    remote.Call(form.Session(), facade::UpdateDosages, FacadeDelta(*dosages));
}

} // namespace qor
