#pragma once

#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "LookupFacadeTest.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace qor::test {

// A member of one unit (m_unit; m_otherUnit has no members) calling GetPatient through the
// client proxy, on every backend.
class PatientSearchTest : public LookupFacadeTest {
protected:
    void SetUp() override;

    // A patient stored as the server stores one, with its name key.
    int AddPerson(const QString& name, const QString& codeNumber = {}, const QDate& birthDate = {});
    // A row of the patient's code-number history.
    void AddHistoryCodeNumber(int patientId, const QString& codeNumber);

    int m_unit = 0;
    int m_otherUnit = 0;
    QString m_ticket;
};

// The PatientID of every row, in order.
QList<int> PatientIds(DataSet& rows);

} // namespace qor::test
