/*
 * Seeds an economy world's database with the receivers of billing messages and runs a loopback
 * HTTP service that records each post. Add has to come first, because it stores the database
 * pointer that AddReceiver and StartService use. Once the service runs, its handler works directly
 * on posted and status, so a test sets status before a post and reads posted after it.
 */
#pragma once

#include "EDkClientFacade.h"
#include "EDkMessageSending.h"
#include "LoopbackHttpServer.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

#include <QStringList>
#include <memory>

namespace qor::test {

// The receivers of the Danish billing messages in an economy world's database: Norrby gets an
// EID, the region (taking collective bills) becomes Region's address, the municipality takes
// invoices and has the contact Karen Holm, the insurer takes invoices without an EID.
// StartService puts our stand-in of the billing service on loopback; it keeps what was posted
// and answers with status.
struct EDkBillingReceivers {
    void Add(Database& database, int norrby, int regionAgreement)
    {
        m_database = &database;
        SqlQuery(database, QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '5790000000011')"))
            .Bind(QStringLiteral("unit"), norrby)
            .Exec();
        region = AddReceiver("Region Nord", "5790000000042", EDkClientFacade::kCollectiveBillMessageType);
        municipality = AddReceiver("Kommune", "5790000000028", EDkClientFacade::kInvoiceMessageType);
        insurer = AddReceiver("Forsikring", "", EDkClientFacade::kInvoiceMessageType);
        karen = SqlQuery(database, QStringLiteral("INSERT INTO address_persons (address_id, name) VALUES (:address, "
                                                  "'Karen Holm') RETURNING person_id"))
                    .Bind(QStringLiteral("address"), municipality)
                    .ExecScalar()
                    .toInt();
        SqlQuery(database, QStringLiteral("UPDATE edk_agreements SET addressid = :address WHERE agreementid = :agreement"))
            .Bind(QStringLiteral("address"), region)
            .Bind(QStringLiteral("agreement"), regionAgreement)
            .Exec();
    }

    // Writes the address and its one message type, and returns the generated address_id. eid must
    // not be null, since its first character is read; an empty one is bound as an invalid
    // QVariant, so that the insurer has no EID rather than an empty one.
    int AddReceiver(const char* name, const char* eid, QLatin1StringView msgType)
    {
        const int address = SqlQuery(*m_database, QStringLiteral("INSERT INTO addresses (name, eid) VALUES (:name, :eid) "
                                                                 "RETURNING address_id"))
                                .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                                .Bind(QStringLiteral("eid"), *eid ? QVariant(QString::fromLatin1(eid)) : QVariant())
                                .ExecScalar()
                                .toInt();
        SqlQuery(*m_database, QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES "
                                             "(:address, :type)"))
            .Bind(QStringLiteral("address"), address)
            .Bind(QStringLiteral("type"), QString(msgType))
            .Exec();
        return address;
    }

    void StartService()
    {
        m_service = std::make_unique<LoopbackHttpServer>();
        // The handler captures this, so the struct must stay at its address while the service
        // lives. status is read anew for each request and can change between posts.
        m_service->Http().Post("/billing/messages", [this](const httplib::Request& request, httplib::Response& response) {
            posted << QString::fromStdString(request.body);
            response.status = status;
        });
        m_service->Start();
        // The setting ends at /billing while the route is /billing/messages, so a post is recorded
        // only if the sender appends /messages.
        SetServerSetting(*m_database, QString(kEDkBillingServiceUrlSetting), m_service->Url(QStringLiteral("/billing")));
        SetServerSetting(*m_database, QString(kEDkBillingServicePlainHttpSetting), QStringLiteral("True"));
    }

    int region = 0;
    int municipality = 0;
    int insurer = 0;
    int karen = 0;
    QStringList posted;
    int status = 200;

private:
    Database* m_database = nullptr;
    // Declared last and so destroyed first, while the posted and status its handler uses still
    // exist.
    std::unique_ptr<LoopbackHttpServer> m_service;
};

} // namespace qor::test
