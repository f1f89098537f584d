#pragma once

#include "CasebookModuleTest.h"
#include "ManualClock.h"
#include "NutritionServer.h"
#include "Nutrition_Data.h"
#include "TestPatients.h"

#include <QDate>

namespace qor::test {

// The nutrition server with the world's patient as a child born on kBirthDate.
class NutritionClientWorld : public NutritionWorld {
protected:
    static inline const QDate kBirthDate{2015, 9, 1};

    void SetUp() override
    {
        NutritionWorld::SetUp();
        if (IsSkipped())
            return;
        AddTestPatient(Db(), {.id = kPatient,
                              .name = QStringLiteral("Lindqvist, Björn"),
                              .birthDate = kBirthDate,
                              .sex = QStringLiteral("M"),
                              .created = kBirthDate.startOfDay()});
    }
};

// The nutrition module on the child's "Primary care" casebook at Norrby; today is 2016-06-15.
class NutritionCasebookTest : public CasebookModuleTest<NutritionClientWorld, TZVNutritionData> {
protected:
    void SetUp() override
    {
        InstallClock(&m_clock);
        CasebookModuleTest::SetUp();
    }
    void TearDown() override
    {
        CasebookModuleTest::TearDown();
        InstallClock(nullptr);
    }

    // A stored period of the child in the casebook; its DataRowID.
    int AddPeriod(const TestNutritionPeriod& period, int journalTypeId = 0)
    {
        return NutritionWorld::AddPeriod(Anna(), kPatient, journalTypeId ? journalTypeId : m_primary, period);
    }

    static inline const QDate kToday{2016, 6, 15};
    ManualClock m_clock{QDateTime(kToday, QTime(9, 0))};
};

} // namespace qor::test
