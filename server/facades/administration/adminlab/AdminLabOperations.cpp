/*
 * Registers the administration calls for lab catalogues, their content and the laboratories, and
 * carries them out as SQL. Reading calls are registered for administrators, changing ones for
 * system administrators. Reads go through Rows or SelectRows. Updates of a data set walk its delta
 * rows first, to check them and to remove what depends on deleted ones, and then hand the whole
 * set to ApplyEditedRows. That order matters: a refused row has to stop the call before the set is
 * saved, and dependents have to go before the row they refer to.
 */
#include "AdminLabOperations.h"

#include "AdminLabImport.h"
#include "AdminLabListFacade.h"
#include "AdminLabTables.h"
#include "AdminOperations.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminLabListFacade;
namespace tables = AdminLabTables;

// The usage of the terms that categorise analyses.
constexpr int kCategoryUsage = 18;

// Binds by name, unlike the Run of the import, so one value can serve several places of a
// statement, as :cat does in PlaceLast.
void Run(CallContext& context, const QString& statement, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), statement);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    query.Exec();
}

// The selects passed in fetch the constant 1, so the answer depends on a row being there and not
// on what a column holds.
bool Exists(CallContext& context, const QString& select, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), select);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query.ExecScalar().isValid();
}

// The table's rows that meet the condition, in the order given.
FacadeDataSet Rows(CallContext& context, const EditableTable& table, const QString& condition, const QString& order,
                   const QVariantHash& bindings = {})
{
    // The four texts are put in by a single arg call, so a percent sign in one of them is not
    // taken for a placeholder of the next. Condition and order become SQL text; values belong in
    // the bindings.
    return SelectRows(
        context, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4").arg(table.SelectList(), table.table, condition, order),
        table.Fields(), bindings);
}

// Names are given without the colon that they carry in the statement. If a name is listed twice,
// the later value replaces the earlier.
QVariantHash Bindings(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QVariantHash bindings;
    for (const auto& [name, value] : values)
        bindings.insert(QString::fromLatin1(name), value);
    return bindings;
}

// Deleted rows are exempt, since their name is not going to be stored. Trimming serves the test
// only, so a name of spaces is refused but outer spaces of a real name are kept.
void RequireName(const DataSet& rows, const DeltaRow& row, const QString& field, int code)
{
    if (row.status != RowStatus::Deleted && DeltaCell(rows, row, field).toString().trimmed().isEmpty())
        throw FacadeError(code);
}

// Meant to stand before the first change of a call, so that an unknown register is reported and
// nothing has been written.
void RequireCatalog(CallContext& context, const QVariant& catId)
{
    if (!Exists(context, QStringLiteral("SELECT 1 FROM lab_catalogs WHERE cat_id = :cat"), Bindings({{"cat", catId}})))
        throw FacadeError(facade::kCatalogUnknownCode);
}

// An analysis is known by register and name together; the same name in another register does not
// count.
void RequireAnalysis(CallContext& context, const QVariant& catId, const QVariant& analysis)
{
    if (!Exists(context, QStringLiteral("SELECT 1 FROM lab_analyses WHERE cat_id = :cat AND analysis = :analysis"),
                Bindings({{"cat", catId}, {"analysis", analysis}})))
        throw FacadeError(facade::kAnalysisUnknownCode);
}

// The analysis's links and memberships, of one register.
const QStringList kAnalysisDependents = {
    QStringLiteral("DELETE FROM lab_locations WHERE cat_id = :cat AND analysis = :analysis"),
    QStringLiteral("DELETE FROM lab_categories WHERE cat_id = :cat AND analysis = :analysis"),
    QStringLiteral("DELETE FROM lab_addinfo_analyses WHERE cat_id = :cat AND analysis = :analysis"),
    QStringLiteral("DELETE FROM lab_group_members WHERE cat_id = :cat AND analysis = :analysis"),
};

// A deleted register takes its content and its laboratory links with it; its own row is removed
// later, when the edited rows are applied.
int UpdateCatalogs(CallContext& context, const DataSet& catalogs)
{
    for (const DeltaRow& row : catalogs.DeltaRows()) {
        RequireName(catalogs, row, QStringLiteral("Name"), facade::kCatalogNameMissingCode);
        if (row.status == RowStatus::Deleted) {
            // The cells of a deleted row are read with true as the last argument of DeltaCell,
            // here and in the other updates; those of new and changed rows are read without it.
            const QVariantHash cat = Bindings({{"cat", DeltaCell(catalogs, row, QStringLiteral("CatID"), true)}});
            // The shared list leaves out the links to laboratories, because clearing keeps them,
            // so the statement for them is added here.
            for (const QString& statement :
                 LabCatalogContentDeletes() +
                     QStringList{QStringLiteral("DELETE FROM lab_catalog_laboratories WHERE cat_id = :cat")})
                Run(context, statement, cat);
        }
    }
    // The caller gets the key that LastSavedKey finds for the saved rows, so that it can learn the
    // id of a new register.
    return LastSavedKey(catalogs, QStringLiteral("CatID"), ApplyEditedRows(context.Db(), tables::Catalogs(), catalogs));
}

// Empties the register but keeps its row and its laboratories, so it can be filled again under the
// same id.
void ClearCatalog(CallContext& context, int catId)
{
    // Without this check an unknown id would pass unnoticed, as the deletes would simply match no
    // rows.
    RequireCatalog(context, catId);
    for (const QString& statement : LabCatalogContentDeletes())
        Run(context, statement, Bindings({{"cat", catId}}));
}

// Relies on ClearCatalog for the check of the id as well as for the content.
void DeleteCatalog(CallContext& context, int catId)
{
    ClearCatalog(context, catId);
    // The links go before the register that they point to.
    for (const QString& statement : {QStringLiteral("DELETE FROM lab_catalog_laboratories WHERE cat_id = :cat"),
                                     QStringLiteral("DELETE FROM lab_catalogs WHERE cat_id = :cat")})
        Run(context, statement, Bindings({{"cat", catId}}));
}

// What the analyses keep of a deleted specimen or location, by :cat and :name.
const QString kForgetSpecimen = QStringLiteral("UPDATE lab_analyses SET specimen = '' WHERE cat_id = :cat AND specimen = :name");
// A location is a link row of its own and can be deleted, whereas the specimen is a column of the
// analysis and can only be blanked.
const QString kForgetLocation = QStringLiteral("DELETE FROM lab_locations WHERE cat_id = :cat AND location = :name");

// Specimens and locations: a name each; a deleted one leaves the analyses that named it.
void UpdateNamedCodes(CallContext& context, const EditableTable& table, const QString& forget, const DataSet& rows)
{
    // The forget statement gets :cat and :name, so every statement passed in has to use just these
    // two. It runs while the deleted row can still be read from the delta.
    for (const DeltaRow& row : rows.DeltaRows()) {
        RequireName(rows, row, QStringLiteral("Name"), facade::kNameMissingCode);
        if (row.status == RowStatus::Deleted)
            Run(context, forget,
                Bindings({{"cat", DeltaCell(rows, row, QStringLiteral("CatID"), true)},
                          {"name", DeltaCell(rows, row, QStringLiteral("Name"), true)}}));
    }
    // Saves the whole set in one go, after each row has passed the check of its name.
    ApplyEditedRows(context.Db(), table, rows);
}

// The analyses that named the specimen stay, with an empty text in its place; only then is the
// specimen itself removed.
void DeleteSpecimen(CallContext& context, const QString& name, int catId)
{
    const QVariantHash keys = Bindings({{"cat", catId}, {"name", name}});
    Run(context, kForgetSpecimen, keys);
    Run(context, QStringLiteral("DELETE FROM lab_specimens WHERE cat_id = :cat AND name = :name"), keys);
}

// A new analysis comes after the register's others in the lab module's order.
void PlaceLast(CallContext& context, const QVariant& catId, const QVariant& analysis)
{
    // If the highest sort_no in the register is 7, the analysis gets 8. When no row has a number,
    // MAX is null, COALESCE makes it 0 and the analysis gets 1. The alias b keeps the inner table
    // apart from the one being updated.
    Run(context,
        QStringLiteral("UPDATE lab_analyses SET sort_no = (SELECT COALESCE(MAX(b.sort_no), 0) + 1 FROM lab_analyses b "
                       "WHERE b.cat_id = :cat) WHERE cat_id = :cat AND analysis = :analysis"),
        Bindings({{"cat", catId}, {"analysis", analysis}}));
}

void UpdateAnalyses(CallContext& context, const DataSet& analyses)
{
    // The keys of new rows are noted now and used after the save, since PlaceLast updates a row
    // that has to be in the table by then.
    QList<std::pair<QVariant, QVariant>> added;
    for (const DeltaRow& row : analyses.DeltaRows()) {
        RequireName(analyses, row, QStringLiteral("Analysis"), facade::kAnalysisNameMissingCode);
        if (row.status == RowStatus::New)
            added.append(
                {DeltaCell(analyses, row, QStringLiteral("CatID")), DeltaCell(analyses, row, QStringLiteral("Analysis"))});
        // Links and memberships carry the analysis by name, so they are removed by the register
        // and name of the deleted row.
        if (row.status == RowStatus::Deleted)
            for (const QString& statement : kAnalysisDependents)
                Run(context, statement,
                    Bindings({{"cat", DeltaCell(analyses, row, QStringLiteral("CatID"), true)},
                              {"analysis", DeltaCell(analyses, row, QStringLiteral("Analysis"), true)}}));
    }
    ApplyEditedRows(context.Db(), tables::Analyses(), analyses);
    // Placed one by one in delta order, each seeing the number given before it: with 7 as the
    // highest, two new analyses get 8 and 9.
    for (const auto& [catId, analysis] : added)
        PlaceLast(context, catId, analysis);
}

// Removes the same dependents as a deleted row in UpdateAnalyses. A table that refers to analyses
// by name has to be added to kAnalysisDependents to be covered by both.
void DeleteAnalysis(CallContext& context, const QString& analysis, int catId)
{
    const QVariantHash keys = Bindings({{"cat", catId}, {"analysis", analysis}});
    for (const QString& statement : kAnalysisDependents)
        Run(context, statement, keys);
    Run(context, QStringLiteral("DELETE FROM lab_analyses WHERE cat_id = :cat AND analysis = :analysis"), keys);
}

// What a new link names besides its analysis: a select of it by :value, and by :cat when it
// belongs to the register.
struct LinkTarget {
    QString field;
    QString select;
    // False for a target that all registers share; UpdateLinks then binds no :cat, and the select
    // must not use one.
    bool ofCatalog = true;
};

// Both ends of each new or changed link are checked, the analysis in its register and the target
// by its select, before any link is saved.
void UpdateLinks(CallContext& context, const EditableTable& table, const DataSet& links, const LinkTarget& target)
{
    for (const DeltaRow& row : links.DeltaRows()) {
        // Removing a link needs no valid ends, so it also works when the analysis or the target no
        // longer exists.
        if (row.status == RowStatus::Deleted)
            continue;
        const QVariant catId = DeltaCell(links, row, QStringLiteral("CatID"));
        RequireAnalysis(context, catId, DeltaCell(links, row, QStringLiteral("Analysis")));
        // The cell to check is named by the target, which lets one function serve links by name
        // and links by id.
        QVariantHash bindings = Bindings({{"value", DeltaCell(links, row, target.field)}});
        if (target.ofCatalog)
            bindings.insert(QStringLiteral("cat"), catId);
        // A single bad link refuses the whole set, since the save comes after the loop.
        if (!Exists(context, target.select, bindings))
            throw FacadeError(facade::kLinkTargetUnknownCode);
    }
    ApplyEditedRows(context.Db(), table, links);
}

// Locations are linked by name, so the name has to exist in the same register as the analysis.
const LinkTarget kLocationTarget = {QStringLiteral("Location"),
                                    QStringLiteral("SELECT 1 FROM lab_catalog_locations WHERE cat_id = :cat AND name = :value")};
// The id alone would find a type of any register; the condition on cat_id refuses a type that
// belongs to another one.
const LinkTarget kInfoTypeTarget = {QStringLiteral("InfoTypeID"),
                                    QStringLiteral(
                                        "SELECT 1 FROM lab_addinfo_types WHERE cat_id = :cat AND info_type_id = :value")};
// Terms are not kept per register, hence the false and a select without :cat.
const LinkTarget kTermTarget = {QStringLiteral("TermID"), QStringLiteral("SELECT 1 FROM terms WHERE term_id = :value"), false};

// Uses the common link update and then completes the copy of the term's name that each category
// row holds.
void UpdateCategories(CallContext& context, const DataSet& links)
{
    UpdateLinks(context, tables::AnalysisCategories(), links, kTermTarget);
    // Has to follow the save, because it fills rows that were stored with an empty name. It goes
    // by the empty name alone and not by the rows of this call. The cut to 50 characters is the
    // same as in the import.
    Run(context,
        QStringLiteral("UPDATE lab_categories SET term_name = (SELECT SUBSTR(t.term_name, 1, 50) FROM terms t "
                       "WHERE t.term_id = lab_categories.term_id) WHERE term_name = ''"),
        {});
}

// Offers the active terms found in lists that are assigned to the category usage. DISTINCT is
// needed because a term in two such lists would otherwise appear twice.
FacadeDataSet Categories(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT DISTINCT t.term_id AS TermID, t.term_name AS TermName FROM terms t "
                                     "JOIN term_list_entries e ON e.term_id = t.term_id "
                                     "JOIN term_usage_lists u ON u.list_id = e.list_id "
                                     "WHERE u.usage_id = :usage AND t.active ORDER BY t.term_name, t.term_id"),
                      {IntegerField("TermID"), TextField("TermName", 200)}, Bindings({{"usage", kCategoryUsage}}));
}

// Compared exactly, including case. The import holds an equal list for its rows, and the two have
// to change together.
const QStringList kInfoTypeLetters = {QStringLiteral("K"), QStringLiteral("V"), QStringLiteral("B"),
                                      QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A")};

int UpdateInfoTypes(CallContext& context, const DataSet& types)
{
    for (const DeltaRow& row : types.DeltaRows()) {
        RequireName(types, row, QStringLiteral("Name"), facade::kNameMissingCode);
        // A deleted type loses its links to analyses and skips the check of its letter, so a row
        // with an invalid letter can still be removed.
        if (row.status == RowStatus::Deleted) {
            Run(context, QStringLiteral("DELETE FROM lab_addinfo_analyses WHERE info_type_id = :id"),
                Bindings({{"id", DeltaCell(types, row, QStringLiteral("InfoTypeID"), true)}}));
        } else if (!kInfoTypeLetters.contains(DeltaCell(types, row, QStringLiteral("InfoType")).toString())) {
            throw FacadeError(facade::kInfoTypeInvalidCode);
        }
    }
    // Returns the id that LastSavedKey finds, so the caller can address a type it has just added.
    return LastSavedKey(types, QStringLiteral("InfoTypeID"), ApplyEditedRows(context.Db(), tables::InfoTypes(), types));
}

// Members are removed by the group's id alone, which is enough because a group belongs to one
// register. The group rows follow with the save, and the key found for them is returned.
int UpdateGroups(CallContext& context, const DataSet& groups)
{
    for (const DeltaRow& row : groups.DeltaRows()) {
        RequireName(groups, row, QStringLiteral("Name"), facade::kNameMissingCode);
        if (row.status == RowStatus::Deleted)
            Run(context, QStringLiteral("DELETE FROM lab_group_members WHERE group_id = :id"),
                Bindings({{"id", DeltaCell(groups, row, QStringLiteral("GroupID"), true)}}));
    }
    return LastSavedKey(groups, QStringLiteral("GroupID"), ApplyEditedRows(context.Db(), tables::Groups(), groups));
}

// Saves memberships only when the group and the analysis both belong to the register named in the
// row.
void UpdateGroupMembers(CallContext& context, const DataSet& members)
{
    for (const DeltaRow& row : members.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            continue;
        const QVariant catId = DeltaCell(members, row, QStringLiteral("CatID"));
        // Id and register are tested together: if group 5 belongs to register 2, a row with
        // GroupID 5 and CatID 3 is refused.
        if (!Exists(context, QStringLiteral("SELECT 1 FROM lab_groups WHERE group_id = :id AND cat_id = :cat"),
                    Bindings({{"id", DeltaCell(members, row, QStringLiteral("GroupID"))}, {"cat", catId}})))
            throw FacadeError(facade::kGroupUnknownCode);
        RequireAnalysis(context, catId, DeltaCell(members, row, QStringLiteral("Analysis")));
    }
    ApplyEditedRows(context.Db(), tables::GroupMembers(), members);
}

// Two columns of the analysis follow the table's own fields. They have to match the aliases in the
// select of Members, so a change to one needs a change to the other.
QList<FieldDef> MemberFields()
{
    return tables::GroupMembers().Fields() + QList<FieldDef>{BooleanField("ResultOnly"), MemoField("Description")};
}

// The LEFT JOIN keeps a member whose analysis is not found; ResultOnly and Description are then
// null. Conditions need the prefix m., because cat_id and analysis exist in both tables.
FacadeDataSet Members(CallContext& context, const QString& condition, const QVariantHash& bindings)
{
    return SelectRows(context,
                      QStringLiteral("SELECT m.group_id AS GroupID, m.cat_id AS CatID, m.analysis AS Analysis, "
                                     "m.sort_no AS SortOrder, a.result_only AS ResultOnly, a.description AS Description "
                                     "FROM lab_group_members m LEFT JOIN lab_analyses a ON a.cat_id = m.cat_id "
                                     "AND a.analysis = m.analysis WHERE %1 ORDER BY m.sort_no, m.analysis")
                          .arg(condition),
                      MemberFields(), bindings);
}

// Shared by the list of all laboratories and the list of a unit, which puts UnitID in front. Both
// selects have to use these names as aliases.
QList<FieldDef> LaboratoryFields()
{
    return {IntegerField("AddressID"), TextField("Name", 200), TextField("Address1", 200), BooleanField("Active")};
}

// A laboratory is an address with a row in lab_laboratories: name and street come from the
// address, the active flag from that row. Inactive ones are listed too.
FacadeDataSet Laboratories(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT l.address_id AS AddressID, a.name AS Name, a.address1 AS Address1, "
                                     "l.active AS Active FROM lab_laboratories l JOIN addresses a ON a.address_id = l.address_id "
                                     "ORDER BY a.name, l.address_id"),
                      LaboratoryFields(), {});
}

// Starts from the link table, so a laboratory without catalogues, or an unknown address, gives an
// empty set. The aliases follow the fields of the catalogue table, which describe the result.
FacadeDataSet LaboratoryCatalogs(CallContext& context, int addressId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT c.cat_id AS CatID, c.name AS Name, c.description AS Description, c.active AS Active "
                                     "FROM lab_catalog_laboratories l JOIN lab_catalogs c ON c.cat_id = l.cat_id "
                                     "WHERE l.address_id = :address ORDER BY c.name, c.cat_id"),
                      tables::Catalogs().Fields(), Bindings({{"address", addressId}}));
}

// Inactive laboratories are included, with their flag for the caller to judge. The unit is not
// checked: an unknown one gives no rows.
FacadeDataSet UnitLaboratories(CallContext& context, int unitId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT u.unit_id AS UnitID, l.address_id AS AddressID, a.name AS Name, "
                                     "a.address1 AS Address1, l.active AS Active FROM lab_unit_laboratories u "
                                     "JOIN lab_laboratories l ON l.address_id = u.address_id "
                                     "JOIN addresses a ON a.address_id = l.address_id WHERE u.unit_id = :unit "
                                     "ORDER BY a.name, l.address_id"),
                      QList<FieldDef>{IntegerField("UnitID")} + LaboratoryFields(), Bindings({{"unit", unitId}}));
}

// Asks for the row in lab_laboratories and not just for an address, so an address that was never
// made a laboratory is refused.
void RequireLaboratory(CallContext& context, int addressId)
{
    if (!Exists(context, QStringLiteral("SELECT 1 FROM lab_laboratories WHERE address_id = :address"),
                Bindings({{"address", addressId}})))
        throw FacadeError(facade::kLaboratoryUnknownCode);
}

// Makes an address a laboratory or changes the flag of one that is; calling it twice with the same
// values leaves one row.
void SetLaboratory(CallContext& context, int addressId, bool active)
{
    const QVariantHash values = Bindings({{"address", addressId}, {"active", active}});
    // The address has to exist first, since this call adds only the laboratory's row and not the
    // address behind it.
    if (!Exists(context, QStringLiteral("SELECT 1 FROM addresses WHERE address_id = :address"), values))
        throw FacadeError(facade::kAddressUnknownCode);
    // The statement is chosen by whether the row is there: the first call for address 12 inserts
    // it, a later one only updates active.
    Run(context,
        Exists(context, QStringLiteral("SELECT 1 FROM lab_laboratories WHERE address_id = :address"), values)
            ? QStringLiteral("UPDATE lab_laboratories SET active = :active WHERE address_id = :address")
            : QStringLiteral("INSERT INTO lab_laboratories (address_id, active) VALUES (:address, :active)"),
        values);
}

// Removes the links to catalogues and units before the laboratory's row; the address stays. An id
// that is no laboratory raises no error here.
void DeleteLaboratory(CallContext& context, int addressId)
{
    for (const QString& statement : {QStringLiteral("DELETE FROM lab_catalog_laboratories WHERE address_id = :address"),
                                     QStringLiteral("DELETE FROM lab_unit_laboratories WHERE address_id = :address"),
                                     QStringLiteral("DELETE FROM lab_laboratories WHERE address_id = :address")})
        Run(context, statement, Bindings({{"address", addressId}}));
}

// Both ends have to exist before the link is written.
void AddLaboratoryCatalog(CallContext& context, int addressId, int catId)
{
    RequireLaboratory(context, addressId);
    RequireCatalog(context, catId);
    const QVariantHash link = Bindings({{"address", addressId}, {"cat", catId}});
    // A link that is already there is left alone, so repeating the call adds no second row and
    // raises no error.
    if (!Exists(context, QStringLiteral("SELECT 1 FROM lab_catalog_laboratories WHERE address_id = :address AND cat_id = :cat"),
                link))
        Run(context, QStringLiteral("INSERT INTO lab_catalog_laboratories (address_id, cat_id) VALUES (:address, :cat)"), link);
}

// Needs no check of either end: without such a link the delete matches nothing and the call still
// succeeds.
void RemoveLaboratoryCatalog(CallContext& context, int addressId, int catId)
{
    Run(context, QStringLiteral("DELETE FROM lab_catalog_laboratories WHERE address_id = :address AND cat_id = :cat"),
        Bindings({{"address", addressId}, {"cat", catId}}));
}

// Refuses an unknown laboratory first and an unknown unit second, each with its own code, and then
// adds the link unless it exists.
void AddUnitLaboratory(CallContext& context, int unitId, int addressId)
{
    RequireLaboratory(context, addressId);
    const QVariantHash link = Bindings({{"unit", unitId}, {"address", addressId}});
    if (!Exists(context, QStringLiteral("SELECT 1 FROM units WHERE unit_id = :unit"), link))
        throw FacadeError(facade::kUnitUnknownCode);
    if (!Exists(context, QStringLiteral("SELECT 1 FROM lab_unit_laboratories WHERE unit_id = :unit AND address_id = :address"),
                link))
        Run(context, QStringLiteral("INSERT INTO lab_unit_laboratories (unit_id, address_id) VALUES (:unit, :address)"), link);
}

// Removes just the assignment; the unit, the laboratory and its catalogues remain.
void RemoveUnitLaboratory(CallContext& context, int unitId, int addressId)
{
    Run(context, QStringLiteral("DELETE FROM lab_unit_laboratories WHERE unit_id = :unit AND address_id = :address"),
        Bindings({{"unit", unitId}, {"address", addressId}}));
}

// Never true, so the select returns no rows but still the fields of the table: the New calls
// answer with such an empty set for the client to fill.
const QString kNone = QStringLiteral("1 = 0");
// A caller that uses this condition has to bind cat, and for the next one analysis as well.
const QString kOfCatalog = QStringLiteral("cat_id = :cat");
const QString kOfAnalysis = QStringLiteral("cat_id = :cat AND analysis = :analysis");
const QString kByName = QStringLiteral("name");

// Functions whose parameters match the call are registered directly; lambdas stand where a table
// or condition has to be supplied or the data set unpacked.
void RegisterCatalogs(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::NewLabCatalog, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, tables::Catalogs(), kNone, kByName); });
    dispatcher.Register(facade::GetLabCatalog, FacadeCaller::Administrator, [](CallContext& context, int catId) {
        return Rows(context, tables::Catalogs(), kOfCatalog, kByName, Bindings({{"cat", catId}}));
    });
    // Rows puts a WHERE into each select, so a condition that is true for every row stands for the
    // full list. The id in the order settles equal names.
    dispatcher.Register(facade::GetLabCatalogs, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context, tables::Catalogs(), QStringLiteral("1 = 1"), QStringLiteral("name, cat_id"));
    });
    dispatcher.Register(facade::UpdateLabCatalogs, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateCatalogs(context, *rows); });
    dispatcher.Register(facade::DeleteLabCatalog, FacadeCaller::SystemAdministrator, DeleteCatalog);
    dispatcher.Register(facade::ClearLabCatalog, FacadeCaller::SystemAdministrator, ClearCatalog);
    // The handler lives with the import code; unlike the updates it takes plain rows and not a
    // delta.
    dispatcher.Register(facade::ImportLabCatalog, FacadeCaller::SystemAdministrator, ImportLabCatalog);
}

void RegisterNamedCodes(Dispatcher& dispatcher)
{
    // The lambdas copy this text, because they are called after this function has returned and its
    // local variables are gone.
    const QString oneNamed = QStringLiteral("cat_id = :cat AND name = :name");
    dispatcher.Register(facade::NewLabSpecimen, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, tables::Specimens(), kNone, kByName); });
    dispatcher.Register(
        facade::GetLabSpecimen, FacadeCaller::Administrator, [oneNamed](CallContext& context, int catId, const QString& name) {
            return Rows(context, tables::Specimens(), oneNamed, kByName, Bindings({{"cat", catId}, {"name", name}}));
        });
    dispatcher.Register(facade::GetLabSpecimens, FacadeCaller::Administrator, [](CallContext& context, int catId) {
        return Rows(context, tables::Specimens(), kOfCatalog, kByName, Bindings({{"cat", catId}}));
    });
    // Specimens and locations share one update and differ in the table and in the statement that
    // cleans up after a deleted name.
    dispatcher.Register(facade::UpdateLabSpecimens, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            UpdateNamedCodes(context, tables::Specimens(), kForgetSpecimen, *rows);
                        });
    dispatcher.Register(facade::DeleteLabSpecimen, FacadeCaller::SystemAdministrator, DeleteSpecimen);
    dispatcher.Register(facade::NewLabLocation, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, tables::Locations(), kNone, kByName); });
    dispatcher.Register(
        facade::GetLabLocation, FacadeCaller::Administrator, [oneNamed](CallContext& context, int catId, const QString& name) {
            return Rows(context, tables::Locations(), oneNamed, kByName, Bindings({{"cat", catId}, {"name", name}}));
        });
    dispatcher.Register(facade::GetLabLocations, FacadeCaller::Administrator, [](CallContext& context, int catId) {
        return Rows(context, tables::Locations(), kOfCatalog, kByName, Bindings({{"cat", catId}}));
    });
    // The forget statement has to fit the table: this one removes the location's links, the one
    // for specimens blanks a column.
    dispatcher.Register(facade::UpdateLabLocations, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            UpdateNamedCodes(context, tables::Locations(), kForgetLocation, *rows);
                        });
}

// Covers the analyses and their three kinds of links. Analyses are ordered by name here and not by
// the sort_no that PlaceLast assigns.
void RegisterAnalyses(Dispatcher& dispatcher)
{
    const QString byAnalysis = QStringLiteral("analysis");
    dispatcher.Register(facade::NewLabAnalysis, FacadeCaller::Administrator,
                        [byAnalysis](CallContext& context) { return Rows(context, tables::Analyses(), kNone, byAnalysis); });
    dispatcher.Register(
        facade::GetLabAnalysis, FacadeCaller::Administrator,
        [byAnalysis](CallContext& context, int catId, const QString& analysis) {
            return Rows(context, tables::Analyses(), kOfAnalysis, byAnalysis, Bindings({{"cat", catId}, {"analysis", analysis}}));
        });
    dispatcher.Register(facade::GetLabAnalyses, FacadeCaller::Administrator, [byAnalysis](CallContext& context, int catId) {
        return Rows(context, tables::Analyses(), kOfCatalog, byAnalysis, Bindings({{"cat", catId}}));
    });
    dispatcher.Register(facade::UpdateLabAnalyses, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { UpdateAnalyses(context, *rows); });
    dispatcher.Register(facade::DeleteLabAnalysis, FacadeCaller::SystemAdministrator, DeleteAnalysis);
    // Makes the read handlers for the link tables, which differ only in table and order. The
    // handler keeps a reference to the table and the bare pointer to the order, so both have to
    // outlive it; string literals do.
    const auto links = [](const EditableTable& table, const char* order) {
        return [&table, order](CallContext& context, int catId, const QString& analysis) {
            return Rows(context, table, kOfAnalysis, QString::fromLatin1(order),
                        Bindings({{"cat", catId}, {"analysis", analysis}}));
        };
    };
    dispatcher.Register(facade::GetAnalysisLocations, FacadeCaller::Administrator,
                        links(tables::AnalysisLocations(), "location"));
    dispatcher.Register(facade::GetAnalysisCategories, FacadeCaller::Administrator,
                        links(tables::AnalysisCategories(), "term_name, term_id"));
    dispatcher.Register(facade::GetAnalysisAddInfoTypes, FacadeCaller::Administrator,
                        links(tables::AnalysisInfoTypes(), "info_type_id"));
    dispatcher.Register(facade::UpdateAnalysisLocations, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            UpdateLinks(context, tables::AnalysisLocations(), *rows, kLocationTarget);
                        });
    // Categories need their own function, as the term's name has to be filled in after the common
    // update.
    dispatcher.Register(facade::UpdateAnalysisCategories, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { UpdateCategories(context, *rows); });
    dispatcher.Register(facade::UpdateAnalysisAddInfoTypes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            UpdateLinks(context, tables::AnalysisInfoTypes(), *rows, kInfoTypeTarget);
                        });
    dispatcher.Register(facade::GetLabCategories, FacadeCaller::Administrator, Categories);
}

// Types and groups have ids of their own, so a single one is read by id without naming its
// register.
void RegisterInfoTypesAndGroups(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::NewLabAddInfoType, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, tables::InfoTypes(), kNone, kByName); });
    dispatcher.Register(facade::GetLabAddInfoType, FacadeCaller::Administrator, [](CallContext& context, int infoTypeId) {
        return Rows(context, tables::InfoTypes(), QStringLiteral("info_type_id = :id"), kByName, Bindings({{"id", infoTypeId}}));
    });
    dispatcher.Register(facade::GetLabAddInfoTypes, FacadeCaller::Administrator, [](CallContext& context, int catId) {
        return Rows(context, tables::InfoTypes(), kOfCatalog, QStringLiteral("name, info_type_id"), Bindings({{"cat", catId}}));
    });
    dispatcher.Register(facade::UpdateLabAddInfoTypes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateInfoTypes(context, *rows); });
    // Sorts by the stored position first; name and id settle the order of groups that share one.
    // Copied into the lambdas like the other local texts.
    const QString bySortOrder = QStringLiteral("sort_order, name, group_id");
    dispatcher.Register(facade::NewLabGroup, FacadeCaller::Administrator,
                        [bySortOrder](CallContext& context) { return Rows(context, tables::Groups(), kNone, bySortOrder); });
    dispatcher.Register(facade::GetLabGroup, FacadeCaller::Administrator, [bySortOrder](CallContext& context, int groupId) {
        return Rows(context, tables::Groups(), QStringLiteral("group_id = :id"), bySortOrder, Bindings({{"id", groupId}}));
    });
    dispatcher.Register(facade::GetLabGroups, FacadeCaller::Administrator, [bySortOrder](CallContext& context, int catId) {
        return Rows(context, tables::Groups(), kOfCatalog, bySortOrder, Bindings({{"cat", catId}}));
    });
    dispatcher.Register(facade::UpdateLabGroups, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateGroups(context, *rows); });
    // Group members are read through Members instead of Rows, because their result includes
    // columns of the analysis. kNone names no column and so fits this joined select too.
    dispatcher.Register(facade::NewLabGroupAnalysis, FacadeCaller::Administrator,
                        [](CallContext& context) { return Members(context, kNone, {}); });
    // A membership is identified by group, register and analysis together, hence three bindings.
    dispatcher.Register(facade::GetLabGroupAnalysis, FacadeCaller::Administrator,
                        [](CallContext& context, int groupId, int catId, const QString& analysis) {
                            return Members(context,
                                           QStringLiteral("m.group_id = :id AND m.cat_id = :cat AND m.analysis = :analysis"),
                                           Bindings({{"id", groupId}, {"cat", catId}, {"analysis", analysis}}));
                        });
    dispatcher.Register(facade::GetLabGroupAnalyses, FacadeCaller::Administrator, [](CallContext& context, int groupId) {
        return Members(context, QStringLiteral("m.group_id = :id"), Bindings({{"id", groupId}}));
    });
    dispatcher.Register(facade::UpdateLabGroupAnalyses, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { UpdateGroupMembers(context, *rows); });
}

// These handlers take plain ids and flags and no data sets, so each function is registered as it
// stands.
void RegisterLaboratories(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetLaboratories, FacadeCaller::Administrator, Laboratories);
    dispatcher.Register(facade::SetLaboratory, FacadeCaller::SystemAdministrator, SetLaboratory);
    dispatcher.Register(facade::DeleteLaboratory, FacadeCaller::SystemAdministrator, DeleteLaboratory);
    dispatcher.Register(facade::GetLaboratoryCatalogs, FacadeCaller::Administrator, LaboratoryCatalogs);
    dispatcher.Register(facade::AddLaboratoryCatalog, FacadeCaller::SystemAdministrator, AddLaboratoryCatalog);
    dispatcher.Register(facade::RemoveLaboratoryCatalog, FacadeCaller::SystemAdministrator, RemoveLaboratoryCatalog);
    dispatcher.Register(facade::GetUnitLaboratories, FacadeCaller::Administrator, UnitLaboratories);
    dispatcher.Register(facade::AddUnitLaboratory, FacadeCaller::SystemAdministrator, AddUnitLaboratory);
    dispatcher.Register(facade::RemoveUnitLaboratory, FacadeCaller::SystemAdministrator, RemoveUnitLaboratory);
}

} // namespace

// The entry point that the area passes on as registerFacades. A handler group added to this code
// can be reached only once it is called from here.
void RegisterAdminLabFacade(Dispatcher& dispatcher)
{
    RegisterCatalogs(dispatcher);
    RegisterNamedCodes(dispatcher);
    RegisterAnalyses(dispatcher);
    RegisterInfoTypesAndGroups(dispatcher);
    RegisterLaboratories(dispatcher);
}

} // namespace qor
