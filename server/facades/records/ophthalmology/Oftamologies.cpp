/*
 * Answers the ophthalmology term lists and holds the engine for the ophthalmology rows. Both list
 * operations end in one query and differ in the list id alone.
 */
#include "Oftamologies.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FieldDefBuilders.h"
#include "OftamologyFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace OftamologyFacade;

FacadeDataSet Terms(CallContext& context, int termList)
{
    using namespace FieldDefBuilders;
    // The term id breaks ties between equal sort orders, so the order is the same on each call.
    // The field definitions below follow the two selected columns in order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS termid, t.term_name AS termname FROM term_list_entries e "
                                                "JOIN terms t ON t.term_id = e.term_id WHERE e.list_id = :list "
                                                "ORDER BY e.sort_order, t.term_id"));
    query.Bind(QStringLiteral("list"), termList);
    return ExecToDataSet(query, {Integer(Fields::kTermId), Text(Fields::kTermName, kTermTextSize)});
}

} // namespace

const DataRowEngine& OftamologyEngine()
{
    // Built on the first call and shared by later callers, which may therefore keep the reference.
    static const DataRowEngine engine(OftamologyModule());
    return engine;
}

void RegisterOftamologyFacade(Dispatcher& dispatcher)
{
    // The list id is fixed per operation; a caller cannot ask for another list.
    dispatcher.Register(GetVisualAcuityTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, kVisualAcuityTermList); });
    dispatcher.Register(GetAdditionSphTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return Terms(context, kAdditionSphTermList); });
}

} // namespace qor
