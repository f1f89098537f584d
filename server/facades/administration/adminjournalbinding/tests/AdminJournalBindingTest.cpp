/*
 * Checks, once per database backend, how contact types, registers and symbols are tied to casebook
 * types through the administration facades. The fixture builds the tables and fills them by direct
 * SQL, then opens one session without an administrator level and one at system administrator
 * level. The tests make their changes through FacadeProxy with one of these sessions and compare
 * three things: the rows read back, the facade error code and the recorded admin events. A table
 * of adapters lets one test body run over health-issue registers, diagnosis registers and symbols
 * although their argument orders differ. The expected event lists rely on the fixture's own rows
 * leaving no events behind.
 */
#include "AdminContactTypeFacade.h"
#include "AdminDiaListFacade.h"
#include "AdminDiaListOperations.h"
#include "AdminEvents.h"
#include "AdminHealthIssuesFacade.h"
#include "AdminJournalBindingOperations.h"
#include "AdminSymbolListFacade.h"
#include "AdminTermOperations.h"
#include "AdminMeasureFacade.h"
#include "ClassAdminSchema.h"
#include "ContactRows.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DiagnoseRegisters.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "HealthIssueEngines.h"
#include "HealthIssueSchema.h"
#include "MeasureRows.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "Symbols.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace contact = AdminContactTypeFacade;
namespace measure = AdminMeasureFacade;
namespace healthissues = AdminHealthIssuesFacade;
namespace dialist = AdminDiaListFacade;
namespace symbols = AdminSymbolListFacade;

// "name:column" of each row, the column read as text.
QStringList Rows(const FacadeDataSet& rows, const QString& nameField, const QString& column)
{
    // The rows keep the order the facade returned them in, so a comparison with a QStringList
    // checks the sorting as well as the content. A boolean column reads as "True" or "False",
    // which gives texts such as "Visit:True".
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next())
        texts << rows->FieldByName(nameField).AsString() + QLatin1Char(':') + rows->FieldByName(column).AsString();
    return texts;
}

// Two casebook types; "Visit", "Telephone" and "Home visit" are contact types, the first two
// offered by the first type; "Letter" is a plain term. The wound register is active, the old one
// not; neither is offered yet.
class AdminJournalBindingTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + ClassAdminMigrations() + ReportMigrations() +
               DataRowHeadMigrations() + ContactEngine().TableMigrations() + ContactMigrations() +
               MeasureEngine().TableMigrations() + MeasureMigrations() + AdminTermMigrations() +
               HealthIssueEngine().TableMigrations() + HealthIssueMigrations() + DiagnoseRegisters::Migrations() +
               AdminDiaListMigrations() + SymbolMigrations();
    }
    // Only this area's operations can be called here. Terms, registers and catalogue entries
    // therefore have to be put in by SQL or by the helpers of their own areas.
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminJournalBindingFacades(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp leaves only that function, not this one. Without the return the
        // rows below would be written for a test that is not going to run.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        // Anna's session is opened without a level and serves as the caller who must be refused.
        // Eva's has the system administrator level; both belong to Norrby.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), m_norrby)};
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel)};
        m_primary = rows.AddJournalType("Primary care");
        m_school = rows.AddJournalType("School health");
        m_visit = AddTerm("Visit");
        m_phone = AddTerm("Telephone");
        m_letter = AddTerm("Letter");
        m_home = AddTerm("Home visit");
        // A term becomes a contact type by standing in the list of usage 7, and "Letter" is left
        // out so that it stays a plain term. The INSERT takes its list from a SELECT, so if no
        // list had that usage it would add nothing and raise no error. The sort order is the
        // term's key, which runs Visit, Telephone, Home visit; the catalogue is nevertheless
        // expected by name.
        for (int term : {m_visit, m_phone, m_home})
            SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                          "SELECT list_id, ?, ? FROM term_usage_lists WHERE usage_id = 7"))
                .Bind(0, term)
                .Bind(1, term)
                .Exec();
        // Written straight to the table, so these two pairs leave no admin event and each test
        // starts with an empty event list. Visit gets place 0 and the favourite flag, Telephone
        // place 1 without it. A read by place thus gives Visit before Telephone, the reverse of
        // the order by name.
        for (int term : {m_visit, m_phone})
            SqlQuery(Db(), QStringLiteral("INSERT INTO contact_types (journal_type_id, term_id, favorite, sort_order) "
                                          "VALUES (?, ?, ?, ?)"))
                .Bind(0, m_primary)
                .Bind(1, term)
                .Bind(2, term == m_visit)
                .Bind(3, term == m_visit ? 0 : 1)
                .Exec();
        m_wounds = AddList("Wound register", true);
        m_old = AddList("Old register", false);
    }

    // Returns the key of the new term, handed back by the same INSERT. The description is the name
    // with " notes" added, so a test that reads it cannot mistake the name column for it.
    int AddTerm(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES (?, ?) RETURNING term_id"))
            .Bind(0, name)
            .Bind(1, name + QStringLiteral(" notes"))
            .ExecScalar()
            .toInt();
    }

    // Returns the key of the new register. No casebook type offers it until a test pairs them.
    int AddList(const QString& name, bool active)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO measure_lists (name, active) VALUES (?, ?) RETURNING measure_list_id"))
            .Bind(0, name)
            .Bind(1, active)
            .ExecScalar()
            .toInt();
    }

    // Reads through the facade as Eva, in the type's own order. The fixture gives School health no
    // contact types, so whatever is listed was added by the running test.
    QStringList SchoolContactTypes() const
    {
        return Rows(FacadeProxy::Call(m_eva, contact::GetJournalTypeContactTypes, m_school), "TermName", "Favorite");
    }

    // One text per event, as code|action|name1|name2|extra1, for example "JCon|M|School
    // health|Visit|1". A missing extra1 becomes -1, which keeps it apart from 0, the value of a
    // favourite flag switched off. The period from the epoch to tomorrow takes in every event the
    // test has caused.
    QStringList Events()
    {
        QStringList events;
        for (const AdminEvent& event :
             AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
            events << QStringList{event.eventCode, event.eventAction, event.name1, event.name2,
                                  QString::number(event.extra1.value_or(-1))}
                          .join(QLatin1Char('|'));
        return events;
    }

    // The keys are 0 until SetUp has filled them, and stay 0 when the test is skipped.
    int m_norrby = 0;
    FacadeSession m_anna;
    FacadeSession m_eva;
    int m_primary = 0;
    int m_school = 0;
    int m_visit = 0;
    int m_phone = 0;
    int m_letter = 0;
    // A contact type that neither casebook type offers at the start, so a test can add it to
    // either one without meeting an existing pair.
    int m_home = 0;
    int m_wounds = 0;
    int m_old = 0;
};

// Follows one pair from adding to removal. School health takes Telephone first and lists it first,
// while Primary care lists Visit first: the order belongs to the casebook type, not to the contact
// type.
TEST_P(AdminJournalBindingTest, AContactTypeJoinsTheEndOfATypeAndItsFavouriteFlagSwitches)
{
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, contact::GetContactTypes), "TermName", "Description"),
              (QStringList{"Home visit:Home visit notes", "Telephone:Telephone notes", "Visit:Visit notes"}));
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, contact::GetJournalTypeContactTypes, m_primary), "TermName", "Favorite"),
              (QStringList{"Visit:True", "Telephone:False"}));

    // The contact type comes before the casebook type in these calls. Both are plain ints, so
    // swapped arguments would still compile. A new pair starts with the favourite flag off.
    FacadeProxy::Call(m_eva, contact::AddJournalTypeContactType, m_phone, m_school);
    FacadeProxy::Call(m_eva, contact::AddJournalTypeContactType, m_visit, m_school);
    EXPECT_EQ(SchoolContactTypes(), (QStringList{"Telephone:False", "Visit:False"}));

    FacadeProxy::Call(m_eva, contact::SetJournalTypeContactFavorite, m_visit, m_school, true);
    EXPECT_EQ(SchoolContactTypes(), (QStringList{"Telephone:False", "Visit:True"}));
    FacadeProxy::Call(m_eva, contact::SetJournalTypeContactFavorite, m_visit, m_school, false);
    EXPECT_EQ(SchoolContactTypes(), (QStringList{"Telephone:False", "Visit:False"}));

    FacadeProxy::Call(m_eva, contact::RemoveJournalTypeContactType, m_phone, m_school);
    EXPECT_EQ(SchoolContactTypes(), QStringList{"Visit:False"});
    // The primary care type keeps its own pair of the removed contact type.
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, contact::GetJournalTypeContactTypes, m_primary), "TermName", "Favorite"),
              (QStringList{"Visit:True", "Telephone:False"}));
    // Five changes give five events in the order of the calls. Only the M events carry a value in
    // extra1, the new state of the flag: 1 when switched on, 0 when switched off.
    EXPECT_EQ(Events(),
              (QStringList{"JCon|I|School health|Telephone|-1", "JCon|I|School health|Visit|-1", "JCon|M|School health|Visit|1",
                           "JCon|M|School health|Visit|0", "JCon|D|School health|Telephone|-1"}));
}

// An inactivated contact type is offered no more, but a type that offers it may still drop it and
// switch its favourite flag.
TEST_P(AdminJournalBindingTest, AnInactiveContactTypeIsNotOfferedButStaysRemovable)
{
    // Inactivating touches the term alone; Primary care's pair with Telephone stays in
    // contact_types, and the later steps work on that pair.
    SqlQuery(Db(), QStringLiteral("UPDATE terms SET active = ? WHERE term_id = ?")).Bind(0, false).Bind(1, m_phone).Exec();
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, contact::GetContactTypes), "TermName", "Description"),
              (QStringList{"Home visit:Home visit notes", "Visit:Visit notes"}));
    // An inactive contact type is refused with the same code as a term that is no contact type at
    // all.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, contact::AddJournalTypeContactType, m_phone, m_school); }),
              contact::kContactTypeUnknownCode);
    // Switching the flag and removing depend on the pair, not on whether the term is active. Both
    // are recorded like the same changes to an active contact type.
    FacadeProxy::Call(m_eva, contact::SetJournalTypeContactFavorite, m_phone, m_primary, true);
    FacadeProxy::Call(m_eva, contact::RemoveJournalTypeContactType, m_phone, m_primary);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, contact::GetJournalTypeContactTypes, m_primary), "TermName", "Favorite"),
              QStringList{"Visit:True"});
    EXPECT_EQ(Events(), (QStringList{"JCon|M|Primary care|Telephone|1", "JCon|D|Primary care|Telephone|-1"}));
}

TEST_P(AdminJournalBindingTest, ARegisterActiveOrNotIsOfferedAndRemovingItKeepsTheRegister)
{
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, measure::GetMeasureLists), "Name", "Active"),
              (QStringList{"Old register:False", "Wound register:True"}));
    FacadeProxy::Call(m_eva, measure::AddJournalTypeMeasureList, m_old, m_primary);
    FacadeProxy::Call(m_eva, measure::AddJournalTypeMeasureList, m_wounds, m_primary);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, measure::GetJournalTypeMeasureLists, m_primary), "Name", "Active"),
              (QStringList{"Old register:False", "Wound register:True"}));
    // The pairs made for Primary care must not show up for another casebook type.
    EXPECT_TRUE(FacadeProxy::Call(m_eva, measure::GetJournalTypeMeasureLists, m_school)->IsEmpty());

    FacadeProxy::Call(m_eva, measure::RemoveJournalTypeMeasureList, m_old, m_primary);
    // A pair that is not there is no change.
    FacadeProxy::Call(m_eva, measure::RemoveJournalTypeMeasureList, m_old, m_primary);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, measure::GetJournalTypeMeasureLists, m_primary), "Name", "Active"),
              QStringList{"Wound register:True"});
    EXPECT_EQ(CoreRows(Db()).Count("measure_lists"), 2);
    // Four changing calls leave three events: the second removal found no pair, so it neither
    // failed nor recorded anything.
    EXPECT_EQ(Events(), (QStringList{"JMea|I|Primary care|Old register|-1", "JMea|I|Primary care|Wound register|-1",
                                     "JMea|D|Primary care|Old register|-1"}));
}

TEST_P(AdminJournalBindingTest, UnknownOrRepeatedPairsAreRefusedAndChangeNothing)
{
    // The key of School health plus 100 stands for a casebook type that does not exist, and the
    // key of the old register plus 100 for an unknown register. Such a casebook type is expected
    // to give 1035.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a plain term", [&] { FacadeProxy::Call(m_eva, contact::AddJournalTypeContactType, m_letter, m_school); },
         contact::kContactTypeUnknownCode},
        {"a contact type twice", [&] { FacadeProxy::Call(m_eva, contact::AddJournalTypeContactType, m_visit, m_primary); },
         contact::kContactTypeBoundCode},
        {"an unknown casebook type",
         [&] { FacadeProxy::Call(m_eva, contact::AddJournalTypeContactType, m_visit, m_school + 100); }, 1035},
        {"the favourite of a type not offered",
         [&] { FacadeProxy::Call(m_eva, contact::SetJournalTypeContactFavorite, m_visit, m_school, true); },
         contact::kContactTypeNotBoundCode},
        {"an unknown register", [&] { FacadeProxy::Call(m_eva, measure::AddJournalTypeMeasureList, m_old + 100, m_school); },
         measure::kMeasureListUnknownCode},
        {"a register twice",
         [&] {
             // The first call must succeed for the second to be the repeat. The pair it makes
             // stays, which is why one row is expected in measure_list_journal_types at the end.
             FacadeProxy::Call(m_eva, measure::AddJournalTypeMeasureList, m_old, m_school);
             FacadeProxy::Call(m_eva, measure::AddJournalTypeMeasureList, m_old, m_school);
         },
         measure::kMeasureListBoundCode},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;
    EXPECT_TRUE(SchoolContactTypes().isEmpty());
    // The two rows are the fixture's own pairs for Primary care; the refused calls added nothing
    // to them.
    EXPECT_EQ(CoreRows(Db()).Count("contact_types"), 2);
    EXPECT_EQ(CoreRows(Db()).Count("measure_list_journal_types"), 1);
}

TEST_P(AdminJournalBindingTest, EveryOperationNeedsAnAdministrator)
{
    // The arguments are ones an administrator could use without an error: Visit is not yet offered
    // by School health, and Primary care holds both of its contact types. A refusal can thus only
    // come from the caller's rights. The reading operations are refused too.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, contact::GetContactTypes); },
        [&] { FacadeProxy::Call(m_anna, contact::GetJournalTypeContactTypes, m_primary); },
        [&] { FacadeProxy::Call(m_anna, contact::AddJournalTypeContactType, m_visit, m_school); },
        [&] { FacadeProxy::Call(m_anna, contact::RemoveJournalTypeContactType, m_visit, m_primary); },
        [&] { FacadeProxy::Call(m_anna, contact::SetJournalTypeContactFavorite, m_phone, m_primary, true); },
        [&] { FacadeProxy::Call(m_anna, measure::GetMeasureLists); },
        [&] { FacadeProxy::Call(m_anna, measure::GetJournalTypeMeasureLists, m_primary); },
        [&] { FacadeProxy::Call(m_anna, measure::AddJournalTypeMeasureList, m_wounds, m_primary); },
        [&] { FacadeProxy::Call(m_anna, measure::RemoveJournalTypeMeasureList, m_wounds, m_primary); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    EXPECT_EQ(CoreRows(Db()).Count("contact_types"), 2);
    EXPECT_EQ(CoreRows(Db()).Count("measure_list_journal_types"), 0);
    EXPECT_TRUE(Events().isEmpty());
}

// The registers of health issues and diagnoses and the symbols, each with its own order of the
// arguments: an inactive register or a symbol is offered, a pair is made once, and removing it
// keeps the entry in its catalogue.
struct TCatalogueBinding {
    const char* what;
    const char* table; // of the entries
    const char* pairTable;
    const char* eventCode;
    const char* insert; // an entry named ?, active ?
    // The three adapters take the casebook type first and then the entry, whatever order the
    // facade uses. The session is a parameter, so the same adapter serves callers with and without
    // rights.
    std::function<FacadeDataSet(const FacadeSession&, int type)> bound;
    std::function<void(const FacadeSession&, int type, int id)> add;
    std::function<void(const FacadeSession&, int type, int id)> remove;
    // The column of the rows from bound that holds the entry's key.
    const char* keyField;
    // Expected when the entry's key is not in the catalogue; boundCode is expected when the pair
    // exists already.
    int unknownCode;
    int boundCode;
};

// Each insert takes a name and a flag and returns the new key, so one helper can run them all. The
// symbol insert sets no active column: its flag only selects the description 'on' or 'off', which
// keeps the two placeholders in step with the others.
const TCatalogueBinding kCatalogues[] = {
    {"health-issue registers", "health_issue_registers", "health_issue_register_journal_types", "JHIs",
     "INSERT INTO health_issue_registers (sort_order, name, active) VALUES (0, ?, ?) RETURNING health_issues_list_id",
     [](const FacadeSession& s, int type) { return FacadeProxy::Call(s, healthissues::GetJournalTypeHealthIssuesLists, type); },
     [](const FacadeSession& s, int type, int id) {
         // The health-issue operations want the register before the casebook type, the reverse of
         // the diagnosis and symbol operations. Turning the arguments round here is what lets the
         // tests treat all three alike.
         FacadeProxy::Call(s, healthissues::AddJournalTypeHealthIssuesList, id, type);
     },
     [](const FacadeSession& s, int type, int id) {
         FacadeProxy::Call(s, healthissues::RemoveJournalTypeHealthIssuesList, id, type);
     },
     "HealthIssuesListID", healthissues::kRegisterUnknownCode, healthissues::kHealthIssuesListBoundCode},
    {"diagnosis registers", "diagnose_lists", "diagnose_list_journal_types", "JDia",
     "INSERT INTO diagnose_lists (name, active) VALUES (?, ?) RETURNING dia_list_id",
     [](const FacadeSession& s, int type) { return FacadeProxy::Call(s, dialist::GetJournalTypeDiaLists, type); },
     [](const FacadeSession& s, int type, int id) { FacadeProxy::Call(s, dialist::AddJournalTypeDiaList, type, id); },
     [](const FacadeSession& s, int type, int id) { FacadeProxy::Call(s, dialist::RemoveJournalTypeDiaList, type, id); },
     "DiaListID", dialist::kDiaListUnknownCode, dialist::kDiaListBoundCode},
    {"symbols", "symbol_catalogue", "journal_type_symbols", "JSym",
     "INSERT INTO symbol_catalogue (name, description) VALUES (?, CASE WHEN ? THEN 'on' ELSE 'off' END) "
     "RETURNING symbol_id",
     [](const FacadeSession& s, int type) { return FacadeProxy::Call(s, symbols::GetJournalTypeSymbols, type); },
     [](const FacadeSession& s, int type, int id) { FacadeProxy::Call(s, symbols::AddJournalTypeSymbol, type, id); },
     [](const FacadeSession& s, int type, int id) { FacadeProxy::Call(s, symbols::RemoveJournalTypeSymbol, type, id); },
     "SymbolID", symbols::kSymbolUnknownCode, symbols::kSymbolBoundCode},
};

// The keys of the rows, in order.
QList<int> Keys(const FacadeDataSet& rows, const char* keyField)
{
    QList<int> keys;
    for (rows->First(); !rows->Eof(); rows->Next())
        keys << rows->FieldByName(QLatin1String(keyField)).AsInteger();
    return keys;
}

TEST_P(AdminJournalBindingTest, RegistersAndSymbolsAreOfferedByPairsThatLeaveTheEntryInItsCatalogue)
{
    for (const TCatalogueBinding& catalogue : kCatalogues) {
        SCOPED_TRACE(catalogue.what);
        const auto insert = [&](const char* name, bool active) {
            return SqlQuery(Db(), QLatin1String(catalogue.insert))
                .Bind(0, QLatin1String(name))
                .Bind(1, active)
                .ExecScalar()
                .toInt();
        };
        // Entered directly by SQL, so the entries themselves cause no events and only the pairs
        // show up in the list compared below.
        const int zeta = insert("Zeta", true);
        const int alpha = insert("Alpha", false);
        catalogue.add(m_eva, m_primary, zeta);
        catalogue.add(m_eva, m_primary, alpha);
        catalogue.add(m_eva, m_school, alpha);
        const QList<int> primary = Keys(catalogue.bound(m_eva, m_primary), catalogue.keyField);
        // Compared as sets, so this test says nothing about the order in which a catalogue's
        // entries are returned.
        EXPECT_EQ(QSet<int>(primary.cbegin(), primary.cend()), (QSet<int>{zeta, alpha})) << "an inactive one too";

        EXPECT_EQ(FacadeErrorCodeOf([&] { catalogue.add(m_eva, m_primary, zeta); }), catalogue.boundCode);
        // The sum of both keys plus 100 is larger than either key, so it cannot hit one of the two
        // entries.
        EXPECT_EQ(FacadeErrorCodeOf([&] { catalogue.add(m_eva, m_primary, zeta + alpha + 100); }), catalogue.unknownCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] { catalogue.add(m_eva, m_school + 100, zeta); }), 1035);
        EXPECT_EQ(FacadeErrorCodeOf([&] { catalogue.add(m_anna, m_school, zeta); }), kAdminRightsRequiredCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] { catalogue.bound(m_anna, m_school); }), kAdminRightsRequiredCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] { catalogue.remove(m_anna, m_school, alpha); }), kAdminRightsRequiredCode);

        catalogue.remove(m_eva, m_primary, alpha);
        catalogue.remove(m_eva, m_primary, alpha); // a pair that is not there is no change
        EXPECT_EQ(Keys(catalogue.bound(m_eva, m_primary), catalogue.keyField), QList<int>{zeta});
        EXPECT_EQ(Keys(catalogue.bound(m_eva, m_school), catalogue.keyField), QList<int>{alpha});
        EXPECT_EQ(CoreRows(Db()).Count(catalogue.table), 2);
        // Three pairs were added and one removed, leaving Primary care with Zeta and School health
        // with Alpha. The refused calls count for nothing.
        EXPECT_EQ(CoreRows(Db()).Count(catalogue.pairTable), 2);
        const QString code = QLatin1String(catalogue.eventCode);
        EXPECT_EQ(Events(), (QStringList{code + "|I|Primary care|Zeta|-1", code + "|I|Primary care|Alpha|-1",
                                         code + "|I|School health|Alpha|-1", code + "|D|Primary care|Alpha|-1"}));
        // Empties the event list before the next catalogue. Otherwise its comparison would also
        // find the four events of this one.
        SqlQuery(Db(), QStringLiteral("DELETE FROM admin_events")).Exec();
    }
}

// A symbol joins the end of the casebook type's symbols, after a removed one's place too.
TEST_P(AdminJournalBindingTest, ASymbolJoinsTheEndOfTheTypesSymbols)
{
    // Heart, Allergy and Star are added in that order, then Allergy is removed and added again,
    // giving Heart, Star, Allergy. That is neither the order of the names nor that of the keys.
    // With places counted from 0, a new place taken from the number of remaining pairs would be 2,
    // the one Star already has.
    QList<int> added;
    for (const char* name : {"Heart", "Allergy", "Star"})
        added << AddCatalogueSymbol(Db(), QLatin1String(name), QByteArray(), QString());
    for (const int symbol : added)
        FacadeProxy::Call(m_eva, symbols::AddJournalTypeSymbol, m_primary, symbol);
    FacadeProxy::Call(m_eva, symbols::RemoveJournalTypeSymbol, m_primary, added[1]);
    FacadeProxy::Call(m_eva, symbols::AddJournalTypeSymbol, m_primary, added[1]);
    EXPECT_EQ(Keys(FacadeProxy::Call(m_eva, symbols::GetJournalTypeSymbols, m_primary), "SymbolID"),
              (QList<int>{added[0], added[2], added[1]}));
}

// What a casebook type offers is changed for every unit holding it: a unit administrator changes
// only a type his unit alone holds, the system administrator any.
TEST_P(AdminJournalBindingTest, AUnitAdministratorChangesOnlyTheTypesHisUnitAloneHolds)
{
    CoreRows rows(Db());
    const int soderby = rows.AddUnit("Söderby");
    // Norrby alone holds Primary care, while School health is held by both units. Söderby's access
    // of 1 is enough to make the type shared, although Norrby has 3.
    rows.SetAccess(m_norrby, m_primary, 3);
    rows.SetAccess(m_norrby, m_school, 3);
    rows.SetAccess(soderby, m_school, 1);
    const FacadeSession norrbyAdmin{kEmbeddedServerName, OpenSession(rows.AddUser({"nora", "pw"}), m_norrby, kUnitAdminLevel)};
    const FacadeSession soderbyAdmin{kEmbeddedServerName, OpenSession(rows.AddUser({"sune", "pw"}), soderby, kUnitAdminLevel)};

    // The operation is a std::string because some names are put together at run time; it only
    // appears in the message of a failed expectation.
    struct Step {
        std::string operation;
        std::function<void(const FacadeSession&, int type)> call;
    };
    // The order matters: the favourite flag can be set only while the pair exists, and each add is
    // followed later by its remove. A caller who is let through thus leaves the tables as they
    // were, and the next caller can run the same steps.
    QList<Step> steps = {
        {"AddJournalTypeContactType",
         [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, contact::AddJournalTypeContactType, m_home, type); }},
        {"SetJournalTypeContactFavorite",
         [&](const FacadeSession& s, int type) {
             FacadeProxy::Call(s, contact::SetJournalTypeContactFavorite, m_home, type, true);
         }},
        {"RemoveJournalTypeContactType",
         [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, contact::RemoveJournalTypeContactType, m_home, type); }},
        {"AddJournalTypeMeasureList",
         [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, measure::AddJournalTypeMeasureList, m_wounds, type); }},
        {"RemoveJournalTypeMeasureList",
         [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, measure::RemoveJournalTypeMeasureList, m_wounds, type); }},
    };
    for (const TCatalogueBinding& catalogue : kCatalogues) {
        const int entry =
            SqlQuery(Db(), QLatin1String(catalogue.insert)).Bind(0, QStringLiteral("Entry")).Bind(1, true).ExecScalar().toInt();
        // The catalogue is an element of the global table and may be held by reference after the
        // loop. The entry's key is a local of this turn and has to be copied into the lambda.
        steps.append({std::string("add ") + catalogue.what,
                      [&catalogue, entry](const FacadeSession& s, int type) { catalogue.add(s, type, entry); }});
        steps.append({std::string("remove ") + catalogue.what,
                      [&catalogue, entry](const FacadeSession& s, int type) { catalogue.remove(s, type, entry); }});
    }
    // Row counts of the five pair tables, over all casebook types. They start as 2 for
    // contact_types and 0 for the others.
    const auto pairs = [this] {
        QStringList counts;
        for (const char* table : {"contact_types", "measure_list_journal_types", "health_issue_register_journal_types",
                                  "diagnose_list_journal_types", "journal_type_symbols"})
            counts << QString::number(CoreRows(Db()).Count(QLatin1String(table)));
        return counts;
    };
    const QStringList before = pairs();
    // The sessions are held by reference, to locals and a fixture member that outlive the table.
    // An accepted call is expected to give kNoFacadeError.
    const struct {
        const char* who;
        const FacadeSession& session;
        int type;
        int code;
    } callers[] = {{"another unit's administrator", soderbyAdmin, m_primary, kOutsideAdminUnitsCode},
                   {"the administrator of one of the holding units", norrbyAdmin, m_school, kOutsideAdminUnitsCode},
                   {"the administrator of the one holding unit", norrbyAdmin, m_primary, test::kNoFacadeError},
                   {"the system administrator", m_eva, m_school, test::kNoFacadeError}};
    // For the refused callers no pair is ever made, yet the flag and remove steps must also give
    // kOutsideAdminUnitsCode. The check of the units therefore has to come before the search for
    // the pair; otherwise a missing pair would answer with its own code, or pass as no change.
    for (const auto& caller : callers)
        for (const Step& step : steps)
            EXPECT_EQ(FacadeErrorCodeOf([&] { step.call(caller.session, caller.type); }), caller.code)
                << caller.who << ": " << step.operation;
    EXPECT_EQ(pairs(), before) << "every pair added was removed again";
    // There are 11 steps, five written out and two for each of the three catalogues. Two of the
    // four callers are let through, which makes 22 events.
    EXPECT_EQ(Events().size(), 2 * steps.size()) << "each accepted change is an event, a refused one none";
}

// Without this line the TEST_P bodies would have no parameter to run with. Each of them runs once
// for every backend in AllBackends.
INSTANTIATE_TEST_SUITE_P(Backends, AdminJournalBindingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
