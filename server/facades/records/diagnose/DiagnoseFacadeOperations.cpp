/*
 * Connects the diagnosis operations to their handlers and sets which callers may use them.
 * Operations on patients' diagnoses ask for FacadeCaller::UnitData and pass the call context on to
 * Diagnoses. Register reads are open to any user and need just the database from the context,
 * which the small adapters here take out.
 */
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
    // Read is a template argument, so an instantiation is a plain function of context and id that
    // Register can take directly. The register functions must match Read's signature exactly,
    // including the result type.
    return Read(context.Db(), id);
}

// Search takes more than one id and therefore can't go through RegisterRead.
FacadeDataSet SearchItems(CallContext& context, int diaListId, const QString& code, const QString& name, bool fullText)
{
    return DiagnoseRegisters::Search(context.Db(), diaListId, code, name, fullText);
}

} // namespace

void RegisterDiagnoseFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetNewDiagnose, FacadeCaller::AnyUser, [](CallContext&) { return Diagnoses::NewDiagnose(); });
    // SaveDiagnose works on the data sets themselves, so the lambda dereferences the two
    // arguments.
    dispatcher.Register(SaveDiagnose, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& diagnose, const FacadeDataSet& complements) {
                            return Diagnoses::SaveDiagnose(context, *diagnose, *complements);
                        });
    dispatcher.Register(GetPatientDiagnoses, FacadeCaller::UnitData, Diagnoses::PatientDiagnoses);
    dispatcher.Register(GetDiagnose, FacadeCaller::UnitData, Diagnoses::Diagnose);
    dispatcher.Register(SignDiagnose, FacadeCaller::UnitData, Diagnoses::SignDiagnose);
    dispatcher.Register(GetDiagnoseVersion, FacadeCaller::UnitData, Diagnoses::DiagnoseVersion);
    dispatcher.Register(GetDiagnoseList, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::List>);
    dispatcher.Register(GetDiagnoseLists, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::Lists>);
    dispatcher.Register(GetListFolders, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::ListFolders>);
    dispatcher.Register(GetSubFolders, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::SubFolders>);
    dispatcher.Register(GetFolderItems, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::FolderItems>);
    dispatcher.Register(SearchDiagnoseItems, FacadeCaller::AnyUser, SearchItems);
    dispatcher.Register(GetLinkFolders, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::LinkFolders>);
    dispatcher.Register(GetLinkItems, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::LinkItems>);
    dispatcher.Register(CancelDiagnose, FacadeCaller::UnitData, Diagnoses::CancelDiagnose);
    dispatcher.Register(GetDiagnoseItem, FacadeCaller::AnyUser, RegisterRead<DiagnoseRegisters::Item>);
    dispatcher.Register(GetLatestDiagnoses, FacadeCaller::UnitData, Diagnoses::LatestDiagnoses);
}

QList<Migration> DiagnoseMigrations()
{
    // The order of the sum puts the register tables ahead of the migrations for the diagnosis
    // rows.
    return DiagnoseRegisters::Migrations() + DiagnoseRowMigrations();
}

} // namespace qor
