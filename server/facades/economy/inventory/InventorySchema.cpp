/*
 * Defines the inventory's tables as constant data and turns them into the numbered migrations that
 * create them. Small helpers build the usual kinds of column, and each EditableTable joins such
 * columns with its constraints and, where its rows belong to a unit, the unit column and its
 * target. InventoryMigrations asks the tables for their create and add-column statements, so a
 * definition here feeds the schema directly. The constants are initialised from top to bottom, so
 * shared names must stand above the tables that copy them.
 */
#include "InventoryAdminOperations.h"
#include "InventoryTables.h"
#include "LookupRows.h"

namespace qor::inventory {

namespace {

// Builds the same bare integer column as Optional: no default, no reference, and nothing that says
// it is a key. Each table lists its Key column first, and that place is all that sets it apart, so
// a new column must not go in front of it.
EditableColumn Key(const char* column, const char* field)
{
    return {QString::fromLatin1(column), IntegerField(QString::fromLatin1(field))};
}

// The empty default together with true makes this a value that must be given. The target is
// written as table and column, such as inv_items (inventory_id), and that table has to exist
// before the one that refers to it is created.
EditableColumn Reference(const char* column, const char* field, const char* references)
{
    return {QString::fromLatin1(column), IntegerField(QString::fromLatin1(field)), {}, true, QString::fromLatin1(references)};
}

// An unset number defaults to 0, unlike Optional, which has no default. Columns such as
// grn_def_department_id and def_currency use it without a reference, because a foreign key would
// refuse the 0 unless a row had that key.
EditableColumn Number(const char* column, const char* field)
{
    return {QString::fromLatin1(column), IntegerField(QString::fromLatin1(field)), 0};
}

// Flags start off unless the table says otherwise; active, expiry_control and running pass true.
EditableColumn Flag(const char* column, const char* field, bool byDefault = false)
{
    return {QString::fromLatin1(column), BooleanField(QString::fromLatin1(field)), byDefault};
}

// The default is a string, where Optional has none. Text that must be given, such as the
// department's Name or the brand's BrandGUID, is not built here but written out in its table with
// an empty default and true.
EditableColumn Text(const char* column, const char* field, int size)
{
    return {QString::fromLatin1(column), TextField(QString::fromLatin1(field), size), QString()};
}

// Serves both as the column's name and as the table's third member, which marks the unit a row
// belongs to. The two must agree, so both take this constant.
const auto kUnit = QStringLiteral("unit_id");
// Goes in as the fourth member beside kUnit. The unit columns are plain integers without a
// reference of their own, so their target stands here.
const auto kUnits = QStringLiteral("units (unit_id)");
// Five tables refer to a department through this one target. It is a plain character pointer
// because Reference takes its names that way, while kUnits goes into a table directly as a
// QString.
const char* const kDepartmentRef = "inv_departments (department_id)";

} // namespace

// A department does not belong to a unit; kUnitDepartments says which unit has which. The table
// declares no unique constraint, so the database accepts two departments of one name.
const EditableTable kDepartments = {QStringLiteral("inv_departments"),
                                    {Key("department_id", "DepartmentID"),
                                     {QStringLiteral("name"), TextField(QStringLiteral("Name"), 100), {}, true},
                                     Text("code", "Code", 20),
                                     Flag("active", "Active", true)}};

// An integer without a default, so that a value not stated differs from 0. In kItems it holds ids
// such as form_id and base_uom, which carry no reference, so a reader must expect an id that
// matches no row.
EditableColumn Optional(const char* column, const char* field)
{
    return {QString::fromLatin1(column), IntegerField(QString::fromLatin1(field))};
}

// The brand name is the brand's; a save of a brand copies it into its items.
const EditableTable kItems = {QStringLiteral("inv_items"),
                              {Key("inventory_id", "InventoryID"),
                               {QStringLiteral("brand_name"), TextField(QStringLiteral("BrandName"), 200), {}, true},
                               {QStringLiteral("status"), TextField(QStringLiteral("Status"), 1), QStringLiteral("A")},
                               Text("inventory_code", "InventoryCode", 100),
                               Text("generic_guid", "GenericGUID", 38),
                               Text("brand_guid", "BrandGUID", 38),
                               Optional("form_id", "FormID"),
                               Text("strength", "Strength", 100),
                               Optional("category_id", "Categoryid"),
                               Optional("medication_class_id", "MedicationClassID"),
                               Optional("route_id", "RouteID"),
                               Optional("tracking_id", "trackingID"),
                               Text("pregnancy_category", "PregnancyCategory", 1),
                               Text("atc_code", "ATCCode", 20),
                               Flag("label_printing_status", "LabelPrintingStatus"),
                               Flag("expiry_control", "ExpiryControl", true),
                               Flag("otc", "OTC"),
                               Flag("use_batch", "UseBatch"),
                               Optional("base_uom", "BaseUOM"),
                               Optional("sale_uom", "SaleUOM"),
                               {QStringLiteral("pricing_method"), TextField(QStringLiteral("pricingmethod"), 1),
                                QStringLiteral("S")}},
                              {},
                              {},
                              {},
                              {},
                              {QStringLiteral("inventory_id"), QStringLiteral("brand_name"), QStringLiteral("status")}};

// The columns the items took after their first migration.
const QStringList kLaterItemColumns = {QStringLiteral("inventory_code"),
                                       QStringLiteral("generic_guid"),
                                       QStringLiteral("brand_guid"),
                                       QStringLiteral("form_id"),
                                       QStringLiteral("strength"),
                                       QStringLiteral("category_id"),
                                       QStringLiteral("medication_class_id"),
                                       QStringLiteral("route_id"),
                                       QStringLiteral("tracking_id"),
                                       QStringLiteral("pregnancy_category"),
                                       QStringLiteral("atc_code"),
                                       QStringLiteral("label_printing_status"),
                                       QStringLiteral("expiry_control"),
                                       QStringLiteral("otc"),
                                       QStringLiteral("use_batch"),
                                       QStringLiteral("base_uom"),
                                       QStringLiteral("sale_uom"),
                                       QStringLiteral("pricing_method")};

// Items hold a brand_guid and not a brand_id, hence the unique constraint: two brands with one
// GUID would make the match ambiguous. The sizes 38 and 200 equal those of the same fields in
// kItems, which matters because the brand name is copied there; widening one means widening the
// other.
const EditableTable kBrands = {QStringLiteral("inv_brands"),
                               {Key("brand_id", "BrandID"),
                                {QStringLiteral("brand_guid"), TextField(QStringLiteral("BrandGUID"), 38), {}, true},
                                Text("brand_name", "BrandName", 200),
                                Flag("active", "Active", true)},
                               {},
                               {},
                               {QStringLiteral("UNIQUE (brand_guid)")}};

// Built like the brands, with generic_guid as the value that items hold. Items have no column for
// the generic's name, so a renamed generic leaves no copy behind in them, and the name has to be
// looked up through the GUID.
const EditableTable kGenerics = {QStringLiteral("inv_generics"),
                                 {Key("generic_id", "GenericID"),
                                  {QStringLiteral("generic_guid"), TextField(QStringLiteral("GenericGUID"), 38), {}, true},
                                  Text("generic_name", "GenericName", 200),
                                  Flag("active", "Active", true)},
                                 {},
                                 {},
                                 {QStringLiteral("UNIQUE (generic_guid)")}};

// A unit of measure can name another in parent_uom, and its qty starts at 1.0. The parent carries
// no reference, so code that follows it must reckon with null and with an id that has no row. Here
// base_uom is a flag, whereas the column of that name in kItems is an integer id.
const EditableTable kUnitsOfMeasure = {QStringLiteral("inv_uoms"),
                                       {Key("uom_id", "UOMID"),
                                        {QStringLiteral("name"), TextField(QStringLiteral("Name"), 50), {}, true},
                                        {QStringLiteral("description"), MemoField(QStringLiteral("Description")), QString()},
                                        Text("short_description", "ShortDescription", 50),
                                        Optional("parent_uom", "ParentUOM"),
                                        {QStringLiteral("qty"), FieldDef{QStringLiteral("Qty"), FieldType::Float}, 1.0},
                                        Flag("base_uom", "BaseUOM"),
                                        Flag("active", "Active", true)}};

// Names the key column of kItems, so the items must be created before each table that uses this
// target.
const char* const kItemRef = "inv_items (inventory_id)";

// An item can have several registrations and the number is not declared unique, so only
// RegistrationID identifies a row.
const EditableTable kItemRegistrations = {QStringLiteral("inv_item_registrations"),
                                          {Key("registration_id", "RegistrationID"),
                                           Reference("inventory_id", "InventoryID", kItemRef),
                                           Text("registration_no", "RegistrationNo", 50)}};

// Item 5 can have units 1 and 2, but a second row for item 5 and unit 1 breaks the constraint. A
// unit has to be in inv_uoms before an item can take it.
const EditableTable kItemUnits = {QStringLiteral("inv_item_uoms"),
                                  {Key("item_uom_id", "ItemUOMID"), Reference("inventory_id", "InventoryID", kItemRef),
                                   Reference("uom_id", "UOMID", "inv_uoms (uom_id)")},
                                  {},
                                  {},
                                  {QStringLiteral("UNIQUE (inventory_id, uom_id)")}};

// The picture is kept in the row itself as a blob and must be given, while the comment has a
// default. No constraint limits an item to one picture.
const EditableTable kItemPictures = {QStringLiteral("inv_item_pictures"),
                                     {Key("picture_id", "PictureID"),
                                      Reference("inventory_id", "InventoryID", kItemRef),
                                      Text("comment", "Comment", 255),
                                      {QStringLiteral("picture"), BlobField(QStringLiteral("Picture")), {}, true}}};

// The unique constraint allows one discontinuation per item, so a new date or reason for the same
// item means changing the stored row, not adding another. FromDate has no default, and UserDataID
// is a plain number that starts at 0 and has no reference.
const EditableTable kItemDiscontinuations = {QStringLiteral("inv_item_discontinuations"),
                                             {Key("discontinuation_id", "DiscontinuationID"),
                                              Reference("inventory_id", "InventoryID", kItemRef),
                                              {QStringLiteral("from_date"), DateTimeField(QStringLiteral("FromDate"))},
                                              Number("user_data_id", "UserDataID"),
                                              {QStringLiteral("reason"), MemoField(QStringLiteral("Reason")), QString()}},
                                             {},
                                             {},
                                             {QStringLiteral("UNIQUE (inventory_id)")}};

// One row of settings per unit, by the unique constraint. All columns but the key and the unit
// have a default, so a row can start from the unit alone: costing method F, the flags off and the
// numbers 0. The department, currency and address ids are such numbers too, so a reader has to
// expect a 0 that matches no row.
const EditableTable kUnitSettings = {QStringLiteral("inv_unit_settings"),
                                     {Key("unit_setting_id", "UnitSettingID"),
                                      {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                      {QStringLiteral("costing_method"), TextField(QStringLiteral("CostingMethod"), 1),
                                       QStringLiteral("F")},
                                      Number("grn_def_department_id", "GRNDefDepartmentID"),
                                      Number("def_currency", "DefCurrency"),
                                      Flag("external_order", "ExternalOrder"),
                                      Flag("use_batch", "UseBatch"),
                                      Number("billing_address", "BillingAddress"),
                                      Number("delivery_address", "DeliveryAddress"),
                                      Flag("discount_and_cost", "DiscountAndCost"),
                                      Number("req_quo_def_expire_months", "ReqQuoDefExpireMonths"),
                                      Number("req_quo_overview_days", "ReqQuoOverviewDays"),
                                      Number("quo_overview_days", "QuoOverviewDays"),
                                      Number("po_def_expire_months", "PODefExpireMonths")},
                                     kUnit,
                                     kUnits,
                                     {QStringLiteral("UNIQUE (unit_id)")}};

// Links departments and units many to many: department 3 may belong to units 1 and 2, but only
// once to each. The tables of users, locations and items below name the unit and department
// themselves and do not refer to this link, so its removal does not cascade to them.
const EditableTable kUnitDepartments = {QStringLiteral("inv_unit_departments"),
                                        {Key("unit_department_id", "UnitDepartmentID"),
                                         {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                         Reference("department_id", "DepartmentID", kDepartmentRef)},
                                        kUnit,
                                        kUnits,
                                        {QStringLiteral("UNIQUE (unit_id, department_id)")}};

// A user is tied to a department within a unit. With unit 1, department 3 and user 9 stored, a
// second (1, 3, 9) is refused while (2, 3, 9) is accepted.
const EditableTable kDepartmentUsers = {QStringLiteral("inv_department_users"),
                                        {Key("department_user_id", "DepartmentUserID"),
                                         {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                         Reference("department_id", "DepartmentID", kDepartmentRef),
                                         Reference("user_id", "UserID", "users (user_id)")},
                                        kUnit,
                                        kUnits,
                                        {QStringLiteral("UNIQUE (unit_id, department_id, user_id)")}};

// A location is a term and has no table of its own, so its name is read from terms, in the way
// TermNameOf does it. The constraint covers unit, department and location together, so one
// location may serve several departments.
const EditableTable kDepartmentLocations = {QStringLiteral("inv_department_locations"),
                                            {Key("department_location_id", "DepartmentLocationID"),
                                             {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                             Reference("department_id", "DepartmentID", kDepartmentRef),
                                             Reference("location_id", "LocationID", "terms (term_id)")},
                                            kUnit,
                                            kUnits,
                                            {QStringLiteral("UNIQUE (unit_id, department_id, location_id)")}};

// Repeats unit, department and location instead of pointing to a row of kDepartmentLocations, so
// the two tables are tied only by equal values and a change to one does not reach the other. The
// constraint spans all four columns, which lets one item lie at several locations.
const EditableTable kLocationItems = {QStringLiteral("inv_location_items"),
                                      {Key("location_item_id", "LocationItemID"),
                                       {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                       Reference("department_id", "DepartmentID", kDepartmentRef),
                                       Reference("location_id", "LocationID", "terms (term_id)"),
                                       Reference("inventory_id", "InventoryID", "inv_items (inventory_id)")},
                                      kUnit,
                                      kUnits,
                                      {QStringLiteral("UNIQUE (unit_id, department_id, location_id, inventory_id)")}};

// The last member lists the columns the table was first created with. AppType is missing from it
// because version 4 adds that column in a statement of its own. DocNo is text, so letters and
// leading zeros survive, and each unit has one row per document type.
const EditableTable kDocumentNumbers = {QStringLiteral("inv_document_numbers"),
                                        {Key("document_number_id", "DocumentNumberID"),
                                         {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                         {QStringLiteral("doc_type"), TextField(QStringLiteral("DocType"), 3), {}, true},
                                         Text("description", "Description", 100),
                                         Text("doc_no", "DocNo", 40),
                                         Flag("running", "Running", true),
                                         Text("app_type", "AppType", 20)},
                                        kUnit,
                                        kUnits,
                                        {QStringLiteral("UNIQUE (unit_id, doc_type)")},
                                        {},
                                        {QStringLiteral("document_number_id"), QStringLiteral("unit_id"),
                                         QStringLiteral("doc_type"), QStringLiteral("description"), QStringLiteral("doc_no"),
                                         QStringLiteral("running")}};

// There is no unit column and no unique constraint, so one RegType can hold the same ItemName
// twice. Procent and Amount both start at 0, so a row can state either or both. Rows that keep
// SortOrder at 0 tie when sorted by it.
const EditableTable kFooters = {QStringLiteral("inv_footers"),
                                {Key("inventory_footer_reg_id", "InventoryFooterRegID"),
                                 {QStringLiteral("reg_type"), TextField(QStringLiteral("RegType"), 3), {}, true},
                                 {QStringLiteral("item_name"), TextField(QStringLiteral("ItemName"), 100), {}, true},
                                 {QStringLiteral("procent"), FieldDef{QStringLiteral("Procent"), FieldType::Float}, 0.0},
                                 {QStringLiteral("amount"), FieldDef{QStringLiteral("Amount"), FieldType::Currency}, 0},
                                 Number("sort_order", "SortOrder")}};

// A term can be linked once under each RegType: types A and B may both hold term 7, but a second A
// with 7 is refused. CodeSysText is stored beside the reference, so a later change to the term
// does not alter it by itself.
const EditableTable kCodeSysLinks = {QStringLiteral("inv_code_sys_links"),
                                     {Key("inventory_code_sys_reg_id", "InventoryCodeSysRegID"),
                                      Reference("code_sys", "CodeSys", "terms (term_id)"),
                                      Text("code_sys_text", "CodeSysText", 200),
                                      {QStringLiteral("reg_type"), TextField(QStringLiteral("RegType"), 3), {}, true}},
                                     {},
                                     {},
                                     {QStringLiteral("UNIQUE (reg_type, code_sys)")}};

// Several rates of a currency may start on one day: the last one stored is in effect.
const EditableTable kCurrencyRates = {QStringLiteral("inv_currency_rates"),
                                      {Key("currency_rate_id", "CurrencyRateID"),
                                       Reference("term_id", "TermID", "terms (term_id)"),
                                       {QStringLiteral("date_start"), DateTimeField(QStringLiteral("DateStart")), {}, true},
                                       {QStringLiteral("rate"), FieldDef{QStringLiteral("Rate"), FieldType::Currency}, 0}}};

// Holds at most one row per unit and item. The cost is the unit's own, so units 1 and 2 may hold
// item 5 at different costs, and it defaults to 0.
const EditableTable kUnitItems = {QStringLiteral("inv_unit_items"),
                                  {Key("unit_item_id", "UnitItemID"),
                                   {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                   Reference("inventory_id", "InventoryID", kItemRef),
                                   {QStringLiteral("cost"), FieldDef{QStringLiteral("Cost"), FieldType::Currency}, 0}},
                                  kUnit,
                                  kUnits,
                                  {QStringLiteral("UNIQUE (unit_id, inventory_id)")}};

namespace {

// A quantity that may be left unstated.
EditableColumn Quantity(const char* column, const char* field)
{
    // Leaves out the default that the other Float columns set. An unstated quantity can then be
    // told from 0, which is a value in its own right for a limit such as min_qty or max_qty.
    return {QString::fromLatin1(column), FieldDef{QString::fromLatin1(field), FieldType::Float}};
}

} // namespace

// Levels are kept per item, unit and department, so each department of a unit can have its own. No
// constraint compares the quantities with each other; an order between min and max is a matter for
// the code that saves them.
const EditableTable kReorderLevels = {QStringLiteral("inv_reorder_levels"),
                                      {Key("reorder_level_id", "ReorderLevelID"),
                                       Reference("inventory_id", "InventoryID", kItemRef),
                                       {kUnit, IntegerField(QStringLiteral("UnitID"))},
                                       Reference("department_id", "DepartmentID", kDepartmentRef),
                                       Quantity("reorder_qty", "ReorderQty"),
                                       Quantity("min_qty", "MinQty"),
                                       Quantity("max_qty", "MaxQty"),
                                       Quantity("average_qty", "AverageQty"),
                                       Quantity("min_order_qty", "MinOrderQty"),
                                       Quantity("max_order_qty", "MaxOrderQty")},
                                      kUnit,
                                      kUnits,
                                      {QStringLiteral("UNIQUE (inventory_id, unit_id, department_id)")}};

// The price of an item in one price category of a unit.
const EditableTable kCategoryPrices = {QStringLiteral("inv_category_prices"),
                                       {Key("category_price_id", "CategoryPriceID"),
                                        Reference("inventory_id", "InventoryID", kItemRef),
                                        {QStringLiteral("price"), FieldDef{QStringLiteral("Price"), FieldType::Currency}, 0},
                                        Reference("term_id", "TermID", "terms (term_id)"),
                                        {kUnit, IntegerField(QStringLiteral("UnitID"))}},
                                       kUnit,
                                       kUnits,
                                       {QStringLiteral("UNIQUE (unit_id, term_id, inventory_id)")}};

// A supplier is an address; its credit term and currency are terms.
const EditableTable kSuppliers = {
    QStringLiteral("inv_suppliers"),
    {Key("inv_supplier_id", "InvSupplierID"),
     Reference("supplier_id", "SupplierID", "addresses (address_id)"),
     {QStringLiteral("credit_term_id"),
      IntegerField(QStringLiteral("CreditTermID")),
      {},
      false,
      QStringLiteral("terms (term_id)")},
     {QStringLiteral("currency_id"), IntegerField(QStringLiteral("CurrencyID")), {}, false, QStringLiteral("terms (term_id)")},
     Number("lead_days", "LeadDays")},
    {},
    {},
    {QStringLiteral("UNIQUE (supplier_id)")}};

// SupplierID refers to the supplier's address id, not to InvSupplierID: a supplier with
// InvSupplierID 3 and address 120 has its items under 120. A foreign key needs a unique target, so
// the unique constraint on supplier_id in kSuppliers must stay. The unit of measure may be left
// out, but one that is given must exist.
const EditableTable kSupplierItems = {
    QStringLiteral("inv_supplier_items"),
    {Key("supplier_item_id", "SupplierItemID"),
     Reference("supplier_id", "SupplierID", "inv_suppliers (supplier_id)"),
     Reference("inventory_id", "InventoryID", kItemRef),
     {QStringLiteral("uom_id"), IntegerField(QStringLiteral("UOMID")), {}, false, QStringLiteral("inv_uoms (uom_id)")},
     {QStringLiteral("unit_cost"), FieldDef{QStringLiteral("UnitCost"), FieldType::Currency}, 0},
     {QStringLiteral("qty"), FieldDef{QStringLiteral("Qty"), FieldType::Float}, 0.0}},
    {},
    {},
    {QStringLiteral("UNIQUE (supplier_id, inventory_id)")}};

// The migration that adds the category prices, the suppliers and their items. The number must stay
// as it is once a database has taken it; later changes need a higher one.
constexpr int kSupplyVersion = 5;
// Item forms were kept in list 57 and price categories in list 52, each under the other's name.
constexpr int kTermListSwapVersion = 6;

} // namespace qor::inventory

namespace qor {

// Returns six steps in rising order. The statements are generated from the tables above on each
// call, so editing a table also changes the text of an old step, yet a database already past that
// step does not gain the change. A new column therefore needs a step of its own and, as kItems and
// kDocumentNumbers show, must be kept out of the list of columns the table was first created with.
QList<Migration> InventoryMigrations()
{
    using namespace inventory;
    QStringList tables;
    // The order counts: departments and items come before the tables that refer to them. The
    // units, users and terms that are also referred to are not created here and must exist before
    // this step runs.
    for (const EditableTable* table :
         {&kDepartments, &kItems, &kUnitSettings, &kUnitDepartments, &kDepartmentUsers, &kDepartmentLocations, &kLocationItems,
          &kDocumentNumbers, &kFooters, &kCodeSysLinks, &kCurrencyRates})
        tables << table->CreateTableStatement();
    QStringList itemDetails;
    // Each name must be a column of kItems, whose entry describes the column to add. None of these
    // columns declares a reference, so base_uom and sale_uom can be added before inv_uoms exists.
    for (const QString& column : kLaterItemColumns)
        itemDetails << kItems.AddColumnStatement(column);
    // The units of measure have to precede kItemUnits, which refers to inv_uoms. The item tables
    // rely on inv_items from version 1.
    for (const EditableTable* table :
         {&kBrands, &kGenerics, &kUnitsOfMeasure, &kItemRegistrations, &kItemUnits, &kItemPictures, &kItemDiscontinuations})
        itemDetails << table->CreateTableStatement();
    // In version 5 the suppliers come before their items because of the reference between them.
    // Version 6 exchanges two lists by way of -57: an entry in 52 goes to -57 and ends in 57,
    // while one in 57 moves to 52 in the second statement. Without the detour the first update
    // would merge both lists with no way to tell them apart. The three statements must keep their
    // order, and a second run would swap the lists back, so the step may run only once.
    return {{QString(kInventorySchemaArea), 1, QStringLiteral("the inventory registers"), tables, {}},
            {QString(kInventorySchemaArea),
             2,
             QStringLiteral("the inventory items' details, brands, generics and units"),
             itemDetails,
             {}},
            {QString(kInventorySchemaArea),
             3,
             QStringLiteral("the items of the units and their reorder levels"),
             {kUnitItems.CreateTableStatement(), kReorderLevels.CreateTableStatement()},
             {}},
            {QString(kInventorySchemaArea),
             4,
             QStringLiteral("the application type of the document numbers"),
             {kDocumentNumbers.AddColumnStatement(QStringLiteral("app_type"))},
             {}},
            {QString(kInventorySchemaArea),
             kSupplyVersion,
             QStringLiteral("the items' prices of the price categories, the suppliers and their items"),
             {kCategoryPrices.CreateTableStatement(), kSuppliers.CreateTableStatement(), kSupplierItems.CreateTableStatement()},
             {}},
            {QString(kInventorySchemaArea),
             kTermListSwapVersion,
             QStringLiteral("the item forms in term list 52 and the price categories in term list 57"),
             {QStringLiteral("UPDATE term_list_entries SET list_id = -57 WHERE list_id = 52"),
              QStringLiteral("UPDATE term_list_entries SET list_id = 52 WHERE list_id = 57"),
              QStringLiteral("UPDATE term_list_entries SET list_id = 57 WHERE list_id = -57")},
             {}}};
}

} // namespace qor
