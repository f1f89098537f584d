/*
 * Fills a demo database with insurance offices and two signed certificates. AddSickListDemoData()
 * ensures the offices first, then looks up the demo casebook and writes the certificates if there
 * is a casebook and the certificate table is still empty. AddCertificate() goes through the
 * degrees once and puts the same days into the row's fields and into the document's placeholders,
 * so that the two agree.
 */
#include "SickListDemoData.h"

#include "Clock.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "PrescriptionRows.h"
#include "SickLists.h"
#include "SqlQuery.h"

#include <iterator>
#include <optional>

namespace qor {

namespace {

using namespace SickListFacade;
using namespace SickListFacade::Fields;
using PrescriptionRows::DemoCasebook;
using PrescriptionRows::FieldIndex;
using PrescriptionRows::FindDemoCasebook;
using PrescriptionRows::SignedDemoVersion;

struct DemoOffice {
    const char* name;
    const char* city;
    const char* eid; // null: the office takes no electronic messages
};

const DemoOffice kOffices[] = {
    {"Försäkringskassan Solna", "Solna", "7350000000503"},
    {"Försäkringskassan Sundbyberg", "Sundbyberg", "7350000000510"},
    {"Försäkringskassan kundcenter", "Östersund", nullptr},
};

// One certificate: its age in days, the days of each degree (0 for a degree not used) and its
// document, with %1, %2 ... standing for the degrees' first and last days in document order.
struct DemoCertificate {
    // Counted back from the current day, so the certificates keep their age whenever the demo is
    // set up.
    int daysAgo;
    const char* type;
    const char* certificateVersion;
    // Lengths in days of the 25 and the 100 degree. Another degree needs a field here and an entry
    // in the loop of AddCertificate().
    int quarterDays;
    int fullDays;
    const char* diagnosisCode;
    const char* diagnosis;
    const char* comment;
    // The placeholders must be numbered without gaps for the degrees in use, and the next number
    // is the day of issue: %3 after one degree, %5 after two. A percent sign followed by a digit
    // in the text itself would be taken for a placeholder.
    const char* document;
};

// The first entry has 14 days at 100 alone, so it uses %1 to %3. The second has 21 days at 25 and
// then 7 at 100, so it uses %1 to %5, with %5 standing in two places.
const DemoCertificate kCertificates[] = {
    {300, "I", "2005_1", 0, 14, "J11", "Influensa med luftvägssymtom", "Telefonkontakt efter en vecka.",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<sicklist><sml>0</sml><diagnos nr="J11"><text>Influensa med luftvägssymtom</text></diagnos>)"
     R"(<anamnes>Hög feber och hosta sedan fyra dagar.</anamnes><status><text>Feber 39,2. Lungor: rena andningsljud.</text>)"
     R"(<uppgifterbaseras><personligkontakt>%3</personligkontakt><telefonkontakt/><journaluppgifter/><annat/></uppgifterbaseras>)"
     R"(</status><begransning>Orkar inte stå upp längre stunder.</begransning><foreskrift>)"
     R"(<foljaordination checked="1"><text>Vila, febernedsättande</text></foljaordination>)"
     R"(<polikliniskkontakt checked="0"/><undvikabelastning checked="0"/><besokaarbetsplats checked="0"/>)"
     R"(<atgardsjukvard checked="0"/><atgardannan checked="0"/><ovrigt checked="0"/></foreskrift><rehab>2</rehab>)"
     R"(<medbed><arbetsstatus>1</arbetsstatus><text>Busschaufför</text><formaga>)"
     R"(<nedsatt100 datefrom="%1" datetom="%2"><nedsatt1001>0</nedsatt1001></nedsatt100></formaga></medbed>)"
     R"(<prognos>1</prognos><resor>2</resor><kontakt>2</kontakt><avstamning>0</avstamning><ovrigt/>)"
     R"(<companyhealthcare>0</companyhealthcare></sicklist>)"},
    {6, "F", "2007_1", 21, 7, "F43.2", "Anpassningsstörning", "Förlängning, uppföljning om tre veckor.",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion><sml>0</sml><diagnos nr="F43.2">)"
     R"(<text>Anpassningsstörning</text></diagnos><anamnes>Sömnsvårigheter och oro efter omorganisation på arbetet.</anamnes>)"
     R"(<status><text>Nedstämd, gråtfärdig. Ingen suicidrisk.</text><uppgifterbaseras><personligkontakt>%5</personligkontakt>)"
     R"(<telefonkontakt/><journaluppgifter>%5</journaluppgifter><annat/></uppgifterbaseras></status>)"
     R"(<begransning>Klarar inte stress eller längre koncentration.</begransning><foreskrift>)"
     R"(<foljaordination checked="1"><text>Samtalsterapi</text></foljaordination><polikliniskkontakt checked="1"/>)"
     R"(<undvikabelastning checked="0"/><besokaarbetsplats checked="0"/><atgardsjukvard checked="1">)"
     R"(<text>Väntar på KBT</text></atgardsjukvard><atgardannan checked="0"/><ovrigt checked="0"/></foreskrift>)"
     R"(<rehab>1</rehab><companyhealthcare>1</companyhealthcare><medbed><arbetsstatus>1</arbetsstatus>)"
     R"(<text>Handläggare, kommunal förvaltning</text><formaga><nedsatt25 datefrom="%1" datetom="%2"/>)"
     R"(<nedsatt100 datefrom="%3" datetom="%4"/></formaga></medbed>)"
     R"(<workcapacity>Gradvis återgång enligt plan med arbetsgivaren.</workcapacity><prognos>2</prognos><resor>0</resor>)"
     R"(<kontakt>1</kontakt><ovrigt>Patienten önskar kontakt med företagshälsovården.</ovrigt></sicklist_2007>)"},
};

QString DayText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// An office is looked up by its name alone, so a changed city or eid in the table above does not
// reach an address that is already stored.
void AddOffices(DemoWriter& rows)
{
    for (const DemoOffice& office : kOffices) {
        // An office without an eid gets a null, not an empty string, so that readers can tell the
        // two kinds apart with a null check.
        const QVariant eid = office.eid ? QVariant(Utf8(office.eid)) : QVariant();
        const QVariant id = rows.Ensure(QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
                                        QStringLiteral("INSERT INTO addresses (name, city, country, eid, active) "
                                                       "VALUES (:name, :city, 'SE', :eid, TRUE)"),
                                        {{QStringLiteral("name"), Utf8(office.name)},
                                         {QStringLiteral("city"), Utf8(office.city)},
                                         {QStringLiteral("eid"), eid}});
        // The link to the message type is looked up separately from the address, so an address
        // that was there before also gets it if it is missing.
        rows.Ensure(QStringLiteral("SELECT address_id FROM address_message_types WHERE address_id = :address "
                                   "AND msg_type = :type"),
                    QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:address, :type)"),
                    {{QStringLiteral("address"), id}, {QStringLiteral("type"), QString(kSickLeaveMessageType)}});
    }
}

// The certificate as its owner saved and signed it on the day of issue; its degrees follow each
// other from that day.
void AddCertificate(Database& database, const DemoCasebook& casebook, const DemoCertificate& certificate)
{
    const DataRowTable table(SickListModule());
    const QDate issued = Now().date().addDays(-certificate.daysAgo);
    // Written directly as version 1, signed at 10:00 on the day of issue, without the facade's
    // save and sign calls.
    DataRowValues row = SignedDemoVersion(table, casebook, table.AddRow(database), 1,
                                          WallClockMs(QDateTime(issued, QTime(10, 0))));
    // The row's values are addressed by position, so each field name is first turned into its
    // index in the table's definitions.
    const auto set = [&](const QString& field, const QVariant& value) { row[FieldIndex(table.FieldDefs(), field)] = value; };
    QString document = Utf8(certificate.document);
    QDate from = issued;
    // The degrees must come in the order of the document's placeholders, since each one fills the
    // next pair. Issued on 1 June with 21 and 7 days, degree 25 runs from 1 to 21 June and fills
    // %1 and %2; degree 100 runs from 22 to 28 June and fills %3 and %4.
    for (const auto& [degree, days] : {std::pair{25, certificate.quarterDays}, std::pair{100, certificate.fullDays}}) {
        // A degree not used sets no dates, takes no placeholders and leaves the start day where it
        // was.
        if (days == 0)
            continue;
        // The last day is part of the period, so 14 days from 1 June end on 14 June.
        const QDate to = from.addDays(days - 1);
        set(StartDateField(degree), WallClockMs(QDateTime(from, QTime())));
        set(EndDateField(degree), WallClockMs(QDateTime(to, QTime())));
        // QString::arg replaces the lowest numbers still left in the text, which is why the same
        // call serves each degree. What remains after the loop is the day of issue.
        document = document.arg(DayText(from), DayText(to));
        // The next degree starts on the day after, so the periods neither overlap nor leave a gap.
        from = to.addDays(1);
    }
    set(kXMLData, document.arg(DayText(issued)));
    set(kType, Utf8(certificate.type));
    set(kCertificateVersion, Utf8(certificate.certificateVersion));
    set(kDiagnosis, Utf8(certificate.diagnosis));
    set(kDiagnosisCode, Utf8(certificate.diagnosisCode));
    set(kComment, Utf8(certificate.comment));
    table.InsertVersion(database, row);
}

} // namespace

int AddSickListDemoData(Database& database)
{
    DemoWriter rows(database);
    AddOffices(rows);
    const std::optional<DemoCasebook> casebook = FindDemoCasebook(rows);
    // The count covers the whole table, so a certificate of any patient keeps the demo ones out.
    // The offices are already in place by then, and their count is still returned.
    if (!casebook || SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM sicklist_rows")).ExecScalar().toInt() > 0)
        return rows.Added();
    for (const DemoCertificate& certificate : kCertificates)
        AddCertificate(database, *casebook, certificate);
    // The certificates go into the table without the DemoWriter, so its count lacks them and they
    // are added here.
    return rows.Added() + int(std::size(kCertificates));
}

} // namespace qor
