#pragma once

#include "CardTestSupport.h"
#include "ChildControls.h"
#include "FrameDataServerFixture.h"
#include "ModalDialogs.h"
#include "PatientAttributesXML.h"
#include "Patientattributes2_Data.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ZVBusDispatcher.h"
#include "frmPatSetContainer_EditModal.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("null date"));
}
QT_END_NAMESPACE

namespace qor {
class DataSet;
class TAttrib_Patient;
} // namespace qor

namespace qor::test {

// A valid Swedish personal identity number (twelve digits) of a person born on the day, a new
// one on every call.
QString NewCodeNumber(const QDate& birthDate, bool male);

// A session of anna on the demo server with the patient attributes module in "My work" and in
// the active casebook (whose party it takes), a bus of its own, scripted message dialogs and the
// Swedish locale (short dates "yyyy-MM-dd"). The patient card is the modal editor of the
// patient-attribute container.
class PatientCardTest : public FrameDataServerTest {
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

    // Opens the card for the patient (0 registers a new one) on the document, as the active window.
    TfrmPatSetContainer_EditModal& OpenCard(int patientId, const PatientAttributes::TXMLPatientAttributes& document);
    TfrmPatSetContainer_EditModal& OpenCard(int patientId);
    // Opens the card for a new patient with the least personal data typed: the family name
    // "Qvist" and the birth date 1948-03-12.
    TfrmPatSetContainer_EditModal& OpenCardForNewPatient();
    // The module notifications (1039) of the patient attributes module delivered since the
    // recorder was last drained.
    QStringList ModuleNotifications();
    TAttrib_Patient& Page() const;
    // A control of the card; fails the test when it is missing.
    template <typename T>
    T& Control(const char* name) const
    {
        if (!card)
            throw Exception(QStringLiteral("No patient card is open"));
        return *test::Control<T>(*card, name);
    }
    // Focuses the edit and types text: all but the last character are set, the last one is typed.
    void Type(const char* editName, const QString& text);
    // Presses the card's OK; whether the card stored the patient and closed.
    bool PressOk();

    TZVBusDispatcher bus;
    BusRecorder recorder{bus};
    PatientCardModules modules{m_frameData, bus};
    TZVPatientattributes2Data module{nullptr, bus};
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmPatSetContainer_EditModal> card;

private:
    QLocale m_locale;
};

} // namespace qor::test
