#pragma once

#include "EmbeddedFacadeFixture.h"

namespace qor::test {

// A template store with the users anna and bo (no admin level) and admin (unit administrator),
// each with a session at one unit, for the tests of the server and of the client's templates.
class PrescTemplatesServerTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    int m_unitId = 0;
    int m_annaId = 0;
    int m_boId = 0;
    int m_adminId = 0;
    QString m_anna;
    QString m_bo;
    QString m_admin;
};

} // namespace qor::test
