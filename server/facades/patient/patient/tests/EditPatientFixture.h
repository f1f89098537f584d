#pragma once

#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "LookupFacadeTest.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace qor::test {

// A clinician calling EditPatient through the client proxy, on every backend, with the report
// area's code tables beside the lookup facades' schema.
class EditPatientTest : public LookupFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void SetUp() override;

    // The new patient row as the patient card fills it, not sent yet.
    std::unique_ptr<DataSet> NewPatient(const QString& name, const QString& codeNumber, const QString& codeNumberType);
    // Stores such a row and returns the patient's id.
    int SavedPatient(const QString& name, const QString& codeNumber, const QString& codeNumberType);
    // The patient's editable row, read now.
    std::unique_ptr<DataSet> PatientRow(int patientId);
    // The code numbers of the patient's history, in the order the server gives them.
    QStringList CodeNumberHistory(int patientId);
    // A term (by name) in one of the patient card's term lists, at the next position.
    int AddListTerm(int listId, const QString& name);

    int m_unit = 0;
    int m_user = 0;
    QString m_ticket;

private:
    int m_listPosition = 0;
};

// Posts the values into the current record.
void Change(DataSet& rows, const QList<std::pair<QString, QVariant>>& values);
// Appends a record with the values.
void AppendRow(DataSet& rows, const QList<std::pair<QString, QVariant>>& values);
// The text of one field of every row, in order.
QStringList TextsOf(DataSet& rows, const QString& field);

} // namespace qor::test
