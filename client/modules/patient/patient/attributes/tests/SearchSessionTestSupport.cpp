#include "SearchSessionTestSupport.h"

#include "Clock.h"
#include "Database.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PersonRegister.h"
#include "PreViewRich.h"
#include "ServerSettings.h"
#include "TestDataModule.h"
#include "TestPatients.h"
#include "ZVFrame.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QMouseEvent>
#include <httplib.h>

#include <optional>

namespace qor::test {

namespace {

// Empty until SetUpTestSuite fills it. It is static because suite setup has no fixture object to
// store the patients in; a later suite's setup replaces the contents, ids included.
std::optional<SearchPatients>& Seeded()
{
    static std::optional<SearchPatients> patients;
    return patients;
}

// Takes everything after the first colon of the server name as the database path and keeps later
// colons: "demo:C:/t/a.db" gives "sqlite:C:/t/a.db".
QString DatabaseUrl(const QString& serverName)
{
    return QStringLiteral("sqlite:") + serverName.section(u':', 1);
}

} // namespace

LoopbackPersonRegister::LoopbackPersonRegister(QByteArray document)
{
    // The handler keeps its own copy of the document, since it answers requests long after the
    // constructor's argument is gone. The route is in place before the server starts.
    m_server.Http().Post("/register/persons",
                         [body = document.toStdString()](const httplib::Request&, httplib::Response& response) {
                             response.status = 200;
                             response.set_content(body, "application/xml");
                         });
    m_server.Start();
}

// Ends in "/register", so a client has to post to "persons" below it to reach the handler.
QString LoopbackPersonRegister::BaseUrl() const
{
    return m_server.Url(QStringLiteral("/register"));
}

// Installing returns the card that was active before, and the destructor puts that one back.
// Nested cards must therefore be destroyed in reverse order of construction.
ScriptedPatientCard::ScriptedPatientCard(Store store) : m_store(std::move(store)), m_previous(InstallPatientCardDialogs(this)) {}

ScriptedPatientCard::~ScriptedPatientCard()
{
    InstallPatientCardDialogs(m_previous);
}

std::optional<int> ScriptedPatientCard::RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document)
{
    // Recorded before the cancel check, so a test can also inspect the document of a cancelled
    // registration.
    registered.append(document.Xml());
    if (cancels)
        return std::nullopt;
    const PatientAttributes::TXMLPatient patient = document.Patient();
    return m_store(patient.ChildText(QStringLiteral("CodeNumber")), patient.ChildText(QStringLiteral("Name")));
}

// Fails the test without stopping it; the caller sees the same empty result as after a cancel.
std::optional<int> ScriptedPatientCard::UpdatePatient(const PatientAttributes::TXMLPatientAttributes&, int)
{
    ADD_FAILURE() << "the search page never updates a patient";
    return std::nullopt;
}

void SearchSessionTest::SetUpTestSuite()
{
    FrameDataServerTest::SetUpTestSuite();
    SearchPatients& patients = Seeded().emplace();
    struct Entry {
        SeededPatient* patient;
        const char* codeNumber;
        const char* givenName;
        QDate birthDate;
        bool doubleRegistered;
    };
    // The entries point into the shared patients, so the loop below fills those in place, with the
    // id the database hands out.
    const Entry entries[] = {
        {&patients.anna, "195001011237", "Anna", {1950, 1, 1}, false},
        {&patients.bertil, "196106152348", "Bertil", {1961, 6, 15}, false},
        {&patients.carl, "198202204569", "Carl", {1982, 2, 20}, false},
        {&patients.doris, "197010103450", "Doris", {1970, 10, 10}, false},
        {&patients.erik, "195505057892", "Erik", {1955, 5, 5}, true},
    };
    for (const Entry& entry : entries) {
        SeededPatient& patient = *entry.patient;
        patient.codeNumber = QString::fromLatin1(entry.codeNumber);
        patient.name = kSearchFamilyName + QStringLiteral(", ") + QString::fromLatin1(entry.givenName);
        patient.birthDate = entry.birthDate;
        patient.id = StorePatient(patient.codeNumber, patient.name, patient.birthDate, entry.doubleRegistered);
    }
    Database database(DatabaseUrl(ServerName()));
    // Dated five years back, while StorePatient dates the current number now, which makes this the
    // older entry in her history.
    AddTestCodeNumber(database, patients.doris.id, kDorisFormerCodeNumber, Now().addYears(-5));
}

void SearchSessionTest::SetUp()
{
    FrameDataServerTest::SetUp();
    StartSessionAs(QStringLiteral("anna"));
    m_frameData.SetSettings(std::make_unique<TRegItem>());
    m_frameData.SetOnGetContainers([this] {
        // Built anew on each call. The pointers are borrowed; m_containers keeps the ownership.
        QList<IFramesetContainer*> containers;
        for (const auto& container : m_containers)
            containers.append(container.get());
        return containers;
    });
    // A casebook module whose edit frame a test marks as changed.
    m_registry.Add(
        ModuleClass{QStringLiteral("EditingModule"), TModuleID::miLab, kContextCasebook, [](QObject* owner) -> TZVdaModule* {
                        auto* module = new TTestDataModule(owner, TModuleID::miLab, kContextCasebook);
                        // The frame that OpenCasebook brings up with its mcEdit command in order
                        // to mark it modified.
                        module->Frames().AddFrame<TZVFrame>(TModuleCommand::mcEdit);
                        return module;
                    }});
}

void SearchSessionTest::TearDown()
{
    // The setting lives in the database that the whole suite shares, so it would otherwise reach
    // the next test.
    UsePersonRegister(QString());
    // The callback captures this fixture, so it is removed before the containers go.
    m_frameData.SetOnGetContainers(nullptr);
    m_containers.clear();
    QCoreApplication::sendPostedEvents();
    // Outside a running event loop, the plain call above leaves deleteLater() requests pending;
    // they have to be asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Valid only after SetUpTestSuite has run, as the optional is dereferenced unchecked.
const SearchPatients& SearchSessionTest::Patients()
{
    return *Seeded();
}

int SearchSessionTest::StorePatient(const QString& codeNumber, const QString& name, const QDate& birthDate, bool doubleRegistered)
{
    Database database(DatabaseUrl(ServerName()));
    const int id = AddTestPatient(database, {.name = name,
                                             .codeNumber = codeNumber,
                                             .codeNumberType = QStringLiteral("C"),
                                             .birthDate = birthDate,
                                             .sex = QStringLiteral("F"),
                                             .doubleRegistered = doubleRegistered,
                                             .created = Now()});
    AddTestCodeNumber(database, id, codeNumber, Now());
    return id;
}

void SearchSessionTest::UsePersonRegister(const QString& baseUrl)
{
    Database database(DatabaseUrl(ServerName()));
    SetServerSetting(database, QString(kPersonRegisterUrlSetting), baseUrl);
    // The loopback register speaks plain http.
    SetServerSetting(database, QString(kPersonRegisterPlainHttpSetting), QStringLiteral("True"));
}

// The first call also creates the user container, which therefore comes first in the list: two
// calls give three containers.
void SearchSessionTest::OpenCasebook(int patientId, int journalTypeId, bool modified)
{
    if (m_containers.empty())
        m_containers.push_back(NewContainer(ContainerType::ctUser, 0, 0));
    auto container = NewContainer(ContainerType::ctCasebook, patientId, journalTypeId);
    if (modified) {
        container->ExecuteCommand(QStringLiteral("miLab;mcEdit;vsEdit:1:"));
        TZVFrame* frame = container->GetActiveFrame();
        // A failing ASSERT returns from this method only; the casebook is then dropped and the
        // test continues without it.
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->MarkModified());
        ASSERT_TRUE(container->HasModifiedFrames());
    }
    m_containers.push_back(std::move(container));
}

std::unique_ptr<TZVFramesetContainer> SearchSessionTest::NewContainer(ContainerType kind, int patientId, int journalTypeId)
{
    auto container = std::make_unique<TZVFramesetContainer>(nullptr, kind, m_registry);
    auto party = std::make_unique<TZVParty>();
    party->Patient().SetID(patientId);
    party->SetJournalTypeID(journalTypeId);
    container->SetParty(std::move(party));
    // The party must hold its patient and journal type before it is opened.
    container->OpenParty();
    return container;
}

void DoubleClick(QWidget& viewport, const QPoint& at)
{
    const QPointF local(at);
    const QPointF global = viewport.mapToGlobal(local);
    for (const QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A release event reports the buttons still held, so the released left button is no longer
        // among them.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&viewport, &event);
    }
}

// The column must not be negative, as only the upper bound is checked, and the preview must
// already have a header.
QString HeadText(const TfrmPreViewRich& preview, int column)
{
    const TZVPanelHead& head = *preview.Head();
    return column < head.ColCount() ? head.GetColumn(column)->Text() : QString();
}

void SearchSessionTest::ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // activateWindow() only asks the window system; this makes Qt treat the window as active
    // without waiting for an answer.
    QApplication::setActiveWindow(&window);
}

} // namespace qor::test
