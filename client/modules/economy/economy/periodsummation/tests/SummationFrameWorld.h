#pragma once

#include "EconomyFrameWorld.h"
#include "ManualClock.h"
#include "ScriptedDialogs.h"

namespace qor::test {

// The clinic's summation types "Daily" (of the module) and "Per desk" (of one cash register) and
// three closed sessions: desk 1 on the 5th and 7th, desk 2 on the 6th; now is the 20th.
class SummationFrameWorld : public EconomyFrameWorld {
protected:
    void SetUp() override
    {
        EconomyFrameWorld::SetUp();
        if (IsSkipped())
            return;
        m_daily = AddSummationType(m_clinic, QStringLiteral("Daily"), 0);
        m_perDesk = AddSummationType(m_clinic, QStringLiteral("Per desk"), 1);
        m_first = AddCashSession(m_desk1, At(5), At(5, 17));
        m_second = AddCashSession(m_desk2, At(6), At(6, 17));
        m_third = AddCashSession(m_desk1, At(7), At(7, 17));
    }

    static QString Id(int id) { return QString::number(id); }

    ManualClock m_clock{At(20, 14)};
    ScriptedDialogs m_dialogs;
    int m_daily = 0;
    int m_perDesk = 0;
    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
};

} // namespace qor::test
