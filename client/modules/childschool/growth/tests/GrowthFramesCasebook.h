#pragma once

#include "Clock.h"
#include "GrowthCasebookTest.h"
#include "GrowthFacade.h"
#include "QtPrinters.h"

#include <QVariant>

namespace qor::test {

// The growth casebook with a child of the age a test asks for and its rows by age.
class GrowthFramesCasebook : public GrowthCasebookTest {
protected:
    // The party's patient of that age and sex today.
    void OpenChild(int years, int months, const QString& sex)
    {
        m_birthDate = Today().addYears(-years).addMonths(-months);
        SetPatient(sex, QDateTime(m_birthDate, QTime(0, 0)));
    }

    struct Row {
        QDate date;
        QVariant height;
        QVariant weight;
        QString comment = {};
    };
    // A growth row of the patient at 10:15 on the date; its DataRowID.
    int AddRow(const Row& row)
    {
        using namespace GrowthFacade::Fields;
        return AddGrowth(
            {QDateTime(row.date, QTime(10, 15)), {{kHeight, row.height}, {kWeight, row.weight}, {kComment, row.comment}}});
    }
    // The date at that age of the child in months.
    QDate AtMonths(int months) const { return m_birthDate.addMonths(months); }

    QDate m_birthDate;
};

} // namespace qor::test
