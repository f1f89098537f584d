/*
 * Fills the database with two demo catalogues and links them to one radiology address. A static
 * table describes the catalogues, and one pass over it writes the laboratory, then each catalogue,
 * its link and its items, so that an id is known before a row refers to it. Rows are looked up
 * before they are inserted, and the items rely on their folder being written earlier in the same
 * pass. Without an address that takes radiology orders nothing is written.
 */
#include "RadiologyDemoData.h"

#include "DemoWriter.h"

namespace qor {

namespace {

// A price of 650 crowns in the table below is thus stored as 6500000; the factor is 64-bit so that
// the product does not overflow an int.
constexpr qint64 kPriceUnit = 10000; // currency is stored in ten-thousandths

// One row of a catalogue, folder or examination. Folders fill the examination fields too, with
// neutral values such as an empty code and the price 0.
struct DemoItem {
    const char* name;
    const char* folder; // the name of the folder it lies in, nullptr at the top
    bool isFolder;
    const char* code;
    // 0 is written as a null price, so an examination that costs nothing cannot be told from one
    // without a price.
    int price; // whole crowns, 0 for none
    // One of N, L, R and B, the letters the CHECK on the column admits; another letter makes the
    // insert fail.
    const char* location;
    bool requiredLocation;
    bool requiredCreatinin;
    bool requiredLengthWeight;
    // In days: "DT buk med kontrast" has 60 and its description asks for a creatinine at most 60
    // days old. Rows that require no creatinine carry 30, the column's own default.
    int maxCreatininAge;
    const char* description;
    const char* infoUrl;
};

struct DemoCatalogue {
    const char* name;
    bool readOnlyItems;
    const char* description;
    QList<DemoItem> items; // a folder before the items in it
};

const QList<DemoCatalogue>& DemoCatalogues()
{
    // Built at the first call and kept, so the reference stays valid. Item names must be unique
    // within a catalogue, because the writer looks an item up by catalogue and name without regard
    // to its folder.
    static const QList<DemoCatalogue> catalogues = {
        {"Konventionell röntgen och DT",
         true,
         "Skelett, lungor och datortomografi.",
         {
             {"Skelett", nullptr, true, "", 0, "N", false, false, false, 30, "", ""},
             {"Knä", "Skelett", false, "NGC", 650, "N", true, false, false, 30,
              "Knäled i två projektioner.\nStående bild vid misstänkt artros.", ""},
             {"Höft", "Skelett", false, "NEC", 650, "N", true, false, false, 30, "Höftled och bäcken.", ""},
             {"Handled", "Skelett", false, "NDC", 550, "N", true, false, false, 30, "", ""},
             {"Datortomografi", nullptr, true, "", 0, "N", false, false, false, 30, "", ""},
             {"DT buk med kontrast", "Datortomografi", false, "CTB10", 2400, "N", false, true, true, 60,
              "Intravenöst kontrastmedel.\nKreatinin högst 60 dagar gammalt.\nFastande 4 timmar.\n"
              "Vikt behövs för kontrastdosen.",
              "<a href=\"https://rontgen.sjukhus.example/dt-buk\">Förberedelser DT buk</a>"},
             {"DT hjärna", "Datortomografi", false, "CTH00", 1800, "N", false, false, false, 30, "Utan kontrast.", ""},
             {"Lungröntgen", nullptr, false, "GAC", 450, "N", false, false, false, 30, "Frontal och sidobild.",
              "https://rontgen.sjukhus.example/lungor"},
         }},
        {"Ultraljud",
         false,
         "Ultraljudsundersökningar.",
         {
             {"Ultraljud buk", nullptr, false, "UB10", 900, "N", false, false, false, 30, "Fastande 6 timmar.", ""},
             {"Ultraljud tyreoidea", nullptr, false, "UT20", 800, "N", false, false, false, 30, "", ""},
             {"Ultraljud bröst", nullptr, false, "UM30", 850, "B", true, false, false, 30, "", ""},
         }},
    };
    return catalogues;
}

QVariant Text(const char* text)
{
    // The literals hold letters such as å and ö, so they are decoded as UTF-8 before they are
    // bound.
    return QString::fromUtf8(text);
}

} // namespace

int AddRadiologyDemoData(Database& database)
{
    DemoWriter rows(database);
    // Sorting by id makes the choice repeatable when several addresses take radiology orders: the
    // lowest id becomes the demo laboratory.
    const QVariant addressId = rows.Find(QStringLiteral(
                                             "SELECT a.address_id FROM addresses a JOIN address_message_types m ON "
                                             "m.address_id = a.address_id WHERE m.msg_type = :type ORDER BY a.address_id"),
                                         {{QStringLiteral("type"), QStringLiteral("QorRadiologyOrder")}});
    if (addressId.isNull())
        return 0;
    // The laboratory row comes before the links, whose address_id refers to it.
    rows.Ensure(QStringLiteral("SELECT address_id FROM radiology_labs WHERE address_id = :address"),
                QStringLiteral("INSERT INTO radiology_labs (address_id, active) VALUES (:address, TRUE)"),
                {{QStringLiteral("address"), addressId}});
    for (const DemoCatalogue& catalogue : DemoCatalogues()) {
        // The name alone identifies a catalogue here. The id is needed both when the row is new
        // and when it was there before, as the link and the items below are written with it.
        const QVariant catId = rows.Ensure(QStringLiteral("SELECT cat_id FROM radiology_catalogues WHERE name = :name"),
                                           QStringLiteral(
                                               "INSERT INTO radiology_catalogues (name, active, read_only_items, description) "
                                               "VALUES (:name, TRUE, :readOnly, :description)"),
                                           {{QStringLiteral("name"), Text(catalogue.name)},
                                            {QStringLiteral("readOnly"), catalogue.readOnlyItems},
                                            {QStringLiteral("description"), Text(catalogue.description)}});
        rows.Ensure(QStringLiteral("SELECT cat_id FROM radiology_lab_catalogues WHERE address_id = :address AND cat_id = :cat"),
                    QStringLiteral("INSERT INTO radiology_lab_catalogues (address_id, cat_id) VALUES (:address, :cat)"),
                    {{QStringLiteral("address"), addressId}, {QStringLiteral("cat"), catId}});
        for (const DemoItem& item : catalogue.items) {
            // The folder is found by its name within this catalogue, among folders only. "Knä"
            // names "Skelett", which the loop has written two steps of the list at most before;
            // were the folder listed after it, the lookup would find no row to point to. An item
            // with no folder gets a null parent and lies at the top.
            const QVariant parentId = item.folder
                                          ? rows.Find(QStringLiteral("SELECT item_id FROM radiology_catalogue_items "
                                                                     "WHERE cat_id = :cat AND name = :name AND folder = :yes"),
                                                      {{QStringLiteral("cat"), catId},
                                                       {QStringLiteral("name"), Text(item.folder)},
                                                       {QStringLiteral("yes"), true}})
                                          : QVariant();
            // The price is widened to 64 bits before it is multiplied: 2400 crowns become
            // 24000000, while the 0 of a folder becomes null.
            rows.Ensure(QStringLiteral("SELECT item_id FROM radiology_catalogue_items WHERE cat_id = :cat AND name = :name"),
                        QStringLiteral("INSERT INTO radiology_catalogue_items (cat_id, parent_item_id, folder, name, "
                                       "code, price, info_url, location, description, required_location, "
                                       "required_creatinin, required_length_weight, max_creatinin_age) VALUES (:cat, "
                                       ":parent, :folder, :name, :code, :price, :info, :location, :description, "
                                       ":reqLocation, :reqCreatinin, :reqMeasure, :maxAge)"),
                        {{QStringLiteral("cat"), catId},
                         {QStringLiteral("parent"), parentId},
                         {QStringLiteral("folder"), item.isFolder},
                         {QStringLiteral("name"), Text(item.name)},
                         {QStringLiteral("code"), Text(item.code)},
                         {QStringLiteral("price"), item.price > 0 ? QVariant(qint64(item.price) * kPriceUnit) : QVariant()},
                         {QStringLiteral("info"), Text(item.infoUrl)},
                         {QStringLiteral("location"), Text(item.location)},
                         {QStringLiteral("description"), Text(item.description)},
                         {QStringLiteral("reqLocation"), item.requiredLocation},
                         {QStringLiteral("reqCreatinin"), item.requiredCreatinin},
                         {QStringLiteral("reqMeasure"), item.requiredLengthWeight},
                         {QStringLiteral("maxAge"), item.maxCreatininAge}});
        }
    }
    return rows.Added();
}

} // namespace qor
