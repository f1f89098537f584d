/*
 * Describes the laboratory tables to the generic editing code as data: each accessor returns one
 * EditableTable that pairs database columns with the dataset fields the console sees. Columns
 * shared by several tables come from small builder functions, so a name or size is set in one
 * place. An accessor builds its description on the first call and hands out the same object
 * afterwards, so callers may keep the reference but can't change it. The initialisers are
 * positional, so the order of members in EditableColumn and EditableTable decides what each value
 * means.
 */
#include "AdminLabTables.h"

#include "LabFacade.h"
#include "LookupRows.h"

namespace qor::AdminLabTables {

namespace {

// Used by tables whose rows belong to a register. Catalogs() spells cat_id out without the closing
// true, because there the id is the row's own and a new row is posted without it.
EditableColumn CatId()
{
    return {QStringLiteral("cat_id"), IntegerField("CatID"), {}, true};
}

// Analyses are linked by name, not by a number, so the link and member tables repeat this column.
// The width of 50 has to stay the same in all of them, or a name that fits one table would not fit
// another.
EditableColumn Analysis()
{
    return {QStringLiteral("analysis"), TextField("Analysis", 50), {}, true};
}

EditableColumn Name()
{
    return {QStringLiteral("name"), TextField("Name", 50), {}, true};
}

EditableColumn Code()
{
    return {QStringLiteral("code"), TextField("Code", 25)};
}

// A register's specimens or locations, by name.
EditableTable NamedCodes(const QString& table)
{
    // The empty braces fill the members between the columns and the closing name list. A member
    // added to or removed from EditableTable shifts that list, here and in the other tables that
    // end with one.
    return {table, {CatId(), Name(), Code()}, {}, {}, {}, {}, {}, {QStringLiteral("cat_id"), QStringLiteral("name")}};
}

} // namespace

const EditableTable& Catalogs()
{
    // A function-local static is initialised once, even when several threads make the first call,
    // and it doesn't depend on the initialisation order of other source files.
    static const EditableTable table = {QStringLiteral("lab_catalogs"),
                                        {{QStringLiteral("cat_id"), IntegerField("CatID")},
                                         Name(),
                                         {QStringLiteral("description"), MemoField("Description")},
                                         {QStringLiteral("active"), BooleanField("Active"), true}}};
    return table;
}

const EditableTable& Specimens()
{
    static const EditableTable table = NamedCodes(QStringLiteral("lab_specimens"));
    return table;
}

const EditableTable& Locations()
{
    static const EditableTable table = NamedCodes(QStringLiteral("lab_catalog_locations"));
    return table;
}

const EditableTable& Analyses()
{
    // Rows are named by cat_id and analysis together, so two registers can both have a P-Glukos.
    // Cost is spelled out as a FieldDef with the Currency type instead of going through a helper.
    // An analysis added without ResultOnly reads back as False.
    static const EditableTable table = {QStringLiteral("lab_analyses"),
                                        {CatId(),
                                         Analysis(),
                                         {QStringLiteral("description"), MemoField("Description")},
                                         {QStringLiteral("unit"), TextField("Unit", 25)},
                                         {QStringLiteral("external_code"), TextField("ExternalCode", 25)},
                                         {QStringLiteral("cost"), {QStringLiteral("Cost"), FieldType::Currency}},
                                         {QStringLiteral("result_only"), BooleanField("ResultOnly"), false},
                                         {QStringLiteral("info_url"), TextField("InfoURL", 255)},
                                         {QStringLiteral("specimen"), TextField("Specimen", 50), QString()}},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {QStringLiteral("cat_id"), QStringLiteral("analysis")}};
    return table;
}

const EditableTable& AnalysisLocations()
{
    // A pure link table: the three columns are also the whole closing list, so one analysis can
    // have several locations, one row for each.
    static const EditableTable table = {QStringLiteral("lab_locations"),
                                        {CatId(), Analysis(), {QStringLiteral("location"), TextField("Location", 50), {}, true}},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {QStringLiteral("cat_id"), QStringLiteral("analysis"), QStringLiteral("location")}};
    return table;
}

const EditableTable& AnalysisCategories()
{
    // The link is named by term_id. TermName is left out of the closing list, so a changed term
    // name doesn't make it another link.
    static const EditableTable table = {QStringLiteral("lab_categories"),
                                        {CatId(),
                                         Analysis(),
                                         {QStringLiteral("term_id"), IntegerField("TermID"), {}, true},
                                         {QStringLiteral("term_name"), TextField("TermName", 50), QString()}},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {QStringLiteral("cat_id"), QStringLiteral("analysis"), QStringLiteral("term_id")}};
    return table;
}

const EditableTable& AnalysisInfoTypes()
{
    static const EditableTable table = {
        QStringLiteral("lab_addinfo_analyses"),
        {CatId(), Analysis(), {QStringLiteral("info_type_id"), IntegerField("InfoTypeID"), {}, true}},
        {},
        {},
        {},
        {},
        {},
        {QStringLiteral("cat_id"), QStringLiteral("analysis"), QStringLiteral("info_type_id")}};
    return table;
}

const EditableTable& InfoTypes()
{
    // Name is written out here because the shared Name() stops at 50 characters, while names of
    // info types may have 100. InfoType holds one letter, but the width alone doesn't make a
    // letter valid: X fits and is still refused on update. The limits are text, so they aren't
    // held to a number format here.
    static const EditableTable table = {QStringLiteral("lab_addinfo_types"),
                                        {{QStringLiteral("info_type_id"), IntegerField("InfoTypeID")},
                                         CatId(),
                                         {QStringLiteral("name"), TextField("Name", LabFacade::kInfoTypeNameSize), {}, true},
                                         Code(),
                                         {QStringLiteral("info_type"), TextField("InfoType", 1), {}, true},
                                         {QStringLiteral("limit_low"), TextField("LimitLow", 25)},
                                         {QStringLiteral("limit_high"), TextField("LimitHigh", 25)},
                                         {QStringLiteral("limit_unit"), TextField("LimitUnit", 25)},
                                         {QStringLiteral("items"), MemoField("Items")}}};
    return table;
}

const EditableTable& Groups()
{
    // GroupID is the row's own id and has no closing true, unlike CatID, which ties the group to
    // its register. The values 0 and true belong to columns that a new group may leave unset, as
    // the import does with OrderGroup, which then reads True.
    static const EditableTable table = {QStringLiteral("lab_groups"),
                                        {{QStringLiteral("group_id"), IntegerField("GroupID")},
                                         CatId(),
                                         Name(),
                                         {QStringLiteral("description"), MemoField("Description")},
                                         {QStringLiteral("sort_order"), IntegerField("SortOrder"), 0},
                                         {QStringLiteral("active"), BooleanField("Active"), true},
                                         {QStringLiteral("order_group"), BooleanField("OrderGroup"), true},
                                         {QStringLiteral("result_group"), BooleanField("ResultGroup"), true}}};
    return table;
}

const EditableTable& GroupMembers()
{
    // The field SortOrder is stored in sort_no here but in sort_order for groups, so SQL can't be
    // copied between the two tables unchanged. The closing list has group_id and analysis without
    // cat_id: in group 7, P-Glukos is one member whatever its sort number.
    static const EditableTable table = {QStringLiteral("lab_group_members"),
                                        {{QStringLiteral("group_id"), IntegerField("GroupID"), {}, true},
                                         CatId(),
                                         Analysis(),
                                         {QStringLiteral("sort_no"), IntegerField("SortOrder"), 0}},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {QStringLiteral("group_id"), QStringLiteral("analysis")}};
    return table;
}

} // namespace qor::AdminLabTables
