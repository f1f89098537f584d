#pragma once

#include "CardTestSupport.h"
#include "FrameDataServerFixture.h"
#include "ScriptedDialogs.h"
#include "ZVBusDispatcher.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("null date"));
}
QT_END_NAMESPACE

namespace qor {
class DataSet;
} // namespace qor

namespace qor::test {

// A valid Swedish personal identity number (twelve digits) of a person born on the day, a new
// one on every call.
QString NewCodeNumber(const QDate& birthDate, bool male);

// A session of anna on the demo server with a "My work" and a casebook container, a bus of its
// own, scripted message dialogs and the Swedish locale (short dates "yyyy-MM-dd"); patients are
// stored and read through the edit-patient facade.
class PatientRecordsTest : public FrameDataServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores a new patient through the edit-patient facade; fill sets the new row's fields.
    int StorePatient(const std::function<void(DataSet& row)>& fill) const;
    // A patient of the type "C"; more sets further fields.
    int StorePatient(const QString& codeNumber, const QString& name, const QDate& birthDate,
                     const std::function<void(DataSet& row)>& more = {}) const;
    // The stored patient row, on its record.
    std::unique_ptr<DataSet> StoredPatient(int patientId) const;
    // Saves the stored patient with the fields change sets.
    void ChangePatient(int patientId, const std::function<void(DataSet& row)>& change) const;
    // The id of the entry of a term list.
    static int TermID(DataSet& terms, const QString& name);

    TZVBusDispatcher bus;
    BusRecorder recorder{bus};
    PatientCardModules modules{m_frameData, bus};
    ScriptedDialogs dialogs;

private:
    QLocale m_locale;
};

} // namespace qor::test
