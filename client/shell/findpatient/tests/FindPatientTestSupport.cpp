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

namespace {

QVariant DateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date.startOfDay()) : QVariant(QMetaType(QMetaType::QDateTime));
}

} // namespace

void TTestSearchPage::ActivatePage()
{
    ++activationCount;
    TZVGetPatientFrame::ActivatePage();
}

void TTestSearchPage::SearchPresetText()
{
    searchedTexts.append(PresetSearchText());
    if (presetMatch >= 0)
        ChooseAndAccept(presetMatch);
}

void TTestSearchPage::Choose(const TDynIntegerArray& ids)
{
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
    NotifySelectionChanged();
}

TTestSearchModule::TTestSearchModule(TModuleID moduleId, qor::ModuleContexts contexts, QString caption, PageLog& log)
    : TTestDataModule(nullptr, moduleId, contexts), m_caption(std::move(caption)), m_log(log)
{
}

void TTestSearchModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    commands.append(command.ToString());
    if (!offersPage || command.GetCommand() != TModuleCommand::mcGetPatient)
        return;
    auto* created = new TTestSearchPage(owner, m_log);
    created->SetCaption(m_caption);
    if (preparePage)
        preparePage(*created);
    page = created;
    frame = created;
}

TTestContainer::TTestContainer(ContainerType kind, int patientID, int journalTypeID) : m_kind(kind)
{
    m_party.Patient().SetID(patientID);
    m_party.SetJournalTypeID(journalTypeID);
}

FindPatientTest::FindPatientTest() = default;

FindPatientTest::~FindPatientTest() = default;

void FindPatientTest::SetUp()
{
    FrameDataServerTest::SetUp();
    StartSessionAs(QStringLiteral("anna"));
    m_database = std::make_unique<Database>(QStringLiteral("sqlite:") + ServerName().section(u':', 1));
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    m_containers.push_back(std::make_unique<TTestContainer>(ContainerType::ctUser, 0, 0));
    m_frameData.SetOnGetContainers([this] {
        QList<IFramesetContainer*> containers;
        for (const auto& container : m_containers)
            containers.append(container.get());
        return containers;
    });
}

void FindPatientTest::TearDown()
{
    m_frameData.SetOnGetContainers(nullptr);
    m_database.reset();
    FrameDataServerTest::TearDown();
}

TTestSearchModule& FindPatientTest::AddSearchModule(TModuleID moduleId, const QString& caption,
                                                    qor::ModuleContexts contexts)
{
    m_modules.push_back(std::make_unique<TTestSearchModule>(moduleId, contexts, caption, m_log));
    m_containers.front()->modules.append(m_modules.back().get());
    return *m_modules.back();
}

void FindPatientTest::OpenCasebook(int patientID, int journalTypeID)
{
    m_containers.push_back(std::make_unique<TTestContainer>(ContainerType::ctCasebook, patientID, journalTypeID));
}

TUserModFramesetSettings FindPatientTest::Settings() const
{
    return TUserModFramesetSettings(m_frameData.Settings());
}

int FindPatientTest::AddPatient(const TestPatient& patient) const
{
    SqlQuery(*m_database,
             QStringLiteral("INSERT INTO patients (code_number, code_number_type, birth_date, name, title, sex, address1, "
                            "zip_code, city, country, home_phone, fd_user_id, fd_unit_id, fd_status, deceased, "
                            "deceased_date, double_registered, created) VALUES (:code, :type, :birth, :name, :title, "
                            ":sex, :address, :zip, :city, :country, :phone, :fdUser, :fdUnit, :fdStatus, :deceased, "
                            ":deceasedDate, :doubleReg, :created)"))
        .Bind(QStringLiteral("code"), patient.codeNumber)
        .Bind(QStringLiteral("type"), patient.codeNumberType)
        .Bind(QStringLiteral("birth"), DateOrNull(patient.birthDate))
        .Bind(QStringLiteral("name"), patient.name)
        .Bind(QStringLiteral("title"), patient.title)
        .Bind(QStringLiteral("sex"), patient.sex)
        .Bind(QStringLiteral("address"), patient.address1)
        .Bind(QStringLiteral("zip"), patient.zipCode)
        .Bind(QStringLiteral("city"), patient.city)
        .Bind(QStringLiteral("country"), patient.country)
        .Bind(QStringLiteral("phone"), patient.homePhone)
        .Bind(QStringLiteral("fdUser"), patient.fdUserId)
        .Bind(QStringLiteral("fdUnit"), patient.fdUnitId)
        .Bind(QStringLiteral("fdStatus"), patient.fdStatus)
        .Bind(QStringLiteral("deceased"), patient.deceased)
        .Bind(QStringLiteral("deceasedDate"), DateOrNull(patient.deceasedDate))
        .Bind(QStringLiteral("doubleReg"), patient.doubleRegistered)
        .Bind(QStringLiteral("created"), QDateTime(QDate(2024, 1, 1), QTime(8, 0)))
        .Exec();
    return SqlQuery(*m_database, QStringLiteral("SELECT MAX(patient_id) FROM patients")).ExecScalar().toInt();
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
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

QList<int> FindPatientTest::RecentPatients() const
{
    DataSet recent;
    CallInto(recent, m_frameData.Facade(), GetPatientFacade::GetRecentPatientList, kRecentPatientCount,
             m_frameData.UnitID());
    QList<int> ids;
    for (recent.First(); !recent.Eof(); recent.Next())
        ids.append(recent.FieldByName(QStringLiteral("PatientID")).AsInteger());
    return ids;
}

} // namespace qor::test
