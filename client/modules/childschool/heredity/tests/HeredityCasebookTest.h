#pragma once

#include "CasebookModuleTest.h"
#include "HeredityFacade.h"
#include "HeredityServer.h"
#include "Heredity_Data.h"
#include "SqlQuery.h"

namespace qor::test {

// The heredity module on the heredity server's casebook, with terms in the heredity term list.
class HeredityCasebookTest : public CasebookModuleTest<HeredityWorld, TZVHeredityData> {
protected:
    // A term at the end of the heredity term list; its id.
    int AddListTerm(const QString& name)
    {
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                               .Bind(QStringLiteral("name"), name)
                               .ExecScalar()
                               .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                      "VALUES (:list, :term, :term)"))
            .Bind(QStringLiteral("list"), HeredityFacade::kHeredityTermList)
            .Bind(QStringLiteral("term"), termId)
            .Exec();
        return termId;
    }
};

} // namespace qor::test
