/*
 * Moves planner codes between the server's list and a "RegTmCode" element. Both directions begin
 * with the same remote call for the full list; the export writes rows from it, while the import
 * edits or appends rows in it and sends the changes back in one closing call. Codes are matched by
 * name alone, and no id goes into the file. An exception in the import loop skips the closing
 * call, so nothing from that file is saved.
 */
#include "TmCodeRegister.h"

#include "AdminFacades.h"
#include "AdminTmFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "ImportHelpers.h"

namespace qor {

namespace {

namespace codes = AdminTmCodeFacade;

const TAdminCoClass kTmCodes{"CoAdminTmCode", codes::kClassId, codes::kCoClass};

const QString kLabel = QStringLiteral("Planner codes:");

// Moves to the code of that name; false (at the end) when there is none.
bool LocateByName(DataSet& codes, const QString& name)
{
    // The comparison is exact, so "Visit" and "visit" are two codes. On a match the cursor stays
    // on the row, which the import relies on when it calls Edit.
    for (codes.First(); !codes.Eof(); codes.Next()) {
        if (codes.FieldByName(QStringLiteral("Name")).AsString() == name)
            return true;
    }
    return false;
}

} // namespace

void TTmCodeExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kLabel);
    const FacadeDataSet rows = TRemoteFacade(kTmCodes, form.ServerName()).Call(form.SessionTicket(), codes::GetTmCodes);
    TXMLRegTmCode element = data.RegTmCode().Add();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The file carries no active flag, and the import activates each code it reads, so an
        // inactive code written here would come back active.
        if (!rows->FieldByName(QStringLiteral("Active")).AsBoolean())
            continue;
        TXMLTmCode code = element.Add();
        code.SetName(rows->FieldByName(QStringLiteral("Name")).AsString());
        code.SetColor(rows->FieldByName(QStringLiteral("Color")).AsInteger());
        if (const Field& description = rows->FieldByName(QStringLiteral("Description")); !description.IsNull())
            code.SetDescription(description.AsString());
        code.SetDefLength(rows->FieldByName(QStringLiteral("DefLength")).AsInteger());
    }
}

void TFormRegExport::ExportPlannerCodes()
{
    Export(TTmCodeExport());
}

void ImportRegTmCode(TFormRegImport& form, const TRegisterItem& item)
{
    const TRemoteFacade remote(kTmCodes, form.Server());
    const FacadeDataSet rows = remote.Call(form.Session(), codes::GetTmCodes);
    form.ShowProgress(kLabel);
    TXMLRegTmCode element = item.As<TXMLRegTmCode>();
    for (int i = 0; i < element.Count(); ++i) {
        TXMLTmCode code = element.Items(i);
        const QString name = code.Name();
        // Only the test trims; the name is stored as the file has it. The number in the message is
        // 1-based: a blank first code is reported as code 1.
        if (name.trimmed().isEmpty())
            throw Exception(QStringLiteral("%1 code %2 of the file has no Name").arg(kLabel).arg(i + 1));
        // Rows appended earlier in this loop are searched too, so a name the file repeats edits
        // the row it added and the last entry wins.
        if (LocateByName(*rows, name))
            rows->Edit();
        else
            rows->Append();
        rows->FieldByName(QStringLiteral("Name")).SetAsString(name);
        rows->FieldByName(QStringLiteral("Color")).SetAsInteger(code.Color());
        const QString description = NormalizeText(code.Description());
        Field& stored = rows->FieldByName(QStringLiteral("Description"));
        if (description.isEmpty())
            stored.Clear();
        else
            stored.SetAsString(description);
        rows->FieldByName(QStringLiteral("DefLength")).SetAsInteger(code.DefLength());
        rows->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        rows->Post();
    }
    // Codes the file doesn't name were never edited, so they stay as they are.
    remote.Call(form.Session(), codes::SaveTmCodes, FacadeDelta(*rows));
}

} // namespace qor
