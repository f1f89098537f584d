/*
 * Extends the economy test world with rows for receivers and with an HTTP endpoint that records
 * posts. SetUp fills the database after the base has done its part and keeps the generated ids in
 * members for the tests. AddReceiver does the repeated inserts. StartBillingService is not part of
 * SetUp: a test that posts calls it itself, then reads m_posted and steers the answer through
 * m_serviceStatus.
 */
#pragma once

#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "DataRowMsgOut.h"
#include "EDkClientFacade.h"
#include "EDkClientWorld.h"
#include "EDkMessageSending.h"
#include "LoopbackHttpServer.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

#include <QStringList>

namespace qor::test {

// The economy world with the outbox and the address register: Norrby has an EID, Region's address
// is the region (taking collective bills), the municipality takes invoices and has the contact
// Karen Holm, the insurer takes invoices without an EID. StartBillingService puts our stand-in of
// the billing service on loopback; it keeps what was posted.
class EDkSendingWorld : public EDkClientWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return EDkClientWorld::Migrations() + OutboxMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EDkClientWorld::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        // The base goes first, since the statements below use its database and the ids m_norrby
        // and m_region.
        EDkClientWorld::SetUp();
        // A skip in the base returns from the base's SetUp only, so it is asked for again here;
        // without this the inserts would run in a world that was not set up.
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '5790000000011')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        m_regionAddress = AddReceiver("Region Nord", "5790000000042", EDkClientFacade::kCollectiveBillMessageType);
        m_municipality = AddReceiver("Kommune", "5790000000028", EDkClientFacade::kInvoiceMessageType);
        // The empty EID is stored as no value, see AddReceiver.
        m_insurerAddress = AddReceiver("Forsikring", "", EDkClientFacade::kInvoiceMessageType);
        m_karen = SqlQuery(Db(), QStringLiteral("INSERT INTO address_persons (address_id, name) VALUES (:address, "
                                                "'Karen Holm') RETURNING person_id"))
                      .Bind(QStringLiteral("address"), m_municipality)
                      .ExecScalar()
                      .toInt();
        // The agreement exists already and is only pointed at its address. This must follow
        // AddReceiver, as m_regionAddress is 0 until then.
        SqlQuery(Db(), QStringLiteral("UPDATE edk_agreements SET addressid = :address WHERE agreementid = :agreement"))
            .Bind(QStringLiteral("address"), m_regionAddress)
            .Bind(QStringLiteral("agreement"), m_region)
            .Exec();
    }

    // Adds an address with one message type and returns its id. Pass "" for no EID, not a null
    // pointer: the first character is read to decide.
    int AddReceiver(const char* name, const char* eid, QLatin1StringView msgType)
    {
        // RETURNING hands back the new id with the insert itself, so no second query is needed.
        // For "" the first character is the terminator, and a QVariant without a value is bound
        // instead of an empty string.
        const int address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES (:name, :eid) "
                                                          "RETURNING address_id"))
                                .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                                .Bind(QStringLiteral("eid"), *eid ? QVariant(QString::fromLatin1(eid)) : QVariant())
                                .ExecScalar()
                                .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:address, :type)"))
            .Bind(QStringLiteral("address"), address)
            .Bind(QStringLiteral("type"), QString(msgType))
            .Exec();
        return address;
    }

    void StartBillingService()
    {
        m_service = std::make_unique<LoopbackHttpServer>();
        // Runs when a request arrives, not here, so a changed m_serviceStatus applies from the
        // next request on. The body is kept before the status is set: with status 500 the post
        // still appears in m_posted.
        m_service->Http().Post("/billing/messages", [this](const httplib::Request& request, httplib::Response& response) {
            m_posted << QString::fromStdString(request.body);
            response.status = m_serviceStatus;
        });
        m_service->Start();
        // The setting ends at "/billing" while the route is "/billing/messages", so the sender has
        // to append "/messages" to reach the handler.
        SetServerSetting(Db(), QString(kEDkBillingServiceUrlSetting), m_service->Url(QStringLiteral("/billing")));
        SetServerSetting(Db(), QString(kEDkBillingServicePlainHttpSetting), QStringLiteral("True"));
    }

    // The ids stay 0 when SetUp is skipped.
    int m_regionAddress = 0;
    int m_municipality = 0;
    int m_insurerAddress = 0;
    int m_karen = 0;
    // Null until StartBillingService is called.
    std::unique_ptr<LoopbackHttpServer> m_service;
    // One request body per post, in order of arrival.
    QStringList m_posted;
    int m_serviceStatus = 200;
};

} // namespace qor::test
