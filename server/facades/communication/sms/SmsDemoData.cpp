#include "SmsDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

namespace qor {

namespace {

struct DemoSms {
    const char* guid;
    int daysAgo;
    const char* phoneNumber;
    const char* text;
    const char* patientCodeNumber; // nullptr: about no patient
    int receiverType;
    const char* description;
    const char* comment;
    bool sent;
};

const DemoSms kDemoSms[] = {
    {"{6F1C2A10-3B7E-4C55-9E21-0A1B2C3D4E01}", 3, "070-555 01 23",
     "Regarding: 20150901-4419 Lindqvist, Björn. Björn's vaccination is booked for Monday at 09:30.", "201509014419", 1,
     "Mother, Lindqvist, Anna-Karin", "Mother asked for a reminder.", true},
    {"{6F1C2A10-3B7E-4C55-9E21-0A1B2C3D4E02}", 1, "040-123 45 10", "The referral for Björn Lindqvist was sent today.",
     "201509014419", 2, "Karin Lund", "", true},
    {"{6F1C2A10-3B7E-4C55-9E21-0A1B2C3D4E03}", 0, "070-555 99 00", "Your prescription is ready at the pharmacy.", nullptr, 3,
     "Pharmacy customer", "Draft: check the number first.", false},
};

} // namespace

int AddSmsDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QStringLiteral("Vårdcentralen Norrby")}});
    if (unitId.isNull())
        return 0;
    for (const DemoSms& demo : kDemoSms) {
        QVariant patientId;
        if (demo.patientCodeNumber)
            patientId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                  {{QStringLiteral("code"), QString::fromLatin1(demo.patientCodeNumber)}});
        rows.Ensure(QStringLiteral("SELECT sms_id FROM sms_records WHERE guid = :guid"),
                    QStringLiteral("INSERT INTO sms_records (guid, created, phone_number, sms, patient_id, receiver_type, "
                                   "description, comment, unit_id, include_patient_info, sent) VALUES (:guid, :created, "
                                   ":phone, :sms, :patient, :type, :description, :comment, :unit, :info, :sent)"),
                    {{QStringLiteral("guid"), QString::fromLatin1(demo.guid)},
                     {QStringLiteral("created"), Now().addDays(-demo.daysAgo)},
                     {QStringLiteral("phone"), QString::fromUtf8(demo.phoneNumber)},
                     {QStringLiteral("sms"), QString::fromUtf8(demo.text)},
                     {QStringLiteral("patient"), patientId},
                     {QStringLiteral("type"), demo.receiverType},
                     {QStringLiteral("description"), QString::fromUtf8(demo.description)},
                     {QStringLiteral("comment"), QString::fromUtf8(demo.comment)},
                     {QStringLiteral("unit"), unitId},
                     {QStringLiteral("info"), demo.receiverType == 1},
                     {QStringLiteral("sent"), demo.sent}});
    }
    return rows.Added();
}

} // namespace qor
