#pragma once

#include "EmbeddedFacadeFixture.h"

namespace qor::test {

// The time series server on the demo installation: "anna" at Norrby and Märta Öberg's primary
// care casebook, whose notes hold blood pressure 142/88 and body weight 64 (42 days ago) and
// blood pressure 136/84 (7 days ago), and whose lab result holds B-Hemoglobin 138, B-HbA1c 58
// (pathological) and P-Glukos 7.9; the demo templates "Vital signs" and "Blood values" take them.
class TimeSerieDemoTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    // The time series and frame set facades.
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    int IdOf(const char* select);

    int m_demoRowsAdded = 0;
    int m_annaId = 0;
    int m_unitId = 0;
    QString m_annaTicket;
    int m_primaryCare = 0;
    int m_patientId = 0;
    int m_vitalSigns = 0;
};

} // namespace qor::test
