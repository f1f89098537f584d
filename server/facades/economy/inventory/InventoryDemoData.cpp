/*
 * Demo rows for the inventory tables are written in two stages, each starting from a unit found by
 * name and giving up when what it builds on is absent. AddInventoryDemoData lays down the
 * department, location, currency, item, price and first supplier; AddFurtherInventoryDemoData
 * reads some of those rows back and adds more around them. Rows go through DemoWriter::Ensure as a
 * lookup and an insert sharing one set of named values, and the result is used as the row's id
 * where later rows need it. Those ids travel in QVariantHash objects whose keys must match the
 * placeholders in the SQL, so a parent row has to be ensured before the rows that name it.
 */
#include "DemoWriter.h"
#include "InventoryAdminFacade.h"
#include "InventoryAdminOperations.h"

#include <QDateTime>

namespace qor {

namespace {

// Looked up, not created: both entry points return without adding anything when no unit has this
// name. The text is not plain ASCII, so it has to be read with fromUtf8; fromLatin1 would garble
// the first word and the lookup would miss.
constexpr auto kDemoUnit = "Vårdcentralen Norrby";
// A login name that has to exist already; the first stage adds nothing without it.
constexpr auto kDemoUser = "anna";
// The second stage finds the department again by this name, so a department renamed between the
// two stages makes the second one stop early.
constexpr auto kDemoDepartment = "Centrallager";
constexpr auto kDemoDepartmentCode = "CL";
constexpr auto kDemoLocation = "Hylla A";
constexpr auto kDemoCurrency = "EUR";
// Listed under the price category list, which is the list CheckCategoryPrice demands of a price's
// term.
constexpr auto kDemoPriceCategory = "Private patients";
constexpr auto kDemoCreditTerm = "30 days";
// 10.00 in ten-thousandths.
constexpr qint64 kDemoUnitCost = 100000;
// 12.50 in ten-thousandths.
constexpr qint64 kDemoPrice = 125000;
constexpr auto kDemoCurrencyName = "Euro";
// The digit separator stands where the decimal point belongs: 115000 / 10000 = 11.5.
constexpr qint64 kDemoRate = 11'5000; // ten-thousandths
// Brands and generics are joined to items by GUID text, not by their integer ids. The braces are
// part of the value: with them it has the 38 characters that CheckGuid asks of a saved brand or
// generic.
constexpr auto kDemoBrand = "{4B3F2A10-6C1D-4E8F-9A27-5D0C1B3E7F01}";
constexpr auto kDemoGeneric = "{9E8D7C6B-5A49-4382-B1F0-E2D3C4B5A601}";
// The retired entries need GUIDs of their own, because brands, generics and items are all looked
// up by GUID; sharing one with the active entries would make the lookup find the active row
// instead.
constexpr auto kDemoInactiveBrand = "{2C7E9B41-8D3A-4F6E-B150-7A9C3D2E4F18}";
constexpr auto kDemoInactiveGeneric = "{6A1D4E8F-3B72-4C95-A0E6-1F5B8C7D9E23}";

// A red and yellow capsule on white, 64 by 48, as a JPEG file.
const char kDemoPicture[] = "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x01\x00\x64\x00\x64\x00\x00\xff\xdb\x00\x43"
                            "\x00\x0d\x09\x0a\x0b\x0a\x08\x0d\x0b\x0a\x0b\x0e\x0e\x0d\x0f\x13\x20\x15\x13\x12\x12\x13\x27\x1c"
                            "\x1e\x17\x20\x2e\x29\x31\x30\x2e\x29\x2d\x2c\x33\x3a\x4a\x3e\x33\x36\x46\x37\x2c\x2d\x40\x57\x41"
                            "\x46\x4c\x4e\x52\x53\x52\x32\x3e\x5a\x61\x5a\x50\x60\x4a\x51\x52\x4f\xff\xdb\x00\x43\x01\x0e\x0e"
                            "\x0e\x13\x11\x13\x26\x15\x15\x26\x4f\x35\x2d\x35\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f"
                            "\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f"
                            "\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\xff\xc0\x00\x11\x08\x00\x30\x00\x40\x03"
                            "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x1f\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00"
                            "\x00\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x10\x00"
                            "\x02\x01\x03\x03\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7d\x01\x02\x03\x00\x04\x11\x05\x12\x21"
                            "\x31\x41\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81\x91\xa1\x08\x23\x42\xb1\xc1\x15\x52\xd1\xf0\x24"
                            "\x33\x62\x72\x82\x09\x0a\x16\x17\x18\x19\x1a\x25\x26\x27\x28\x29\x2a\x34\x35\x36\x37\x38\x39\x3a"
                            "\x43\x44\x45\x46\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66\x67\x68\x69\x6a"
                            "\x73\x74\x75\x76\x77\x78\x79\x7a\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93\x94\x95\x96\x97\x98\x99"
                            "\x9a\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xc2\xc3\xc4\xc5\xc6"
                            "\xc7\xc8\xc9\xca\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xe1\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xf1"
                            "\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xff\xc4\x00\x1f\x01\x00\x03\x01\x01\x01\x01\x01\x01\x01\x01"
                            "\x01\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x11\x00"
                            "\x02\x01\x02\x04\x04\x03\x04\x07\x05\x04\x04\x00\x01\x02\x77\x00\x01\x02\x03\x11\x04\x05\x21\x31"
                            "\x06\x12\x41\x51\x07\x61\x71\x13\x22\x32\x81\x08\x14\x42\x91\xa1\xb1\xc1\x09\x23\x33\x52\xf0\x15"
                            "\x62\x72\xd1\x0a\x16\x24\x34\xe1\x25\xf1\x17\x18\x19\x1a\x26\x27\x28\x29\x2a\x35\x36\x37\x38\x39"
                            "\x3a\x43\x44\x45\x46\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66\x67\x68\x69"
                            "\x6a\x73\x74\x75\x76\x77\x78\x79\x7a\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93\x94\x95\x96\x97"
                            "\x98\x99\x9a\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xc2\xc3\xc4"
                            "\xc5\xc6\xc7\xc8\xc9\xca\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea"
                            "\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\xf4"
                            "\xaa\x28\xa2\xa4\x02\x8a\x28\xa0\x02\x8a\x28\xa0\x02\x8a\x28\xa0\x02\xbc\xcb\x5d\xd6\xae\x75\x3b"
                            "\xc9\x3f\x7a\xcb\x6c\xac\x44\x71\x83\x81\x8f\x53\xea\x6b\xd3\x6b\xcc\xb5\xdd\x16\xe7\x4c\xbc\x93"
                            "\xf7\x4c\xd6\xcc\xc4\xc7\x20\x19\x18\xf4\x3e\x86\xb2\xab\x7b\x68\x7a\x59\x6f\x27\x3b\xe6\xdf\xa1"
                            "\x93\x45\x14\x57\x39\xee\x1e\x87\x45\x14\x57\x84\x78\x64\xf6\xb7\x2f\x0c\x83\xe6\x25\x09\xe4\x56"
                            "\xcd\x63\x5a\xdb\x3c\xd2\x0f\x94\x84\x07\x93\x5b\x35\xed\x65\xdc\xfc\x8f\x9b\x6e\x87\x25\x7b\x5f"
                            "\x40\xa2\x8a\x2b\xd0\x30\x0a\x28\xa2\x80\x0a\x28\xa2\x80\x0a\x28\xa2\x80\x3f\xff\xd9";

// Ensures the term itself, then its place in the given list, and returns the term's id rather than
// the list entry's. The entry is looked up by list and term together, so one term can stand in
// several lists.
QVariant EnsureListedTerm(DemoWriter& writer, const QString& name, const QString& description, int list)
{
    const QVariant term = writer.EnsureTerm(name, description);
    // The entry needs the term's id, so the term comes first. Entries added here share sort order
    // 1, which leaves their order among themselves to whoever reads the list.
    writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                  QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"),
                  {{QStringLiteral("list"), list}, {QStringLiteral("term"), term}});
    return term;
}

// The item's lookup terms, each in the list of its usage.
void EnsureItemTerms(DemoWriter& writer, QVariantHash& keys)
{
    // Each key is also a placeholder name in the insert of inv_items in AddDemoItem; renaming one
    // here without the other leaves that column's value unbound. The usage number serves directly
    // as the id of the term list.
    const struct {
        const char* key;
        const char* name;
        int usage;
    } terms[] = {{"form", "Tablett", InventoryAdminFacade::kItemFormUsage},
                 {"category", "Analgetika", InventoryAdminFacade::kItemCategoryUsage},
                 {"medicationClass", "Receptfri", InventoryAdminFacade::kMedicationClassUsage},
                 {"route", "Oral", InventoryAdminFacade::kRouteUsage},
                 {"tracking", "Lagervara", InventoryAdminFacade::kTrackingUsage}};
    // The keys are plain ASCII, while the names are displayed text and are read as UTF-8, so a
    // name with Swedish letters can be added to the table without touching the loop.
    for (const auto& term : terms)
        keys.insert(QString::fromLatin1(term.key), EnsureListedTerm(writer, QString::fromUtf8(term.name), {}, term.usage));
}

// The units Tablett and Ask (10 tablets), the brand and generic, and one item in them with its
// registration, units, picture and the lookups above; the item's id.
QVariant AddDemoItem(DemoWriter& writer)
{
    // One hash gathers the ids as rows come into being, and it is passed whole to nearly every
    // statement here, although each statement names only a few of its entries.
    QVariantHash keys;
    EnsureItemTerms(writer, keys);
    // The base unit: quantity 1 and no parent, the same shape that SaveUnitsOfMeasure requires of
    // a base unit.
    keys.insert(QStringLiteral("tablet"),
                writer.Ensure(QStringLiteral("SELECT uom_id FROM inv_uoms WHERE name = 'Tablett'"),
                              QStringLiteral("INSERT INTO inv_uoms (name, description, short_description, qty, base_uom, active) "
                                             "VALUES ('Tablett', 'En tablett', 'tbl', 1, TRUE, TRUE)"),
                              {}));
    // Holds ten of its parent, so the tablet's id must already be in the hash when this insert
    // binds :tablet.
    keys.insert(QStringLiteral("box"),
                writer.Ensure(QStringLiteral("SELECT uom_id FROM inv_uoms WHERE name = 'Ask 10'"),
                              QStringLiteral(
                                  "INSERT INTO inv_uoms (name, description, short_description, parent_uom, qty, base_uom, "
                                  "active) VALUES ('Ask 10', 'Ask med 10 tabletter', 'ask', :tablet, 10, FALSE, TRUE)"),
                              keys));
    // From here on :brand and :generic stand for GUID texts. The ids of the brand and generic rows
    // are not kept, since the item refers to both by GUID.
    keys.insert(QStringLiteral("brand"), QString::fromLatin1(kDemoBrand));
    keys.insert(QStringLiteral("generic"), QString::fromLatin1(kDemoGeneric));
    writer.Ensure(QStringLiteral("SELECT brand_id FROM inv_brands WHERE brand_guid = :brand"),
                  QStringLiteral("INSERT INTO inv_brands (brand_guid, brand_name, active) VALUES (:brand, 'Norrfeber', TRUE)"),
                  keys);
    writer.Ensure(QStringLiteral("SELECT generic_id FROM inv_generics WHERE generic_guid = :generic"),
                  QStringLiteral(
                      "INSERT INTO inv_generics (generic_guid, generic_name, active) VALUES (:generic, 'Paracetamol', TRUE)"),
                  keys);
    // The brand GUID identifies the demo item, so an item a user has already stored under this
    // brand is taken for it, whatever its code. Stock is counted in tablets (base_uom) and sold in
    // boxes of ten (sale_uom).
    keys.insert(QStringLiteral("item"),
                writer.Ensure(QStringLiteral("SELECT inventory_id FROM inv_items WHERE brand_guid = :brand"),
                              QStringLiteral(
                                  "INSERT INTO inv_items (brand_name, status, inventory_code, generic_guid, brand_guid, "
                                  "form_id, strength, category_id, medication_class_id, route_id, tracking_id, "
                                  "pregnancy_category, atc_code, base_uom, sale_uom) VALUES ('Norrfeber', 'A', "
                                  "'NF-500', :generic, :brand, :form, '500 mg', :category, :medicationClass, :route, "
                                  ":tracking, 'A', 'N02BE01', :tablet, :box)"),
                              keys));
    // The lookup goes by item alone, not by number, so an item with some other registration
    // already counts as registered.
    writer.Ensure(QStringLiteral("SELECT registration_id FROM inv_item_registrations WHERE inventory_id = :item"),
                  QStringLiteral(
                      "INSERT INTO inv_item_registrations (inventory_id, registration_no) VALUES (:item, 'LV-2026-0415')"),
                  keys);
    // These strings are keys of the hash, not unit names; each must have been inserted above, or
    // the unit id would come out as an empty value.
    for (const char* unit : {"tablet", "box"}) {
        // The copy keeps :uom out of the shared hash, so no later statement can pick up the id of
        // the last unit in the loop.
        QVariantHash unitKeys = keys;
        unitKeys.insert(QStringLiteral("uom"), keys.value(QString::fromLatin1(unit)));
        writer.Ensure(QStringLiteral("SELECT item_uom_id FROM inv_item_uoms WHERE inventory_id = :item AND uom_id = :uom"),
                      QStringLiteral("INSERT INTO inv_item_uoms (inventory_id, uom_id) VALUES (:item, :uom)"), unitKeys);
    }
    // The explicit length is essential. The picture contains zero bytes, at which a constructor
    // without a length would stop, and the 1 taken off drops the terminating zero that the string
    // literal adds.
    keys.insert(QStringLiteral("picture"), QByteArray(kDemoPicture, sizeof kDemoPicture - 1));
    // Looked up by item, so one picture of any kind is enough; the large byte value is bound as a
    // parameter like the ids.
    writer.Ensure(QStringLiteral("SELECT picture_id FROM inv_item_pictures WHERE inventory_id = :item"),
                  QStringLiteral(
                      "INSERT INTO inv_item_pictures (inventory_id, comment, picture) VALUES (:item, 'Kapsel', :picture)"),
                  keys);
    return keys.value(QStringLiteral("item"));
}

// The first address supplies the item on 30 days' credit.
// The address keys.address a supplier of keys.item at keys.cost, delivering within the days.
void EnsureSupplier(DemoWriter& writer, const QVariantHash& keys, int leadDays)
{
    // The caller's hash is constant and may serve again for the next supplier, so the lead time
    // goes into a copy.
    QVariantHash row = keys;
    row.insert(QStringLiteral("lead"), leadDays);
    // A supplier has no number of its own: its id is the id of the address. Only the address is
    // used to find it, so credit term, currency and lead time matter just for a row that has to be
    // inserted.
    writer.Ensure(QStringLiteral("SELECT supplier_id FROM inv_suppliers WHERE supplier_id = :address"),
                  QStringLiteral("INSERT INTO inv_suppliers (supplier_id, credit_term_id, currency_id, lead_days) "
                                 "VALUES (:address, :credit, :currency, :lead)"),
                  row);
    // Comes after the supplier's own row, whose id it carries. One supplier and one item make one
    // row here; cost and quantity play no part in the lookup.
    writer.Ensure(QStringLiteral(
                      "SELECT supplier_item_id FROM inv_supplier_items WHERE supplier_id = :address AND inventory_id = :item"),
                  QStringLiteral("INSERT INTO inv_supplier_items (supplier_id, inventory_id, unit_cost, qty) "
                                 "VALUES (:address, :item, :cost, 100)"),
                  row);
}

// The next active addresses after the first supplier's supply the item too, each a little
// dearer and slower.
void AddFurtherSuppliers(DemoWriter& writer, QVariantHash keys)
{
    // An upper limit, not a promise: with two more active addresses on file, the loop adds two
    // suppliers and ends.
    constexpr int kFurtherSuppliers = 3;
    // The search starts just above the first supplier's address, so that one is not taken again.
    QVariant after = keys.value(QStringLiteral("address"));
    for (int i = 1; i <= kFurtherSuppliers; ++i) {
        // Takes the lowest active id above the previous one, which walks the addresses in
        // ascending order without a cursor. With active ids 3, 8 and 9 and the first supplier at
        // 3, the turns find 8, then 9, then nothing.
        const QVariant address = writer.Find(QStringLiteral("SELECT MIN(address_id) FROM addresses WHERE active = :active "
                                                            "AND address_id > :after"),
                                             {{QStringLiteral("active"), true}, {QStringLiteral("after"), after}});
        // MIN over no rows still gives one row, holding null, so running out of addresses shows up
        // as a null value and ends the walk.
        if (address.isNull())
            return;
        // The hash came in by value, so overwriting address and cost on each turn does not reach
        // the caller.
        keys.insert(QStringLiteral("address"), address);
        // In ten-thousandths, 5000 is 0.50: the three suppliers charge 105000, 110000 and 115000,
        // that is 10.50, 11.00 and 11.50 against the first one's 10.00.
        keys.insert(QStringLiteral("cost"), kDemoUnitCost + i * 5000);
        // Lead times of 7, 9 and 11 days, against 5 for the first supplier.
        EnsureSupplier(writer, keys, 5 + 2 * i);
        // Without this step forward the next turn would find the same address again.
        after = address;
    }
}

// After the central store: the unit's other departments, and more places in the central store.
void AddFurtherDepartmentsAndLocations(DemoWriter& writer, QVariantHash keys)
{
    // Departments are recognised by name alone; the code is stored with a new row but not
    // compared.
    const struct {
        const char* name;
        const char* code;
    } departments[] = {{"Akutrum", "AK"}, {"Laboratorium", "LAB"}, {"Vaccinationsrum", "VAC"}, {"Mottagning", "MOT"}};
    for (const auto& department : departments) {
        // A copy per department, because the location loop below still needs the central store
        // under "department" in the original hash.
        QVariantHash row = keys;
        row.insert(QStringLiteral("department"),
                   writer.Ensure(QStringLiteral("SELECT department_id FROM inv_departments WHERE name = :name"),
                                 QStringLiteral("INSERT INTO inv_departments (name, code, active) VALUES (:name, :code, TRUE)"),
                                 {{QStringLiteral("name"), QString::fromUtf8(department.name)},
                                  {QStringLiteral("code"), QString::fromLatin1(department.code)}}));
        // A department belongs to no unit by itself; this row ties it to one, so the department's
        // id has to be in place first.
        writer.Ensure(
            QStringLiteral("SELECT unit_id FROM inv_unit_departments WHERE unit_id = :unit AND department_id = :department"),
            QStringLiteral("INSERT INTO inv_unit_departments (unit_id, department_id) VALUES (:unit, :department)"), row);
    }
    // These places go to the department passed in by the caller, not to the departments just
    // added. Three of the names hold non-ASCII letters and need fromUtf8.
    for (const char* name : {"Hylla B", "Kylskåp 1", "Kylskåp 2", "Förråd källare"}) {
        // Each turn replaces the location, so the statement below binds the term ensured on the
        // same turn.
        keys.insert(QStringLiteral("location"),
                    EnsureListedTerm(writer, QString::fromUtf8(name), {}, InventoryAdminFacade::kLocationTermList));
        writer.Ensure(QStringLiteral("SELECT unit_id FROM inv_department_locations WHERE unit_id = :unit AND department_id = "
                                     ":department AND location_id = :location"),
                      QStringLiteral("INSERT INTO inv_department_locations (unit_id, department_id, location_id) "
                                     "VALUES (:unit, :department, :location)"),
                      keys);
    }
}

// The customer invoice's discount and other-cost lines.
void AddDemoFooters(DemoWriter& writer)
{
    // A line is either a share or a sum, with the other value left at zero: the discount is 5.0
    // percent, and the fee is 500000 ten-thousandths, or 50.00.
    const struct {
        const char* name;
        double percent;
        qint64 amount; // ten-thousandths
        int sortOrder;
    } footers[] = {{"Kundrabatt", 5.0, 0, 1}, {"Expeditionsavgift", 0.0, 50'0000, 2}};
    // The name is compared only among rows of type 'INV', so a line of the same name under another
    // type does not stand in for this one.
    for (const auto& footer : footers)
        writer.Ensure(QStringLiteral(
                          "SELECT inventory_footer_reg_id FROM inv_footers WHERE reg_type = 'INV' AND item_name = :name"),
                      QStringLiteral("INSERT INTO inv_footers (reg_type, item_name, procent, amount, sort_order) "
                                     "VALUES ('INV', :name, :percent, :amount, :sort)"),
                      {{QStringLiteral("name"), QString::fromUtf8(footer.name)},
                       {QStringLiteral("percent"), footer.percent},
                       {QStringLiteral("amount"), footer.amount},
                       {QStringLiteral("sort"), footer.sortOrder}});
}

// The unit's document numbers as a unit starts with them, and the coding systems of its
// customer invoices.
void AddDemoDocumentKinds(DemoWriter& writer, const QVariant& unit)
{
    // Kinds and descriptions come from the facade's own table of defaults, so a kind added there
    // gets a demo row here with no change to this loop.
    for (const auto& [moduleId, description] : InventoryAdminFacade::kDefaultDocumentNumbers) {
        // The same code serves as the lookup key, the stored type and the prefix of the first
        // number.
        const QString code = InventoryAdminFacade::InventoryDocKindCode(moduleId);
        // The number starts as the code followed by /000001, so a code of XY would give XY/000001.
        // Unit and code together identify the row, which gives each unit its own series.
        writer.Ensure(QStringLiteral(
                          "SELECT document_number_id FROM inv_document_numbers WHERE unit_id = :unit AND doc_type = :code"),
                      QStringLiteral("INSERT INTO inv_document_numbers (unit_id, doc_type, description, doc_no, running) "
                                     "VALUES (:unit, :code, :description, :number, TRUE)"),
                      {{QStringLiteral("unit"), unit},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("description"), QString::fromLatin1(description)},
                       {QStringLiteral("number"), code + QStringLiteral("/000001")}});
    }
    // One of the two names contains a non-ASCII letter, so both are read as UTF-8.
    for (const char* system : {"EAN", "Leverantörens artikelnummer"}) {
        const QString name = QString::fromUtf8(system);
        // The link stores the system twice, as the id of its term and as text. Ensuring the term
        // is part of building the bindings, so it happens before the link is looked up.
        writer.Ensure(QStringLiteral("SELECT inventory_code_sys_reg_id FROM inv_code_sys_links WHERE reg_type = 'INV' AND "
                                     "code_sys = :system"),
                      QStringLiteral(
                          "INSERT INTO inv_code_sys_links (code_sys, code_sys_text, reg_type) VALUES (:system, :name, 'INV')"),
                      {{QStringLiteral("system"), EnsureListedTerm(writer, name, {}, InventoryAdminFacade::kCodeSystemTermList)},
                       {QStringLiteral("name"), name}});
    }
}

// A retired brand, generic and unit for the registers' "Inactive" views, and an item of them
// deleted from the list, like the demo item in its other values.
void AddInactiveEntries(DemoWriter& writer)
{
    // Note the different meaning of "item" in this function: it holds the demo item's brand GUID,
    // by which the selects below find that item, and not an inventory id as elsewhere.
    const QVariantHash keys = {{QStringLiteral("brand"), QString::fromLatin1(kDemoInactiveBrand)},
                               {QStringLiteral("generic"), QString::fromLatin1(kDemoInactiveGeneric)},
                               {QStringLiteral("item"), QString::fromLatin1(kDemoBrand)}};
    writer.Ensure(QStringLiteral("SELECT brand_id FROM inv_brands WHERE brand_guid = :brand"),
                  QStringLiteral("INSERT INTO inv_brands (brand_guid, brand_name, active) VALUES (:brand, 'Febrilin', FALSE)"),
                  keys);
    // The item below carries this GUID, so the generic is put in place before it, as the brand is.
    writer.Ensure(QStringLiteral("SELECT generic_id FROM inv_generics WHERE generic_guid = :generic"),
                  QStringLiteral("INSERT INTO inv_generics (generic_guid, generic_name, active) "
                                 "VALUES (:generic, 'Acetylsalicylsyra', FALSE)"),
                  keys);
    // An insert fed by a select: the parent unit is the demo item's base unit, a tablet, so the
    // jar holds 100 tablets. When no item has that brand, the select yields no row and nothing is
    // inserted.
    writer.Ensure(QStringLiteral("SELECT uom_id FROM inv_uoms WHERE name = 'Burk 100'"),
                  QStringLiteral("INSERT INTO inv_uoms (name, description, short_description, parent_uom, qty, base_uom, active) "
                                 "SELECT 'Burk 100', 'Burk med 100 tabletter', 'burk', base_uom, 100, FALSE, FALSE "
                                 "FROM inv_items WHERE brand_guid = :item"),
                  keys);
    // Form, category, class, route, tracking and base unit are copied from the demo item, while
    // name, code, strength and status are literals. Status 'D' puts the item in the deleted list.
    // The two GUIDs are cast because a bare parameter in a select list has no column to take its
    // type from; 38 characters is a GUID with hyphens and braces.
    writer.Ensure(QStringLiteral("SELECT inventory_id FROM inv_items WHERE brand_guid = :brand"),
                  QStringLiteral(
                      "INSERT INTO inv_items (brand_name, status, inventory_code, generic_guid, brand_guid, form_id, "
                      "strength, category_id, medication_class_id, route_id, tracking_id, pregnancy_category, atc_code, "
                      "base_uom, sale_uom) SELECT 'Febrilin', 'D', 'FB-250', CAST(:generic AS VARCHAR(38)), "
                      "CAST(:brand AS VARCHAR(38)), form_id, '250 mg', "
                      "category_id, medication_class_id, route_id, tracking_id, 'C', 'N02BA01', base_uom, base_uom "
                      "FROM inv_items WHERE brand_guid = :item"),
                  keys);
}

// Makes the lowest-numbered active address the first supplier. The item and the currency must
// already exist, as their ids go straight into the supplier's rows.
void AddDemoSupplier(DemoWriter& writer, const QVariant& currency, const QVariant& item)
{
    const QVariant address = writer.Find(QStringLiteral("SELECT MIN(address_id) FROM addresses WHERE active = :active"),
                                         {{QStringLiteral("active"), true}});
    // MIN gives null when there is no active address. The demo data then has an item without a
    // supplier, and the second stage, which looks for one, adds nothing.
    if (address.isNull())
        return;
    // The names here are the contract with EnsureSupplier, which adds only the lead time;
    // AddFurtherSuppliers must be given the same ones, apart from the cost it works out itself.
    const QVariantHash keys = {{QStringLiteral("address"), address},
                               {QStringLiteral("currency"), currency},
                               {QStringLiteral("item"), item},
                               {QStringLiteral("credit"), EnsureListedTerm(writer, QString::fromLatin1(kDemoCreditTerm), {},
                                                                           InventoryAdminFacade::kCreditTermList)},
                               {QStringLiteral("cost"), kDemoUnitCost}};
    EnsureSupplier(writer, keys, 5);
}

} // namespace

// The first stage. The order follows the references: department, location and currency come before
// the unit's settings and links, the item before its stock, price and reorder rows. Values needed
// by several statements are gathered once in a hash, and the item's rows use an extended copy of
// it.
void AddInventoryDemoData(Database& database)
{
    DemoWriter writer(database);
    const QVariant unit = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    const QVariant user = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                      {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // Both are checked before the first insert, so a database without the expected unit or user is
    // left untouched rather than half filled.
    if (unit.isNull() || user.isNull())
        return;
    const QVariant department =
        writer.Ensure(QStringLiteral("SELECT department_id FROM inv_departments WHERE name = :name"),
                      QStringLiteral("INSERT INTO inv_departments (name, code, active) VALUES (:name, :code, TRUE)"),
                      {{QStringLiteral("name"), QString::fromUtf8(kDemoDepartment)},
                       {QStringLiteral("code"), QString::fromLatin1(kDemoDepartmentCode)}});
    const QVariant location = EnsureListedTerm(writer, QString::fromUtf8(kDemoLocation), {},
                                               InventoryAdminFacade::kLocationTermList);
    const QVariant currency = EnsureListedTerm(writer, QString::fromLatin1(kDemoCurrency), QString::fromLatin1(kDemoCurrencyName),
                                               InventoryAdminFacade::kCurrencyTermList);
    // Shared by the link rows below. The currency is left out, so the two statements that need it
    // build their own bindings.
    const QVariantHash keys = {{QStringLiteral("unit"), unit},
                               {QStringLiteral("department"), department},
                               {QStringLiteral("user"), user},
                               {QStringLiteral("location"), location}};
    // One settings row per unit: a unit that already has settings is matched on its id alone,
    // whatever its currency or default department.
    writer.Ensure(
        QStringLiteral("SELECT unit_id FROM inv_unit_settings WHERE unit_id = :unit"),
        QStringLiteral("INSERT INTO inv_unit_settings (unit_id, costing_method, grn_def_department_id, def_currency) "
                       "VALUES (:unit, 'F', :department, :currency)"),
        {{QStringLiteral("unit"), unit}, {QStringLiteral("department"), department}, {QStringLiteral("currency"), currency}});
    writer.Ensure(QStringLiteral(
                      "SELECT unit_id FROM inv_unit_departments WHERE unit_id = :unit AND department_id = :department"),
                  QStringLiteral("INSERT INTO inv_unit_departments (unit_id, department_id) VALUES (:unit, :department)"), keys);
    // The link names unit, department and user together, so the same user can be tied to other
    // departments or units by rows of their own.
    writer.Ensure(QStringLiteral("SELECT unit_id FROM inv_department_users WHERE unit_id = :unit AND department_id = :department "
                                 "AND user_id = :user"),
                  QStringLiteral(
                      "INSERT INTO inv_department_users (unit_id, department_id, user_id) VALUES (:unit, :department, :user)"),
                  keys);
    // A location is a term that many departments may share; this row places it in one department
    // of one unit.
    writer.Ensure(QStringLiteral(
                      "SELECT unit_id FROM inv_department_locations WHERE unit_id = :unit AND department_id = :department "
                      "AND location_id = :location"),
                  QStringLiteral("INSERT INTO inv_department_locations (unit_id, department_id, location_id) "
                                 "VALUES (:unit, :department, :location)"),
                  keys);
    // The currency alone is looked up, not the start date, so a rate from another day also counts
    // as present. The stored 115000 stands for 11.5.
    writer.Ensure(QStringLiteral("SELECT term_id FROM inv_currency_rates WHERE term_id = :currency"),
                  QStringLiteral("INSERT INTO inv_currency_rates (term_id, date_start, rate) VALUES (:currency, :start, :rate)"),
                  {{QStringLiteral("currency"), currency},
                   {QStringLiteral("start"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
                   {QStringLiteral("rate"), kDemoRate}});
    // The shared hash is constant, so the item, and later the price and its category, are added to
    // a copy.
    QVariantHash itemKeys = keys;
    itemKeys.insert(QStringLiteral("item"), AddDemoItem(writer));
    // The unit must keep the item before it gets a price or a reorder level; the save checks for
    // both look for exactly this row in inv_unit_items, and the demo data keeps to the same order.
    writer.Ensure(QStringLiteral("SELECT unit_item_id FROM inv_unit_items WHERE unit_id = :unit AND inventory_id = :item"),
                  QStringLiteral("INSERT INTO inv_unit_items (unit_id, inventory_id) VALUES (:unit, :item)"), itemKeys);
    // All four ids are compared, as one item may lie in several places of the same department.
    writer.Ensure(QStringLiteral("SELECT location_item_id FROM inv_location_items WHERE unit_id = :unit AND department_id = "
                                 ":department AND location_id = :location AND inventory_id = :item"),
                  QStringLiteral("INSERT INTO inv_location_items (unit_id, department_id, location_id, inventory_id) "
                                 "VALUES (:unit, :department, :location, :item)"),
                  itemKeys);
    // This is the price category, bound as :category below. The item's own category of the same
    // key lives in the separate hash inside AddDemoItem, so the two do not collide.
    itemKeys.insert(QStringLiteral("category"), EnsureListedTerm(writer, QString::fromUtf8(kDemoPriceCategory), {},
                                                                 InventoryAdminFacade::kPriceCategoryTermList));
    itemKeys.insert(QStringLiteral("price"), kDemoPrice);
    // Stored per unit, category and item, so the same item can have another price in another
    // category; 125000 here means 12.50.
    writer.Ensure(QStringLiteral(
                      "SELECT category_price_id FROM inv_category_prices WHERE unit_id = :unit AND term_id = :category "
                      "AND inventory_id = :item"),
                  QStringLiteral("INSERT INTO inv_category_prices (inventory_id, price, term_id, unit_id) "
                                 "VALUES (:item, :price, :category, :unit)"),
                  itemKeys);
    AddDemoSupplier(writer, currency, itemKeys.value(QStringLiteral("item")));
    // The levels keep their natural order: minimum 20, reorder at 40, average 100, maximum 200,
    // with single orders between 20 and 100.
    writer.Ensure(QStringLiteral(
                      "SELECT reorder_level_id FROM inv_reorder_levels WHERE unit_id = :unit AND department_id = :department "
                      "AND inventory_id = :item"),
                  QStringLiteral(
                      "INSERT INTO inv_reorder_levels (inventory_id, unit_id, department_id, reorder_qty, min_qty, max_qty, "
                      "average_qty, min_order_qty, max_order_qty) VALUES (:item, :unit, :department, 40, 20, 200, 100, 20, 100)"),
                  itemKeys);
}

// The second stage. It creates neither unit, central store nor first supplier but finds them, then
// adds departments, places, invoice lines, document numbers, retired entries and more suppliers
// around them.
void AddFurtherInventoryDemoData(Database& database)
{
    DemoWriter writer(database);
    // Stands before the other queries, which would otherwise run against inventory tables that may
    // not have been created.
    if (!writer.HasTable(QStringLiteral("inv_suppliers")))
        return;
    const QVariant unit = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    const QVariant department = writer.Find(QStringLiteral("SELECT department_id FROM inv_departments WHERE name = :name"),
                                            {{QStringLiteral("name"), QString::fromUtf8(kDemoDepartment)}});
    // A supplier's id is its address id, so the lowest one is also where the search for further
    // addresses begins.
    const QVariant supplier = writer.Find(QStringLiteral("SELECT MIN(supplier_id) FROM inv_suppliers"), {});
    // MIN yields null for an empty table, so a first stage that found no address ends up here,
    // before anything is written.
    if (unit.isNull() || department.isNull() || supplier.isNull())
        return;
    // The department passed along is the central store, which is therefore the one to receive the
    // extra locations.
    AddFurtherDepartmentsAndLocations(writer, {{QStringLiteral("unit"), unit}, {QStringLiteral("department"), department}});
    AddDemoFooters(writer);
    AddDemoDocumentKinds(writer, unit);
    // Relies on the first stage's item: the retired unit and item are selected from it.
    AddInactiveEntries(writer);
    const QVariantHash first = {{QStringLiteral("supplier"), supplier}};
    // The further suppliers take over item, credit term and currency from the first one. The
    // supplier's id is handed in as "address", the starting point of the walk; no cost is given,
    // since each turn sets its own.
    AddFurtherSuppliers(
        writer,
        {{QStringLiteral("address"), supplier},
         {QStringLiteral("item"), writer.Find(QStringLiteral("SELECT inventory_id FROM inv_supplier_items WHERE supplier_id = "
                                                             ":supplier"),
                                              first)},
         {QStringLiteral("credit"),
          writer.Find(QStringLiteral("SELECT credit_term_id FROM inv_suppliers WHERE supplier_id = :supplier"), first)},
         {QStringLiteral("currency"),
          writer.Find(QStringLiteral("SELECT currency_id FROM inv_suppliers WHERE supplier_id = :supplier"), first)}});
}

} // namespace qor
