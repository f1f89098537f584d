#pragma once

#include "CasebookModuleTest.h"
#include "GrowthServer.h"
#include "Growth_Data.h"

#include <QDateTime>
#include <QLocale>

namespace qor::test {

// The day at the hour, ten in the morning unless told.
inline QDateTime At(int year, int month, int day, int hour = 10)
{
    return {QDate(year, month, day), QTime(hour, 0)};
}

// The growth module on the growth server's casebook of Björn (a boy born 2015-09-01), in a comma
// locale so that every decimal separator shows.
class GrowthCasebookTest : public CasebookModuleTest<GrowthWorld, TZVGrowthData> {
protected:
    // The growth world has the terms, patients and casebooks' modules already.
    QList<Migration> Migrations() const override { return GrowthWorld::Migrations(); }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        CasebookModuleTest::SetUp();
        if (IsSkipped())
            return;
        SetPatient(QStringLiteral("M"), QDateTime(kBirthDate, QTime(0, 0)));
        m_frameData.user.SetID(m_annaUserId);
    }
    void TearDown() override
    {
        CasebookModuleTest::TearDown();
        QLocale::setDefault(m_savedLocale);
    }

    void SetPatient(const QString& sex, const QDateTime& birthDate)
    {
        m_party.Patient().SetSex(sex);
        m_party.Patient().SetBirthDate(birthDate);
    }

    // A measurement of the patient, saved in Anna's session; values by field, null when left out.
    struct Growth {
        QDateTime dataDate;
        QList<std::pair<QString, QVariant>> values = {};
    };
    int AddGrowth(const Growth& growth);

private:
    QLocale m_savedLocale;
};

} // namespace qor::test
