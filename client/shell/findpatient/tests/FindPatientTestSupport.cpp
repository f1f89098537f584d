/*
 * Supplies the fake search page, module and containers, and the fixture that joins them to a test
 * server session. When the dialog asks the frame data for containers, it gets "My work" with the
 * test modules, and each module makes a TTestSearchPage on the patient search command. Tests then
 * act through that page, whose choices reach the dialog by the real base frame's calls.
 */
#include "FindPatientTestSupport.h"

#include "Database.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "FramesetSettings.h"
#include "GetPatientFacade.h"
#include "OpenModuleCommand.h"
#include "PatTypes.h"
#include "RegItem.h"
#include "SqlQuery.h"

#include <QBuffer>
#include <QImage>

namespace qor::test {

void TTestSearchPage::ActivatePage()
{
    ++activationCount;
    TZVGetPatientFrame::ActivatePage();
}

void TTestSearchPage::SearchPresetText()
{
    searchedTexts.append(PresetSearchText());
    // The default of -1 means that the search finds nobody, and the text is just recorded.
    if (presetMatch >= 0)
        ChooseAndAccept(presetMatch);
}

void TTestSearchPage::Choose(const TDynIntegerArray& ids)
{
    // An empty list and [-1] both count as no selection. The flag is set before the ids are passed
    // on, so HasSelection already gives the new answer if the dialog asks during that call.
    hasSelection = !ids.isEmpty() && ids.first() >= 0;
    SetSelectedPatients(ids);
}

void TTestSearchPage::ChooseAndAccept(int patientID)
{
    hasSelection = true;
    GetSelectedPatients() = {patientID};
    AcceptSelection(true);
}

void TTestSearchPage::Propose(int patientID, int journalTypeID)
{
    hasSelection = true;
    GetSelectedPatients() = {patientID};
    SetProposesJournalType(true);
    SetJournalType(journalTypeID);
    // Comes last, so that the patient, the flag and the casebook are all in place when the dialog
    // reacts.
    NotifySelectionChanged();
}

TTestSearchModule::TTestSearchModule(TModuleID moduleId, qor::ModuleContexts contexts, QString caption, PageLog& log)
    : TTestDataModule(nullptr, moduleId, contexts), m_caption(std::move(caption)), m_log(log)
{
}

void TTestSearchModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // Recorded before the check below, so commands that yield no page are logged too.
    commands.append(command.ToString());
    if (!offersPage || command.GetCommand() != TModuleCommand::mcGetPatient)
        return;
    auto* created = new TTestSearchPage(owner, m_log);
    created->SetCaption(m_caption);
    // Runs before the page is handed over, so the dialog sees the prepared answers from its first
    // question on.
    if (preparePage)
        preparePage(*created);
    page = created;
    frame = created;
}

TFindPatientTestContainer::TFindPatientTestContainer(ContainerType kind, int patientID, int journalTypeID) : m_kind(kind)
{
    m_party.Patient().SetID(patientID);
    m_party.SetJournalTypeID(journalTypeID);
}

FindPatientTest::FindPatientTest() = default;

// Defined here, where Database is a complete type. The header just declares it, and the unique_ptr
// needs the full type to delete it.
FindPatientTest::~FindPatientTest() = default;

void FindPatientTest::SetUp()
{
    FrameDataServerTest::SetUp();
    StartSessionAs(QStringLiteral("anna"));
    // Takes everything after the first colon of the server name, so a path that contains colons
    // itself stays whole: "a:b:c" gives "b:c".
    m_database = std::make_unique<Database>(QStringLiteral("sqlite:") + ServerName().section(u':', 1));
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    // "My work" must be the first container, because AddSearchModule adds its modules to the front
    // one.
    m_containers.push_back(std::make_unique<TFindPatientTestContainer>(ContainerType::ctUser, 0, 0));
    // The list is built anew on each call, so casebooks opened after SetUp are included.
    m_frameData.SetOnGetContainers([this] {
        QList<IFramesetContainer*> containers;
        for (const auto& container : m_containers)
            containers.append(container.get());
        return containers;
    });
}

void FindPatientTest::TearDown()
{
    // The callback captures this fixture, so it is removed before the fixture's parts go away. The
    // database connection is then closed before the base class tears down.
    m_frameData.SetOnGetContainers(nullptr);
    m_database.reset();
    FrameDataServerTest::TearDown();
}

TTestSearchModule& FindPatientTest::AddSearchModule(TModuleID moduleId, const QString& caption, qor::ModuleContexts contexts)
{
    // The vector holds pointers, so the returned reference and the container's pointer stay valid
    // when it grows.
    m_modules.push_back(std::make_unique<TTestSearchModule>(moduleId, contexts, caption, m_log));
    m_containers.front()->modules.append(m_modules.back().get());
    return *m_modules.back();
}

void FindPatientTest::OpenCasebook(int patientID, int journalTypeID)
{
    m_containers.push_back(std::make_unique<TFindPatientTestContainer>(ContainerType::ctCasebook, patientID, journalTypeID));
}

TUserModFramesetSettings FindPatientTest::Settings() const
{
    return TUserModFramesetSettings(m_frameData.Settings());
}

TestPatient SearchedPatient(QString name, QString sex)
{
    return {
        .name = std::move(name), .codeNumberType = QStringLiteral("P"), .birthDate = QDate(1970, 1, 2), .sex = std::move(sex)};
}

int FindPatientTest::AddPatient(const TestPatient& patient) const
{
    return AddTestPatient(*m_database, patient);
}

void FindPatientTest::AddPhoto(int patientID, const QImage& picture) const
{
    SqlQuery(*m_database, QStringLiteral("INSERT INTO patient_photos (PatientID, Photo) VALUES (:patient, :photo)"))
        .Bind(QStringLiteral("patient"), patientID)
        .Bind(QStringLiteral("photo"), JpegOf(picture))
        .Exec();
}

QByteArray FindPatientTest::JpegOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, which the image writer fills with JPEG data at
    // quality 90.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

QList<int> FindPatientTest::RecentPatients() const
{
    DataSet recent;
    CallInto(recent, m_frameData.Facade(), GetPatientFacade::GetRecentPatientList, kRecentPatientCount, m_frameData.UnitID());
    QList<int> ids;
    // Keeps the order in which the server returned the rows, so tests can check the sequence as
    // well as the ids.
    for (recent.First(); !recent.Eof(); recent.Next())
        ids.append(recent.FieldByName(QStringLiteral("PatientID")).AsInteger());
    return ids;
}

} // namespace qor::test
