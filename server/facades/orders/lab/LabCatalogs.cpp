/*
 * Answers the lookups a laboratory order needs and supplies the statements that create the first
 * catalogue tables. The database lookups that return a recordset pair a select with a list of
 * field definitions and pass both to ExecToDataSet, so a column and its field have to be changed
 * together. A whole catalogue is read through a table of such pairs, and Catalog relies on their
 * positions. The lookups that take a unit check the caller's membership before they run their
 * select. Attention signals are the exception to the pattern: they are filtered in memory from
 * what CurrentAttentions returns. No state is kept between calls.
 */
#include "LabCatalogs.h"

#include "CallContext.h"
#include "CurrentAttentions.h"
#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor::LabCatalogs {

namespace {

using namespace LabFacade;
using namespace LabFacade::Fields;
using namespace FieldDefBuilders;

// One recordset of a catalogue: its fields and the select of its rows, by :cat.
struct CatalogPart {
    // Listed in the order of the select's columns; a new column needs an entry here at the same
    // place.
    QList<FieldDef> fields;
    // Plain Latin-1 text with :cat as its one parameter, since CatalogPartOf binds nothing else.
    const char* select;
};

// The order of the entries is a contract with Catalog, which fetches them by index 0 to 6:
// analyses, locations, categories, groups, group members, additional information types, and the
// analyses that ask for them. The left joins keep an analysis or a location whose name has no row
// in the specimen or location table; its code is then null. Dividing by 10000.0 rather than 10000
// keeps the fraction, so a stored 455000 reads as 45.5.
const CatalogPart kCatalogParts[] = {
    {{Text(kAnalysis, kAnalysisSize),
      Text(kSpecimen, kAnalysisSize),
      Text(kSpecimenCode, kCodeSize),
      Text(kUnit, kCodeSize),
      {kCost, FieldType::Float},
      Text(kExternalCode, kCodeSize),
      Text(kInfoURL, 255),
      Memo(kDescription),
      Flag(kResultOnly)},
     // The cost is stored in ten-thousandths.
     "SELECT a.analysis AS Analysis, a.specimen AS Specimen, s.code AS SpecimenCode, a.unit AS Unit, "
     "a.cost / 10000.0 AS Cost, a.external_code AS ExternalCode, a.info_url AS InfoURL, a.description AS Description, "
     "a.result_only AS ResultOnly FROM lab_analyses a LEFT JOIN lab_specimens s ON s.cat_id = a.cat_id "
     "AND s.name = a.specimen WHERE a.cat_id = :cat ORDER BY a.sort_no, a.analysis"},
    {{Text(kAnalysis, kAnalysisSize), Text(kLocation, kAnalysisSize), Text(kCode, kCodeSize)},
     "SELECT l.analysis AS Analysis, l.location AS Location, c.code AS Code FROM lab_locations l "
     "LEFT JOIN lab_catalog_locations c ON c.cat_id = l.cat_id AND c.name = l.location WHERE l.cat_id = :cat "
     "ORDER BY l.analysis, l.location"},
    {{Text(kAnalysis, kAnalysisSize), Integer(kTermID), Text(kTermName, kNameSize)},
     "SELECT analysis AS Analysis, term_id AS TermId, term_name AS TermName FROM lab_categories WHERE cat_id = :cat "
     "ORDER BY term_name, analysis"},
    {{Integer(kGroupID), Text(kName, kNameSize), Memo(kDescription), Flag(kActive), Flag(kOrderGroup), Flag(kResultGroup)},
     "SELECT group_id AS GroupId, name AS Name, description AS Description, active AS Active, "
     "order_group AS OrderGroup, result_group AS ResultGroup FROM lab_groups WHERE cat_id = :cat "
     "ORDER BY sort_order, name, group_id"},
    {{Integer(kGroupID), Text(kAnalysis, kAnalysisSize)},
     "SELECT group_id AS GroupId, analysis AS Analysis FROM lab_group_members WHERE cat_id = :cat "
     "ORDER BY group_id, sort_no, analysis"},
    {{Integer(kInfoTypeID), Text(kName, kInfoTypeNameSize), Text(kCode, kCodeSize), Text(kInfoType, 1),
      Text(kLimitLow, kCodeSize), Text(kLimitHigh, kCodeSize), Text(kLimitUnit, kCodeSize), Memo(kItems)},
     "SELECT info_type_id AS InfoTypeID, name AS Name, code AS Code, info_type AS InfoType, limit_low AS LimitLow, "
     "limit_high AS LimitHigh, limit_unit AS LimitUnit, items AS Items FROM lab_addinfo_types WHERE cat_id = :cat "
     "ORDER BY info_type_id"},
    {{Text(kAnalysis, kAnalysisSize), Integer(kInfoTypeID)},
     "SELECT analysis AS Analysis, info_type_id AS InfoTypeID FROM lab_addinfo_analyses WHERE cat_id = :cat "
     "ORDER BY analysis, info_type_id"},
};

// Runs one entry of kCatalogParts for one catalogue. An id without rows gives a recordset that has
// its fields but no rows, so the caller needs no special case for an unknown catalogue.
FacadeDataSet CatalogPartOf(Database& database, const CatalogPart& part, int catId)
{
    SqlQuery query(database, QString::fromLatin1(part.select));
    query.Bind(QStringLiteral("cat"), catId);
    return ExecToDataSet(query, part.fields);
}

} // namespace

// The statements have to run in list order, because the foreign keys point backwards: lab_catalogs
// refers to lab_laboratories, and the tables of a catalogue's content refer to lab_catalogs. The
// addresses and units tables must exist before the first one. The {id} in lab_catalogs is not SQL
// but a placeholder, to be replaced by a key column type before the statement runs.
QStringList CatalogTableStatements()
{
    return {
        QStringLiteral("CREATE TABLE lab_laboratories (address_id INTEGER PRIMARY KEY REFERENCES addresses (address_id), "
                       "unit_id INTEGER REFERENCES units (unit_id))"),
        QStringLiteral("CREATE TABLE lab_external_catalogs (eid VARCHAR(50) PRIMARY KEY)"),
        QStringLiteral("CREATE TABLE lab_catalogs (cat_id {id}, address_id INTEGER NOT NULL REFERENCES lab_laboratories "
                       "(address_id), name VARCHAR(50) NOT NULL)"),
        QStringLiteral("CREATE TABLE lab_analyses (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "sort_no INTEGER NOT NULL, analysis VARCHAR(50) NOT NULL, specimen VARCHAR(50) NOT NULL, "
                       "specimen_code VARCHAR(25), unit VARCHAR(25), cost DOUBLE PRECISION, external_code VARCHAR(25), "
                       "info_url VARCHAR(255), description TEXT, result_only BOOLEAN NOT NULL DEFAULT FALSE, "
                       "PRIMARY KEY (cat_id, sort_no))"),
        QStringLiteral("CREATE TABLE lab_locations (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "analysis VARCHAR(50) NOT NULL, location VARCHAR(50) NOT NULL, code VARCHAR(25), "
                       "PRIMARY KEY (cat_id, analysis, location))"),
        QStringLiteral("CREATE TABLE lab_categories (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "analysis VARCHAR(50) NOT NULL, term_id INTEGER NOT NULL, term_name VARCHAR(50) NOT NULL, "
                       "PRIMARY KEY (cat_id, analysis, term_id))"),
        QStringLiteral("CREATE TABLE lab_groups (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "group_id INTEGER NOT NULL, name VARCHAR(50) NOT NULL, description TEXT, "
                       "active BOOLEAN NOT NULL DEFAULT TRUE, order_group BOOLEAN NOT NULL DEFAULT TRUE, "
                       "result_group BOOLEAN NOT NULL DEFAULT TRUE, PRIMARY KEY (cat_id, group_id))"),
        QStringLiteral("CREATE TABLE lab_group_members (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "group_id INTEGER NOT NULL, sort_no INTEGER NOT NULL, analysis VARCHAR(50) NOT NULL, "
                       "PRIMARY KEY (cat_id, group_id, sort_no))"),
        // items: the choices of kind C, one per line.
        QStringLiteral("CREATE TABLE lab_addinfo_types (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "info_type_id INTEGER NOT NULL, name VARCHAR(50) NOT NULL, code VARCHAR(25), "
                       "info_type VARCHAR(1) NOT NULL CHECK (info_type IN ('A', 'K', 'V', 'B', 'C', 'D')), "
                       "limit_low VARCHAR(25), limit_high VARCHAR(25), limit_unit VARCHAR(25), items TEXT, "
                       "PRIMARY KEY (cat_id, info_type_id))"),
        QStringLiteral("CREATE TABLE lab_addinfo_analyses (cat_id INTEGER NOT NULL REFERENCES lab_catalogs (cat_id), "
                       "analysis VARCHAR(50) NOT NULL, info_type_id INTEGER NOT NULL, "
                       "PRIMARY KEY (cat_id, analysis, info_type_id))"),
    };
}

FacadeDataSet Labs(CallContext& context, int unitId)
{
    // Comes before the select, so a caller who is not a member gets no rows to see.
    RequireUnitMember(context, unitId);
    // The address and the laboratory carry separate active marks, and clearing either one hides
    // the laboratory. SendEnabled is an EXISTS test instead of a join, so an address without the
    // message type is still listed, with false, and an address with several message types is not
    // listed several times.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT a.address_id AS AddressId, a.name AS Name, a.eid AS EID, "
                                  "EXISTS (SELECT 1 FROM address_message_types m JOIN msg_types t ON t.msg_type = m.msg_type "
                                  "WHERE m.address_id = a.address_id AND m.msg_type = :type AND t.active) AS SendEnabled, "
                                  "a.address1 AS Address1, a.address2 AS Address2, a.zip_code AS ZipCode, a.city AS City "
                                  "FROM lab_laboratories l JOIN addresses a ON a.address_id = l.address_id "
                                  "JOIN lab_unit_laboratories u ON u.address_id = l.address_id AND u.unit_id = :unit "
                                  "WHERE a.active AND l.active "
                                  "ORDER BY a.name, a.address_id"));
    query.Bind(QStringLiteral("type"), QString(kLabOrderMessageType)).Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, LabFields());
}

FacadeDataSet LabCatalogs(CallContext& context, int addressId)
{
    // The link table decides which laboratory offers a catalogue, so one catalogue can appear
    // under several laboratories. The id as second sort key gives catalogues of the same name a
    // fixed order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT c.cat_id AS CatId, c.name AS Name FROM lab_catalog_laboratories l "
                                                "JOIN lab_catalogs c ON c.cat_id = l.cat_id "
                                                "WHERE l.address_id = :address AND c.active ORDER BY c.name, c.cat_id"));
    query.Bind(QStringLiteral("address"), addressId);
    return ExecToDataSet(query, CatalogFields());
}

bool HasExternalCatalog(CallContext& context, const QString& eid)
{
    // The eid column is the table's primary key, so a row that is found has a value, and a null
    // scalar can only mean that no row matched.
    return !SqlQuery(context.Db(), QStringLiteral("SELECT eid FROM lab_external_catalogs WHERE eid = :eid"))
                .Bind(QStringLiteral("eid"), eid)
                .ExecScalar()
                .isNull();
}

CatalogSet Catalog(CallContext& context, int catId)
{
    Database& database = context.Db();
    // Captures by reference, which is fine because the lambda is used only within this call.
    const auto part = [&](int index) { return CatalogPartOf(database, kCatalogParts[index], catId); };
    // The position in the braces picks the member of CatalogSet, so the indexes must follow the
    // order in which that type declares its recordsets. Moving an entry of kCatalogParts without
    // changing this line would put rows under the wrong member.
    return {part(0), part(1), part(2), part(3), part(4), part(5), part(6)};
}

FacadeDataSet ReferringUsers(CallContext& context, int unitId, int journalTypeId)
{
    RequireUnitMember(context, unitId);
    // Membership of the unit is not enough: read access to the journal type is required as well,
    // and both checks precede the select.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // A user can have several user_data rows. The subselect takes the one with the highest id as
    // the current name, so each membership gives one row instead of one per former name. The join
    // is an inner one, so a user without a user_data row is left out.
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.user_id AS UserID, d.name AS Name, u.active AS Active FROM users u "
                                                "JOIN user_units m ON m.user_id = u.user_id JOIN user_data d ON d.user_data_id = "
                                                "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                                                "WHERE m.unit_id = :unit ORDER BY d.name, u.user_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, ReferringUserFields());
}

FacadeDataSet AttentionSignals(CallContext& context, int patientId, int journalTypeId, const QString& categories)
{
    // Gives the signals in force for the casebook; the loop below only narrows them by category.
    const FacadeDataSet all = CurrentAttentions(context, patientId, journalTypeId);
    QList<LayoutValues> asked;
    for (all->First(); !all->Eof(); all->Next()) {
        const QString category = all->FieldByName(kCategory).AsString();
        // The length test is needed because contains() looks for a substring. With categories
        // "AB", an empty category or the category "AB" would match without it, while only "A" and
        // "B" are meant to. The comparison is case-sensitive, and an empty categories string
        // selects nothing.
        if (category.size() == 1 && categories.contains(category))
            asked << LayoutValues{category, all->FieldByName(kText).Value(), all->FieldByName(kComment).Value()};
    }
    // The values were added as category, text, comment, which has to be the order of
    // AttentionFields.
    return LayoutRowsToDataSet(AttentionFields(), asked);
}

} // namespace qor::LabCatalogs
