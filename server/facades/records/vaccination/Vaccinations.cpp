/*
 * Answers the read calls of the vaccination editor with data sets, filled from SQL or from the
 * casebook's warnings. The register and the term lists ask for membership of the session's unit,
 * the patient's signals for read access to the journal type. RegisterVaccinationFacade binds the
 * handlers to their operations, while the vaccination rows themselves go through the shared
 * engine.
 */
#include "Vaccinations.h"

#include "CallContext.h"
#include "CurrentWarnings.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace VaccinationFacade;
using namespace VaccinationFacade::Fields;

// The unit comes from the session and not from an argument, so a caller cannot name another unit.
void RequireMember(const CallContext& context)
{
    RequireUnitMember(context, context.CurrentSession().unitId);
}

FacadeDataSet Register(CallContext& context)
{
    RequireMember(context);
    // Equal sort_order values fall back on vaccine_id, which keeps the order the same from call to
    // call.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT name AS Name, disease AS Disease, description AS Description, quantity AS Quantity, "
                                  "administration_id AS AdministrationID, location_id AS LocationID, "
                                  "manufacturer AS Manufacturer, atc AS ATC, info_url AS infoURL "
                                  "FROM vaccine_register ORDER BY sort_order, vaccine_id"));
    return ExecToDataSet(query, RegisterFields());
}

FacadeDataSet Terms(CallContext& context, const QString& kind)
{
    RequireMember(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT v.term_id AS TermID, t.term_name AS TermName FROM vaccination_terms v "
                                                "JOIN terms t ON t.term_id = v.term_id "
                                                "WHERE v.kind = :kind ORDER BY v.sort_order, v.term_id"));
    query.Bind(QStringLiteral("kind"), kind);
    return ExecToDataSet(query, TermFields());
}

FacadeDataSet AdministrationTerms(CallContext& context)
{
    return Terms(context, QStringLiteral("A"));
}

FacadeDataSet LocationTerms(CallContext& context)
{
    return Terms(context, QStringLiteral("L"));
}

FacadeDataSet Attentions(CallContext& context, int patientId, int journalTypeId, const QString& category)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The rights check comes first, so a caller without read access gets that refusal even for a
    // bad category. Exactly one character passes: "A" does, "" and "AB" do not.
    if (category.size() != 1)
        throw FacadeError(kCategoryCode);
    SqlQuery query(context.Db(), QStringLiteral("SELECT atc_code AS ATCCode, cancel_data_row_id AS CancelDataRowID, "
                                                "category AS Category FROM patient_attentions "
                                                "WHERE patient_id = :patient AND journal_type_id = :type "
                                                "AND category = :category ORDER BY attention_id"));
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("category"), category);
    return ExecToDataSet(query, SignalFields());
}

// The warning rows keep no category; a current warning is in force (CancelDataRowID 0).
FacadeDataSet Warnings(CallContext& context, int patientId, int journalTypeId)
{
    // No rights check is needed here, since CurrentWarnings reads through the warning engine,
    // which makes it.
    return CurrentWarnings(context, patientId, journalTypeId,
                           {.fields = SignalFields(), .fixed = {{kCancelDataRowID, 0}, {kCategory, QString()}}});
}

} // namespace

const DataRowEngine& VaccinationEngine()
{
    // Built on the first call, which C++ makes safe between threads, and kept until the program
    // ends, so callers may hold on to the reference.
    static const DataRowEngine engine(VaccinationModule());
    return engine;
}

void RegisterVaccinationFacade(Dispatcher& dispatcher)
{
    // AnyUser leaves the unit check to the handler, so a new handler registered this way has to
    // call RequireMember itself.
    dispatcher.Register(GetVaccineRegister, FacadeCaller::AnyUser, Register);
    dispatcher.Register(GetAdministrationTerms, FacadeCaller::AnyUser, AdministrationTerms);
    dispatcher.Register(GetLocationTerms, FacadeCaller::AnyUser, LocationTerms);
    dispatcher.Register(GetVaccinationAttentions, FacadeCaller::UnitData, Attentions);
    dispatcher.Register(GetVaccinationWarnings, FacadeCaller::UnitData, Warnings);
}

} // namespace qor
