/*
 * Fills the ATC register from a fixed table, row by row through a DemoWriter that looks a code up
 * before inserting it and keeps count of what it added. The table lists the groups above each
 * substance too, so reading level by level leads from C over C07, C07A and C07AB to C07AB02.
 */
#include "AtcCodeDemoData.h"

#include "DemoWriter.h"

namespace qor {

namespace {

struct DemoAtc {
    const char* code;
    const char* description;
};

// The code lengths 1, 3, 4, 5 and 7 are the levels 1 to 5. AtcCodeFacadeTest names these codes
// level by level and expects 20 in all, so a change here needs one there.
const DemoAtc kDemoAtcCodes[] = {
    {"C", "Cardiovascular system"},
    {"C07", "Beta blocking agents"},
    {"C07A", "Beta blocking agents"},
    {"C07AB", "Beta blocking agents, selective"},
    {"C07AB02", "Metoprolol"},
    {"C07AB05", "Betaxolol"},
    {"J", "Antiinfectives for systemic use"},
    {"J01", "Antibacterials for systemic use"},
    {"J01C", "Beta-lactam antibacterials, penicillins"},
    {"J01CE", "Beta-lactamase sensitive penicillins"},
    {"J01CE02", "Phenoxymethylpenicillin"},
    {"N", "Nervous system"},
    {"N02", "Analgesics"},
    {"N02B", "Other analgesics and antipyretics"},
    {"N02BE", "Anilides"},
    {"N02BE01", "Paracetamol"},
    {"N05", "Psycholeptics"},
    {"N05C", "Hypnotics and sedatives"},
    {"N05CF", "Benzodiazepine related drugs"},
    {"N05CF01", "Zopiclone"},
};

} // namespace

int AddAtcCodeDemoData(Database& database)
{
    DemoWriter rows(database);
    for (const DemoAtc& demo : kDemoAtcCodes)
        rows.Ensure(QStringLiteral("SELECT atc_code FROM atc_codes WHERE atc_code = :code"),
                    QStringLiteral("INSERT INTO atc_codes (atc_code, description) VALUES (:code, :description)"),
                    {{QStringLiteral("code"), QString::fromLatin1(demo.code)},
                     {QStringLiteral("description"), QString::fromLatin1(demo.description)}});
    return rows.Added();
}

} // namespace qor
