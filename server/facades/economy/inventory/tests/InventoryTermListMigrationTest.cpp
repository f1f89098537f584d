/*
 * Checks that an upgrade carries listed terms over to the term lists the facade reads now. The
 * fixture builds a database that stops at inventory version 5, adds terms to the lists used then
 * and applies the full set of migrations. The test reads them back through the facade, on each
 * backend.
 */
#include "AddressSchema.h"
#include "AdminFacadeFixture.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "InventoryAdminFacade.h"
#include "InventoryAdminOperations.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = InventoryAdminFacade;

// A database of the fifth inventory schema, whose item forms were kept in term list 57 and
// whose price categories in list 52, brought up to date.
class InventoryTermListMigrationTest : public test::AdminFacadeTest {
protected:
    static QList<Migration> AllMigrations()
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
               ReportMigrations() + AddressMigrations() + InventoryMigrations();
    }
    // Gives the base fixture its starting schema: only inventory steps above version 5 are
    // dropped, and other areas stay complete.
    QList<Migration> Migrations() const override
    {
        QList<Migration> fifth = AllMigrations();
        fifth.removeIf([](const Migration& step) { return step.area == kInventorySchemaArea && step.version > 5; });
        return fifth;
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterInventoryAdminFacade(dispatcher); }

    // The terms must go in between the two schema states. Added after RunMigrations, they would
    // sit in lists the upgrade has already dealt with.
    void SetUp() override
    {
        AdminFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // The list numbers are written out because they belong to the old schema, while the test
        // asks by the facade's constants.
        AddListedTerm("Tablett", 57);
        AddListedTerm("Private patients", 52);
        AddListedTerm("Kapsel", 57);
        RunMigrations(Db(), AllMigrations());
    }

    // Finds the new id by name, so a name may be used just once.
    void AddListedTerm(const char* name, int list)
    {
        SqlQuery insert(Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES (:name, '')"));
        insert.Bind(QStringLiteral("name"), QString::fromUtf8(name));
        insert.Exec();
        SqlQuery id(Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"));
        id.Bind(QStringLiteral("name"), QString::fromUtf8(name));
        SqlQuery entry(Db(),
                       QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"));
        entry.Bind(QStringLiteral("list"), list);
        entry.Bind(QStringLiteral("term"), id.ExecScalar());
        entry.Exec();
    }

    // Sorts the names, since both forms share sort_order 1 and their order is not what is tested.
    static QStringList Names(const FacadeDataSet& rows)
    {
        QStringList names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName(QStringLiteral("TermName")).AsString();
        names.sort();
        return names;
    }
};

TEST_P(InventoryTermListMigrationTest, TheFormsAndThePriceCategoriesKeepTheirMeaning)
{
    // Comparing whole lists shows that no term was lost and that neither list took in the other's.
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetItemTerms, facade::kItemFormUsage)),
              (QStringList{QStringLiteral("Kapsel"), QStringLiteral("Tablett")}));
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetPriceCategories)), QStringList{QStringLiteral("Private patients")});
}

INSTANTIATE_TEST_SUITE_P(Backends, InventoryTermListMigrationTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
