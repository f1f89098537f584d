/*
 * Gives casebook types their contact types, measure lists, health issue registers, diagnosis lists
 * and symbols, and lists what a type has been given. A TBinding describes each of the five pair
 * tables, so Bind and Unbind apply the same checks and record the same kind of event for all of
 * them. Adding differs in the insert statement, which the caller of Bind supplies. Reading is
 * registered for administrators and changing for unit administrators, and each change also checks
 * that the casebook type is in the caller's reach.
 */
#include "AdminJournalBindingOperations.h"

#include "AdminContactTypeFacade.h"
#include "AdminDiaListFacade.h"
#include "AdminEvents.h"
#include "AdminHealthIssuesFacade.h"
#include "AdminMeasureFacade.h"
#include "AdminSymbolListFacade.h"
#include "AdminOperations.h"
#include "AdminUnitStore.h"
#include "Database.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace contact = AdminContactTypeFacade;
namespace measure = AdminMeasureFacade;
namespace healthissues = AdminHealthIssuesFacade;
namespace dialist = AdminDiaListFacade;
namespace symbols = AdminSymbolListFacade;

// An entry of a catalogue that casebook types are given: its table of pairs, the select of the
// name of an entry that may be bound (by :id), that of any entry, and the event code of a change.
struct TBinding {
    // Table and column names are put into the SQL text, so they have to be constants of the code;
    // the ids are bound as values.
    QString pairTable;
    QString entryColumn;
    // Used when a pair is added. It is narrower than nameSelect for the contact types alone; in
    // the other four bindings the two selects are the same.
    TNamedRecord offered;
    // Used for a pair that exists already, whose entry may no longer be on offer.
    QString nameSelect;
    int boundCode;
    QString eventCode;
};

// Shared by the list of terms on offer and the demo data, so that both address the same term
// lists.
constexpr int kContactTypeUsage = 7;

// The contact types: the active terms of the contact-type usage's list.
const QString kContactTypeTerms =
    QStringLiteral("SELECT e.term_id FROM term_usage_lists u JOIN term_list_entries e ON e.list_id = u.list_id "
                   "JOIN terms k ON k.term_id = e.term_id WHERE u.usage_id = %1 AND k.active = TRUE")
        .arg(kContactTypeUsage);

// Uses kContactTypeTerms, which has to stay above it: constants of one file are initialised in the
// order they stand. A term made inactive fails the first select, so it can't be bound any more,
// while the second still finds its name.
const TBinding kContactBinding{
    QStringLiteral("contact_types"),
    QStringLiteral("term_id"),
    {QStringLiteral("SELECT term_name FROM terms WHERE term_id = :id AND term_id IN (%1)").arg(kContactTypeTerms),
     contact::kContactTypeUnknownCode},
    QStringLiteral("SELECT term_name FROM terms WHERE term_id = :id"),
    contact::kContactTypeBoundCode,
    QStringLiteral("JCon")};

// The select does not look at the active flag, so an inactive measure list can be bound too.
const TBinding kMeasureBinding{QStringLiteral("measure_list_journal_types"),
                               QStringLiteral("measure_list_id"),
                               {QStringLiteral("SELECT name FROM measure_lists WHERE measure_list_id = :id"),
                                measure::kMeasureListUnknownCode},
                               QStringLiteral("SELECT name FROM measure_lists WHERE measure_list_id = :id"),
                               measure::kMeasureListBoundCode,
                               QStringLiteral("JMea")};

const TBinding kHealthIssuesBinding{QStringLiteral("health_issue_register_journal_types"),
                                    QStringLiteral("health_issues_list_id"),
                                    {QStringLiteral("SELECT name FROM health_issue_registers WHERE health_issues_list_id = :id"),
                                     healthissues::kRegisterUnknownCode},
                                    QStringLiteral("SELECT name FROM health_issue_registers WHERE health_issues_list_id = :id"),
                                    healthissues::kHealthIssuesListBoundCode,
                                    QStringLiteral("JHIs")};

const TBinding kDiaListBinding{QStringLiteral("diagnose_list_journal_types"),
                               QStringLiteral("dia_list_id"),
                               {QStringLiteral("SELECT name FROM diagnose_lists WHERE dia_list_id = :id"),
                                dialist::kDiaListUnknownCode},
                               QStringLiteral("SELECT name FROM diagnose_lists WHERE dia_list_id = :id"),
                               dialist::kDiaListBoundCode,
                               QStringLiteral("JDia")};

const TBinding kSymbolBinding{QStringLiteral("journal_type_symbols"),
                              QStringLiteral("symbol_id"),
                              {QStringLiteral("SELECT name FROM symbol_catalogue WHERE symbol_id = :id"),
                               symbols::kSymbolUnknownCode},
                              QStringLiteral("SELECT name FROM symbol_catalogue WHERE symbol_id = :id"),
                              symbols::kSymbolBoundCode,
                              QStringLiteral("JSym")};

// The names have to match the placeholders :entry and :type of the query in IsBound.
QVariantHash PairKey(int entryId, int journalTypeId)
{
    return {{QStringLiteral("entry"), entryId}, {QStringLiteral("type"), journalTypeId}};
}

// Looks at the pair table alone, so a pair counts as bound even when its entry is no longer on
// offer. For the measure lists it asks measure_list_journal_types for measure_list_id = :entry and
// journal_type_id = :type.
bool IsBound(CallContext& context, const TBinding& binding, int entryId, int journalTypeId)
{
    return !SelectRows(context,
                       QStringLiteral("SELECT journal_type_id AS JournalTypeID FROM %1 WHERE %2 = :entry "
                                      "AND journal_type_id = :type")
                           .arg(binding.pairTable, binding.entryColumn),
                       {IntegerField("JournalTypeID")}, PairKey(entryId, journalTypeId))
                ->IsEmpty();
}

// Asks nameSelect and not the offered select, so that a term taken off the contact-type list still
// gets its name into the event.
QString EntryName(CallContext& context, const TBinding& binding, int entryId)
{
    return SqlQuery(context.Db(), binding.nameSelect).Bind(QStringLiteral("id"), entryId).ExecScalar().toString();
}

// A change of what a casebook type offers reaches every unit that holds the type: a unit
// administrator makes it only for a type no other unit holds (1029).
void Bind(CallContext& context, const TBinding& binding, int entryId, int journalTypeId, const QString& insert)
{
    // The reach is checked before the entry and the pair are looked at, and nothing is written
    // until all the checks are through.
    RequireJournalTypeInReach(context, journalTypeId);
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    // Serves two ends: it gives the name for the event and, through the offered select, limits
    // what can be bound.
    const QString entryName = NameOf(context, binding.offered, entryId);
    // A pair already there is answered with the binding's own code and the insert is not tried.
    if (IsBound(context, binding, entryId, journalTypeId))
        throw FacadeError(binding.boundCode);
    // Just :entry and :type are bound, so the caller's statement must have both and no other
    // placeholder; further values have to be in its text.
    SqlQuery(context.Db(), insert).Bind(QStringLiteral("entry"), entryId).Bind(QStringLiteral("type"), journalTypeId).Exec();
    RecordAdminEvent(context, binding.eventCode, AdminEventAction::Insert, typeName, entryName);
}

// Removing a pair that is not there changes nothing and is no event.
void Unbind(CallContext& context, const TBinding& binding, int entryId, int journalTypeId)
{
    RequireJournalTypeInReach(context, journalTypeId);
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    // Tested before the name is read and the row deleted, so the event below is recorded only for
    // a pair that was found.
    if (!IsBound(context, binding, entryId, journalTypeId))
        return;
    // The entry is not checked against the offered select: a contact type whose term has become
    // inactive can still be removed.
    const QString entryName = EntryName(context, binding, entryId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE %2 = :entry AND journal_type_id = :type")
                               .arg(binding.pairTable, binding.entryColumn))
        .Bind(QStringLiteral("entry"), entryId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Exec();
    RecordAdminEvent(context, binding.eventCode, AdminEventAction::Delete, typeName, entryName);
}

const QList<FieldDef> kContactTypeFields = {IntegerField("TermID"), TextField("TermName", 200), MemoField("Description")};

// Lists the same terms that kContactBinding accepts, so what is shown here can also be bound. The
// terms are picked with IN and not a join, so a term that stands on two lists of the usage comes
// once.
FacadeDataSet ContactTypes(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description "
                                     "FROM terms t WHERE t.term_id IN (%1) ORDER BY t.term_name, t.term_id")
                          .arg(kContactTypeTerms),
                      kContactTypeFields);
}

// Starts from the pairs and does not ask whether a term is still on offer, so one that has become
// inactive stays visible and can be removed. Equal sort orders are settled by name.
FacadeDataSet JournalTypeContactTypes(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description, "
                                     "c.favorite AS Favorite FROM contact_types c JOIN terms t ON t.term_id = c.term_id "
                                     "WHERE c.journal_type_id = :type ORDER BY c.sort_order, t.term_name"),
                      kContactTypeFields + QList<FieldDef>{BooleanField("Favorite")}, {{QStringLiteral("type"), journalTypeId}});
}

// Puts the new contact type last: with a highest sort order of 4 it gets 5. The first one of a
// type gets 0, as MAX over no rows is null.
void AddContactType(CallContext& context, int termId, int journalTypeId)
{
    const QVariant last = SqlQuery(context.Db(),
                                   QStringLiteral("SELECT MAX(sort_order) FROM contact_types WHERE journal_type_id = :type"))
                              .Bind(QStringLiteral("type"), journalTypeId)
                              .ExecScalar();
    // The sort order goes into the text as a number because Bind fills in just the two ids. It was
    // read before Bind makes its checks, and a refusal leaves it unused.
    Bind(context, kContactBinding, termId, journalTypeId,
         QStringLiteral("INSERT INTO contact_types (journal_type_id, term_id, favorite, sort_order) "
                        "VALUES (:type, :entry, FALSE, %1)")
             .arg(last.isNull() ? 0 : last.toInt() + 1));
}

void SetContactFavorite(CallContext& context, int termId, int journalTypeId, bool favorite)
{
    RequireJournalTypeInReach(context, journalTypeId);
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    // Unlike in Unbind, a missing pair is an error here, since there is no row to hold the flag.
    if (!IsBound(context, kContactBinding, termId, journalTypeId))
        throw FacadeError(contact::kContactTypeNotBoundCode);
    const QString entryName = EntryName(context, kContactBinding, termId);
    SqlQuery(context.Db(), QStringLiteral("UPDATE contact_types SET favorite = :favorite "
                                          "WHERE term_id = :entry AND journal_type_id = :type"))
        .Bind(QStringLiteral("favorite"), favorite)
        .Bind(QStringLiteral("entry"), termId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Exec();
    // The last value is the new state, 1 or 0. The old one is not compared, so setting a favorite
    // that is set already is recorded too.
    RecordAdminEvent(context, kContactBinding.eventCode, AdminEventAction::Modify, typeName, entryName, favorite ? 1 : 0);
}

const QList<FieldDef> kMeasureListFields = {IntegerField("MeasureListID"), TextField("Name", 100), BooleanField("Active")};

// Inactive lists are included and marked by Active; the key settles the order of equal names.
FacadeDataSet MeasureLists(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT measure_list_id AS MeasureListID, name AS Name, active AS Active "
                                     "FROM measure_lists ORDER BY name, measure_list_id"),
                      kMeasureListFields);
}

// Has the same fields as MeasureLists, so a client can treat both answers alike. Lists that became
// inactive after they were bound are still shown.
FacadeDataSet JournalTypeMeasureLists(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT l.measure_list_id AS MeasureListID, l.name AS Name, l.active AS Active "
                                     "FROM measure_list_journal_types j JOIN measure_lists l "
                                     "ON l.measure_list_id = j.measure_list_id WHERE j.journal_type_id = :type "
                                     "ORDER BY l.name, l.measure_list_id"),
                      kMeasureListFields, {{QStringLiteral("type"), journalTypeId}});
}

void AddMeasureList(CallContext& context, int measureListId, int journalTypeId)
{
    // The pair table is given no sort order here; the type's lists are sorted by name when read.
    Bind(context, kMeasureBinding, measureListId, journalTypeId,
         QStringLiteral("INSERT INTO measure_list_journal_types (measure_list_id, journal_type_id) VALUES (:entry, :type)"));
}

// The registers of the health issues and the diagnoses: the same fields of every register and of
// those a casebook type is offered.
struct TRegisterBinding {
    // A reference, so the binding has to outlive the struct; the two made below refer to constants
    // of this file.
    const TBinding& binding;
    QString registerTable;
    QString keyField;
    QString order; // of the type's registers, on the register table "r"

    // Ends in a space so that a join can follow. For the diagnoses it gives "SELECT r.dia_list_id
    // AS DiaListID, r.name AS Name, r.active AS Active FROM diagnose_lists r ".
    QString Select() const
    {
        return QStringLiteral("SELECT r.%1 AS %2, r.name AS Name, r.active AS Active FROM %3 r ")
            .arg(binding.entryColumn, keyField, registerTable);
    }
    // keyField is also the alias in Select(), so the two agree on the name of the key; Name and
    // Active have to be kept in step by hand.
    QList<FieldDef> Fields() const { return {IntegerField(keyField), TextField("Name", 500), BooleanField("Active")}; }

    // Joins the pair table as "p" to the registers as "r". For the diagnoses the added text is
    // "JOIN diagnose_list_journal_types p ON p.dia_list_id = r.dia_list_id WHERE p.journal_type_id
    // = :type ORDER BY r.name, r.dia_list_id". The arg call fills in this text alone, as Select()
    // is complete by then.
    FacadeDataSet OfJournalType(CallContext& context, int journalTypeId) const
    {
        return SelectRows(context,
                          Select() + QStringLiteral("JOIN %1 p ON p.%2 = r.%2 WHERE p.journal_type_id = :type ORDER BY %3")
                                         .arg(binding.pairTable, binding.entryColumn, order),
                          Fields(), {{QStringLiteral("type"), journalTypeId}});
    }

    // Fits pair tables that need no more than the two ids; the order of a type's registers comes
    // from the register table.
    void Add(CallContext& context, int entryId, int journalTypeId) const
    {
        Bind(context, binding, entryId, journalTypeId,
             QStringLiteral("INSERT INTO %1 (%2, journal_type_id) VALUES (:entry, :type)")
                 .arg(binding.pairTable, binding.entryColumn));
    }
};

// Sorted by the registers' own sort order and the diagnosis lists below by name; both end with the
// key so that equal rows keep a fixed order.
const TRegisterBinding kHealthIssuesRegisters{kHealthIssuesBinding, QStringLiteral("health_issue_registers"),
                                              QStringLiteral("HealthIssuesListID"),
                                              QStringLiteral("r.sort_order, r.health_issues_list_id")};
const TRegisterBinding kDiaRegisters{kDiaListBinding, QStringLiteral("diagnose_lists"), QStringLiteral("DiaListID"),
                                     QStringLiteral("r.name, r.dia_list_id")};

const QList<FieldDef> kSymbolFields = {IntegerField("SymbolID"), TextField("Name", 50), MemoField("Description")};

// The sort order is that of the pair, so the same symbol can stand at different places in two
// casebook types.
FacadeDataSet JournalTypeSymbols(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT s.symbol_id AS SymbolID, s.name AS Name, s.description AS Description "
                                     "FROM journal_type_symbols t JOIN symbol_catalogue s ON s.symbol_id = t.symbol_id "
                                     "WHERE t.journal_type_id = :type ORDER BY t.sort_order, s.symbol_id"),
                      kSymbolFields, {{QStringLiteral("type"), journalTypeId}});
}

// The type comes before the symbol here, while Bind takes the entry first; both are ints, so a
// mix-up would compile. The insert works out the sort order itself: -1 + 1 gives 0 for the first
// symbol, and a highest of 4 gives 5. MAX without grouping yields one row even for a type with no
// symbols, so the first insert has a row to write.
void AddSymbol(CallContext& context, int journalTypeId, int symbolId)
{
    Bind(context, kSymbolBinding, symbolId, journalTypeId,
         QStringLiteral("INSERT INTO journal_type_symbols (journal_type_id, symbol_id, sort_order) "
                        "SELECT :type, :entry, COALESCE(MAX(sort_order), -1) + 1 FROM journal_type_symbols "
                        "WHERE journal_type_id = :type"));
}

} // namespace

// Puts the terms that casebook types already have as contact types on the lists of the
// contact-type usage, so that they are also on offer. It has to run after the data that fills
// contact_types and term_usage_lists; without rows there it adds nothing. DISTINCT keeps a term
// given to several types from being added several times, and NOT EXISTS lets a second run add
// nothing. The term's id serves as its sort order.
void AddAdminJournalBindingDemoData(Database& database)
{
    SqlQuery(database,
             QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                            "SELECT DISTINCT u.list_id, c.term_id, c.term_id FROM contact_types c "
                            "JOIN term_usage_lists u ON u.usage_id = :usage WHERE NOT EXISTS "
                            "(SELECT 1 FROM term_list_entries e WHERE e.list_id = u.list_id AND e.term_id = c.term_id)"))
        .Bind(QStringLiteral("usage"), kContactTypeUsage)
        .Exec();
}

void RegisterAdminJournalBindingFacades(Dispatcher& dispatcher)
{
    dispatcher.Register(contact::GetContactTypes, FacadeCaller::Administrator, ContactTypes);
    dispatcher.Register(contact::GetJournalTypeContactTypes, FacadeCaller::Administrator, JournalTypeContactTypes);
    dispatcher.Register(contact::AddJournalTypeContactType, FacadeCaller::UnitAdministrator, AddContactType);
    // The removals are lambdas because Unbind also needs the binding, which the operation's own
    // parameters do not tell.
    dispatcher.Register(contact::RemoveJournalTypeContactType, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int termId, int journalTypeId) {
                            Unbind(context, kContactBinding, termId, journalTypeId);
                        });
    dispatcher.Register(contact::SetJournalTypeContactFavorite, FacadeCaller::UnitAdministrator, SetContactFavorite);
    dispatcher.Register(measure::GetMeasureLists, FacadeCaller::Administrator, MeasureLists);
    dispatcher.Register(measure::GetJournalTypeMeasureLists, FacadeCaller::Administrator, JournalTypeMeasureLists);
    dispatcher.Register(measure::AddJournalTypeMeasureList, FacadeCaller::UnitAdministrator, AddMeasureList);
    dispatcher.Register(measure::RemoveJournalTypeMeasureList, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int measureListId, int journalTypeId) {
                            Unbind(context, kMeasureBinding, measureListId, journalTypeId);
                        });
    // The lambda captures nothing, since kHealthIssuesRegisters is a constant of the file and
    // lives as long as the program.
    dispatcher.Register(healthissues::GetJournalTypeHealthIssuesLists, FacadeCaller::Administrator,
                        [](CallContext& context, int journalTypeId) {
                            return kHealthIssuesRegisters.OfJournalType(context, journalTypeId);
                        });
    // Takes the list before the casebook type, the reverse of the diagnosis operations below.
    dispatcher.Register(healthissues::AddJournalTypeHealthIssuesList, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int listId, int journalTypeId) {
                            kHealthIssuesRegisters.Add(context, listId, journalTypeId);
                        });
    dispatcher.Register(healthissues::RemoveJournalTypeHealthIssuesList, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int listId, int journalTypeId) {
                            Unbind(context, kHealthIssuesBinding, listId, journalTypeId);
                        });
    dispatcher.Register(dialist::GetJournalTypeDiaLists, FacadeCaller::Administrator,
                        [](CallContext& context, int journalTypeId) {
                            return kDiaRegisters.OfJournalType(context, journalTypeId);
                        });
    // The casebook type comes first in this operation, so the ids are swapped on the way to Add.
    // Both are ints: in the wrong order they would compile and name the wrong type and list.
    dispatcher.Register(dialist::AddJournalTypeDiaList, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int journalTypeId, int diaListId) {
                            kDiaRegisters.Add(context, diaListId, journalTypeId);
                        });
    // The same order as in the adding operation, turned round again for Unbind.
    dispatcher.Register(dialist::RemoveJournalTypeDiaList, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int journalTypeId, int diaListId) {
                            Unbind(context, kDiaListBinding, diaListId, journalTypeId);
                        });
    dispatcher.Register(symbols::GetJournalTypeSymbols, FacadeCaller::Administrator, JournalTypeSymbols);
    dispatcher.Register(symbols::AddJournalTypeSymbol, FacadeCaller::UnitAdministrator, AddSymbol);
    // As with AddSymbol, the type comes first and the symbol second, and Unbind gets them the
    // other way round.
    dispatcher.Register(symbols::RemoveJournalTypeSymbol, FacadeCaller::UnitAdministrator,
                        [](CallContext& context, int journalTypeId, int symbolId) {
                            Unbind(context, kSymbolBinding, symbolId, journalTypeId);
                        });
}

} // namespace qor
