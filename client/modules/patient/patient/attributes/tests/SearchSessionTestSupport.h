#pragma once

#include "FrameDataServerFixture.h"
#include "LoopbackHttpServer.h"
#include "ManualTimers.h"
#include "ModalDialogs.h"
#include "PatientCardDialogs.h"
#include "ZVFramesetContainer.h"

#include <QApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qor {
class TfrmPreViewRich;
}

namespace qor::test {

// A patient the suite stores in the demo database: code numbers of the type "C" (Swedish,
// normalised to twelve digits).
struct SeededPatient {
    int id = 0;
    QString codeNumber;
    QString name;
    QDate birthDate;
};

// The suite's own patients.
struct SearchPatients {
    SeededPatient anna;   // the only one with her ID
    SeededPatient bertil; // born 1961-06-15
    SeededPatient carl;
    SeededPatient doris; // formerly identified by kDorisFormerCodeNumber
    SeededPatient erik;  // double registered
};

// Valid code numbers nobody has now.
inline const QString kDorisFormerCodeNumber = QStringLiteral("193303035673");
inline const QString kBertilsBirthDayCodeNumber = QStringLiteral("196106152462"); // born 1961-06-15
inline const QString kNobodysCodeNumber = QStringLiteral("194404046783");         // born 1944-04-04
// The family name the suite's patients share.
inline const QString kSearchFamilyName = QStringLiteral("Qvarnström");

// Stands in for the patient card: registering stores a patient with the document's code number
// and name unless told to cancel. Installed while it lives.
class ScriptedPatientCard final : public PatientCardDialogs {
public:
    using Store = std::function<int(const QString& codeNumber, const QString& name)>;

    explicit ScriptedPatientCard(Store store);
    ~ScriptedPatientCard() override;
    ScriptedPatientCard(const ScriptedPatientCard&) = delete;
    ScriptedPatientCard& operator=(const ScriptedPatientCard&) = delete;

    std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document) override;
    std::optional<int> UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document, int patientId) override;

    // The documents the editor was opened with, as XML.
    QStringList registered;
    bool cancels = false;

private:
    Store m_store;
    PatientCardDialogs* m_previous;
};

// An outside person register on loopback that answers every person with one document.
class LoopbackPersonRegister {
public:
    explicit LoopbackPersonRegister(QByteArray document);

    QString BaseUrl() const;

private:
    test::LoopbackHttpServer m_server;
};

// A session of anna on the embedded demo server holding the suite's patients, with a settings
// tree, stepped timers and "My work" as the only container unless a test opens casebooks.
class SearchSessionTest : public FrameDataServerTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static const SearchPatients& Patients();
    // Stores a patient of the type "C" with its current code number in the history; its id.
    static int StorePatient(const QString& codeNumber, const QString& name, const QDate& birthDate,
                            bool doubleRegistered = false);

    // The server asks the register from now on; an empty URL leaves it without one.
    static void UsePersonRegister(const QString& baseUrl);

    // "My work", then one casebook container per call; modified ones hold a changed frame.
    void OpenCasebook(int patientId, int journalTypeId, bool modified = false);

    // Shows the widget as the active window, so that it takes the focus.
    static void ShowActive(QWidget& window);

    ManualTimers m_timers;

private:
    std::unique_ptr<TZVFramesetContainer> NewContainer(ContainerType kind, int patientId, int journalTypeId);

    ModuleRegistry m_registry;
    std::vector<std::unique_ptr<TZVFramesetContainer>> m_containers;
};

// Press, release, double click and release at that point; item views answer QTest's double
// click (press and double click only) with no doubleClicked signal.
void DoubleClick(QWidget& viewport, const QPoint& at);

// The text of a column of the preview's header; "" while the header has no such column.
QString HeadText(const TfrmPreViewRich& preview, int column);

} // namespace qor::test
