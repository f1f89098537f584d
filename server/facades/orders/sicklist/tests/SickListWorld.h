#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "SickListFacade.h"

namespace qor::test {

// The sick-leave facade with the address register on a fresh database.
class SickListServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby writes "Primary care", Söderby only reads it; neither may read "School health". Anna
// works at Norrby (whose unit address has an EID), Bo at Söderby; Märta is the patient.
class SickListWorld : public CasebookWorld<SickListServer> {
protected:
    SickListWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    void Exec(const QString& statement);
    // An address of the register that takes the message type.
    int AddAddress(const QString& name, const QVariant& eid, bool active, const QString& messageType);

    // A certificate of Märta in "Primary care" saved by Anna, as the editor fills it: the text
    // given, Type "I", CertificateVersion "2007_1", DiagnosisCode "F43.2A1234", 50 % from the
    // 1st to the 14th of December 2026; the fields named in `more` set as well.
    int SaveCertificate(const QString& xml, const QVariantHash& more = {});

    int m_marta = 0;
};

} // namespace qor::test
