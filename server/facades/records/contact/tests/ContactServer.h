#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>

namespace qor::test {

// The contact co-class, data rows and own operations, with the terms, on a fresh database.
class ContactServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby writes in "Primary care" and reads "School health"; Söderby only reads "Primary care".
// The casebook types offer the contact types the test adds.
class ContactWorld : public CasebookWorld<ContactServer> {
protected:
    ContactWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A term the casebook type offers as a contact type; its id.
    int AddContactType(int journalTypeId, const QString& name, bool favorite = false, const QString& description = {});

    struct Contact {
        int termId;
        QString name;
        QDateTime dataDate;
        QString comment = {};
    };
    // Saves a new contact of the patient in "Primary care" in the session; its row as saved.
    std::unique_ptr<DataSet> AddContact(const FacadeSession& session, const Contact& contact);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
