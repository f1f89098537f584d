#pragma once

#include "ManualClock.h"
#include "PrescriptionFixture.h"

namespace qor::test {

// The casebook on 15 June 2026, the party allowed to edit and add.
class PrescriptionOverviewCasebookTest : public PrescriptionCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionCasebookTest::SetUp();
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
    }

    const QDate m_today{2026, 6, 15};
    ManualClock m_clock{QDateTime(m_today, QTime(11, 0))};
};

} // namespace qor::test
