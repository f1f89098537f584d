#include "DiagnoseFacadeOperations.h"

#include "CallContext.h"
#include "DiagnoseFacade.h"
#include "DiagnoseRegisters.h"
#include "DiagnoseRows.h"
#include "Diagnoses.h"
#include "Dispatcher.h"

namespace qor {

namespace {

using namespace DiagnoseFacade;

// A register read by one id.
template <FacadeDataSet (*Read)(Database&, int)>
FacadeDataSet RegisterRead(CallContext& context, int id)
{
    return Read(context.Db(), id);
}

FacadeDataSet SearchItems(CallContext& context, int diaListId, const QString& code, const QString& name, bool fullText)
{
    return DiagnoseRegisters::Search(context.Db(), diaListId, code, name, fullText);
}

} // namespace

void RegisterDiagnoseFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetNewDiagnose, [](CallContext&) { return Diagnoses::NewDiagnose(); });
    dispatcher.Register(SaveDiagnose,
                        [](CallContext& context, const FacadeDataSet& diagnose, const FacadeDataSet& complements) {
                            return Diagnoses::SaveDiagnose(context, *diagnose, *complements);
                        });
    dispatcher.Register(GetPatientDiagnoses, Diagnoses::PatientDiagnoses);
    dispatcher.Register(GetDiagnose, Diagnoses::Diagnose);
    dispatcher.Register(SignDiagnose, Diagnoses::SignDiagnose);
    dispatcher.Register(GetDiagnoseVersion, Diagnoses::DiagnoseVersion);
    dispatcher.Register(GetDiagnoseList, RegisterRead<DiagnoseRegisters::List>);
    dispatcher.Register(GetDiagnoseLists, RegisterRead<DiagnoseRegisters::Lists>);
    dispatcher.Register(GetListFolders, RegisterRead<DiagnoseRegisters::ListFolders>);
    dispatcher.Register(GetSubFolders, RegisterRead<DiagnoseRegisters::SubFolders>);
    dispatcher.Register(GetFolderItems, RegisterRead<DiagnoseRegisters::FolderItems>);
    dispatcher.Register(SearchDiagnoseItems, SearchItems);
    dispatcher.Register(GetLinkFolders, RegisterRead<DiagnoseRegisters::LinkFolders>);
    dispatcher.Register(GetLinkItems, RegisterRead<DiagnoseRegisters::LinkItems>);
    dispatcher.Register(CancelDiagnose, Diagnoses::CancelDiagnose);
    dispatcher.Register(GetDiagnoseItem, RegisterRead<DiagnoseRegisters::Item>);
    dispatcher.Register(GetLatestDiagnoses, Diagnoses::LatestDiagnoses);
}

QList<Migration> DiagnoseMigrations()
{
    return DiagnoseRegisters::Migrations() + DiagnoseRowMigrations();
}

} // namespace qor
