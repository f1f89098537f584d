/*
 * Fills a database with demo report items, print definitions and unit codes. AddReportDemoData
 * walks the module folders, reads each manifest, and adds its items before its definitions; the
 * unit codes come last, from a small table in the code. All inserts share one DemoWriter, whose
 * count is the result. Each is paired with a select on what identifies the row, and a manifest
 * that cannot be read adds nothing instead of stopping the run.
 */
#include "ReportDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantHash>

namespace qor {

namespace {

// Every folder under the resource root holds one module's printouts: items.json names its report
// items with their pipelines and its definitions with the layout file each prints with, a file of
// its own folder or, as "Folder/file", one another module's printouts share.
const auto kDemoRoot = QStringLiteral(":/reportdemo");

// A missing file and malformed JSON both end as an empty object. Its "items" and "definitions"
// then read as empty arrays, so the module is passed over without an error.
QJsonObject ReadManifest(const QString& folder)
{
    QFile file(folder + QStringLiteral("/items.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// For the folder :/reportdemo/A, the name "x" is read from :/reportdemo/A/x, while "B/x" is read
// from :/reportdemo/B/x. A file that cannot be opened gives empty bytes, and the definition is
// still added with them.
QByteArray ReadLayout(const QString& folder, const QString& name)
{
    QFile file((name.contains(QLatin1Char('/')) ? kDemoRoot : folder) + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AddItems(DemoWriter& rows, const QJsonArray& items)
{
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        // A pipeline left out of the manifest reads as false, so an item needs to name just the
        // ones it uses.
        rows.Ensure(QStringLiteral("SELECT ReportName FROM report_items WHERE ReportName = :name"),
                    QStringLiteral("INSERT INTO report_items (ReportName, PatientPipe, CareliablePipe, UserPipe, UnitPipe) "
                                   "VALUES (:name, :patient, :careliable, :user, :unit)"),
                    {{QStringLiteral("name"), item.value(QStringLiteral("name")).toString()},
                     {QStringLiteral("patient"), item.value(QStringLiteral("patient")).toBool()},
                     {QStringLiteral("careliable"), item.value(QStringLiteral("careliable")).toBool()},
                     {QStringLiteral("user"), item.value(QStringLiteral("user")).toBool()},
                     {QStringLiteral("unit"), item.value(QStringLiteral("unit")).toBool()}});
    }
}

void AddDefinitions(DemoWriter& rows, const QString& folder, const QJsonArray& definitions)
{
    for (const QJsonValue& value : definitions) {
        const QJsonObject definition = value.toObject();
        // The report item must be in place already, since ReportName refers to report_items. A
        // definition is recognised by item and name alone, so a changed layout file does not reach
        // a row that exists.
        rows.Ensure(QStringLiteral("SELECT ReportDefId FROM report_definitions WHERE ReportName = :item AND Name = :name"),
                    QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) "
                                   "VALUES (:item, :name, :active, :modified, :template)"),
                    {{QStringLiteral("item"), definition.value(QStringLiteral("item")).toString()},
                     {QStringLiteral("name"), definition.value(QStringLiteral("name")).toString()},
                     {QStringLiteral("active"), definition.value(QStringLiteral("active")).toBool()},
                     {QStringLiteral("modified"), Now()},
                     {QStringLiteral("template"), ReadLayout(folder, definition.value(QStringLiteral("layout")).toString())}});
    }
}

struct DemoUnitCode {
    const char* unit;
    const char* code;
};

const auto kProviderNumberTerm = QStringLiteral("Provider number");
const DemoUnitCode kUnitCodes[] = {{"Vårdcentralen Norrby", "SE-4711-01"}, {"Lægehuset Østerby", "DK-0815"}};

void AddUnitCodes(DemoWriter& rows)
{
    const QVariant termId = rows.EnsureTerm(kProviderNumberTerm, QStringLiteral("Code of the unit"));
    // Lists the term under the scope 'unit', the same text the unit code calls in
    // ReportFacadeOperations.cpp filter by; a different spelling would hide the term from them.
    rows.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = 'unit' AND term_id = :term"),
                QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES ('unit', :term)"),
                {{QStringLiteral("term"), termId}});
    for (const DemoUnitCode& code : kUnitCodes) {
        const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                          {{QStringLiteral("name"), QString::fromUtf8(code.unit)}});
        // A demo unit that is not in this database is skipped, and the next one still gets its
        // code.
        if (unitId.isNull())
            continue;
        // The select covers the table's whole primary key (scope, owner, term), so a unit that has
        // another code for this term keeps it.
        rows.Ensure(QStringLiteral("SELECT code FROM report_code_values WHERE scope = 'unit' AND owner_id = :unit "
                                   "AND term_id = :term"),
                    QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) "
                                   "VALUES ('unit', :unit, :term, :code)"),
                    {{QStringLiteral("unit"), unitId},
                     {QStringLiteral("term"), termId},
                     {QStringLiteral("code"), QString::fromLatin1(code.code)}});
    }
}

} // namespace

int AddReportDemoData(Database& database)
{
    DemoWriter rows(database);
    // Sorting by name makes the modules go in by the same order on each run.
    for (const QString& module : QDir(kDemoRoot).entryList(QDir::Dirs, QDir::Name)) {
        const QString folder = kDemoRoot + QLatin1Char('/') + module;
        const QJsonObject manifest = ReadManifest(folder);
        AddItems(rows, manifest.value(QStringLiteral("items")).toArray());
        AddDefinitions(rows, folder, manifest.value(QStringLiteral("definitions")).toArray());
    }
    AddUnitCodes(rows);
    return rows.Added();
}

} // namespace qor
