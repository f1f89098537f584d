#pragma once

#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"

#include <functional>

namespace qor::test {

// An embedded facade server with Norrby's plain user anna, its administrator dora and the
// system administrator eva, for the console's facades.
class AdminFacadeTest : public EmbeddedFacadeTest {
protected:
    using FacadeCall = std::function<void(const FacadeSession&)>;

    void SetUp() override;

    FacadeSession Admin() const { return {kEmbeddedServerName, m_eva}; }
    FacadeSession UnitAdmin() const { return {kEmbeddedServerName, m_dora}; }
    FacadeSession PlainUser() const { return {kEmbeddedServerName, m_anna}; }
    // Expects every call to be refused with 197 for anna and for dora.
    void ExpectRefusedToAllButSystemAdmins(const QList<FacadeCall>& calls) const;

private:
    QString m_anna;
    QString m_dora;
    QString m_eva;
};

} // namespace qor::test
