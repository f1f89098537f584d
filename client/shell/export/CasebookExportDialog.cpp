/*
 * Offers the casebook export as a service that opens the modal TZVExport dialog for the given
 * records.
 */
#include "CasebookExportService.h"
#include "ZVExport.h"
#include "ZVFrameData.h"

namespace qor {

namespace {

// The overviews' casebook export, through the dialog.
class TDialogCasebookExport final : public CasebookExportService {
public:
    void ShowCasebookExport(QWidget* owner, const QString& exportKind, const QList<TCasebookExportRecord>& records) override
    {
        TDynExportFieldsArray rows;
        for (const TCasebookExportRecord& record : records)
            rows.append({record.PatientID, record.ItemID, record.AttendanceID});
        TZVExport dialog(SessionFrameData(), owner);
        // Set before the dialog is shown, because FormShow reads the kind; an unknown kind throws
        // and nothing opens.
        dialog.SetExportKind(exportKind);
        dialog.SetExportPatients(rows);
        dialog.exec();
    }
};

} // namespace

bool RegisterCasebookExportService()
{
    // Static, as the installed pointer must stay valid after this call.
    static TDialogCasebookExport service;
    return InstallCasebookExportService(&service) == nullptr;
}

} // namespace qor
