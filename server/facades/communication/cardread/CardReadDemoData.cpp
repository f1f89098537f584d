#include "CardReadDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

namespace qor {

namespace {

struct DemoCardRead {
    const char* codeNumber;
    const char* lastName;
    const char* name;
    const char* address;
    const char* zipCode;
    int minutesAgo;
    bool matched;
    bool handled;
    bool booked;
    bool arrived;
};

const DemoCardRead kDemoReads[] = {
    {"0503721961", "Kjærgaard", "Søren", "Østergade 7", "8000", 95, true, false, false, false},
    {"201509014419", "Lindqvist", "Björn", "Ängsvägen 12", "172 31", 80, true, true, false, false},
    {"0503721961", "Kjærgaard", "Søren", "Østergade 7", "8000", 60, true, false, true, false},
    {"201509014419", "Lindqvist", "Björn", "Ängsvägen 12", "172 31", 40, true, false, true, true},
    {"1102851234", "Holm", "Ida", "Strandvejen 4", "2100", 15, false, false, false, false},
};

QString Escaped(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

QString CardDocument(const DemoCardRead& read, const QDateTime& created)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CardReaderDk><CodeNumber>%1</CodeNumber>"
                          "<Name>%2</Name><LastName>%3</LastName><Address>%4</Address><CityCodePatient>101"
                          "</CityCodePatient><ZipCode>%5</ZipCode><StateCode>84</StateCode><CardType>1</CardType>"
                          "<CountryCode>DK</CountryCode><CardRegistered>%6</CardRegistered></CardReaderDk>")
        .arg(Escaped(read.codeNumber), Escaped(read.name), Escaped(read.lastName), Escaped(read.address), Escaped(read.zipCode),
             created.toString(Qt::ISODate));
}

// The demo units whose reception reads health cards, each with the user who handled its handled read.
struct DemoReadingUnit {
    const char* unit;
    const char* handler;
};

const DemoReadingUnit kReadingUnits[] = {
    {"Vårdcentralen Norrby", "anna"},
    {"Lægehuset Østerby", "mads"},
};

void AddUnitReads(DemoWriter& rows, const DemoReadingUnit& reading, const QDateTime& now)
{
    const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(reading.unit)}});
    const QVariant handlerId = rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u "
                                                        "ON u.user_id = d.user_id WHERE u.login_name = :login"),
                                         {{QStringLiteral("login"), QString::fromLatin1(reading.handler)}});
    if (unitId.isNull())
        return;
    for (const DemoCardRead& read : kDemoReads) {
        const QDateTime created = now.addSecs(-60 * read.minutesAgo);
        const QVariant patientId = read.matched
                                       ? rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                                   {{QStringLiteral("code"), QString::fromLatin1(read.codeNumber)}})
                                       : QVariant();
        const QString unmatchedName = read.matched
                                          ? QString()
                                          : QString::fromLatin1(read.codeNumber) + u' ' + QString::fromUtf8(read.lastName) +
                                                QStringLiteral(", ") + QString::fromUtf8(read.name);
        rows.Ensure(QStringLiteral("SELECT cr_id FROM card_reads WHERE unit_id = :unit AND xml_data LIKE :card "
                                   "AND booked = :booked AND arrived = :arrived"),
                    QStringLiteral("INSERT INTO card_reads (created, unit_id, patient_id, patient_name, xml_data, handled_by, "
                                   "booked, arrived) VALUES (:created, :unit, :patient, :name, :xml, :handler, :booked, "
                                   ":arrived)"),
                    {{QStringLiteral("unit"), unitId},
                     {QStringLiteral("card"),
                      QStringLiteral("%<CodeNumber>%1</CodeNumber>%").arg(QString::fromLatin1(read.codeNumber))},
                     {QStringLiteral("created"), created},
                     {QStringLiteral("patient"), patientId},
                     {QStringLiteral("name"), unmatchedName},
                     {QStringLiteral("xml"), CardDocument(read, created)},
                     {QStringLiteral("handler"), read.handled ? handlerId : QVariant()},
                     {QStringLiteral("booked"), read.booked},
                     {QStringLiteral("arrived"), read.arrived}});
    }
}

} // namespace

int AddCardReadDemoData(Database& database)
{
    DemoWriter rows(database);
    const QDateTime now = Now();
    for (const DemoReadingUnit& reading : kReadingUnits)
        AddUnitReads(rows, reading, now);
    return rows.Added();
}

} // namespace qor
