#include "ZVParty.h"

#include "Clock.h"
#include "DateUtils.h"
#include "ModuleDataExchange.h"
#include "ModuleMessage.h"

namespace qor {

namespace {

// Stands in for the session context when a party has no frame data.
class NoFrameData final : public IFrameDataServices {
public:
    TZVPerson LoginUser() const override { return {}; }
    QString ServerName() const override { return {}; }
    QString Ticket() const override { return {}; }
    int UnitID() const override { return 0; }
    QString UnitName() override { return {}; }
    QString GetCaseBookName(int) override { return {}; }
};

QDateTime RoundedDownToFiveMinutes(const QDateTime& value)
{
    const QTime time = value.time();
    return QDateTime(value.date(), QTime(time.hour(), time.minute() - time.minute() % 5), value.timeSpec());
}

// ID, Name, Title in this order.
void WritePerson(ModuleXmlPersonNode node, const TZVPerson& person)
{
    node.SetID(person.ID());
    node.SetName(person.Name());
    node.SetTitle(person.Title());
}

void WriteUnit(ModuleXmlIdNameNode node, IFrameDataServices& frameData)
{
    node.SetID(frameData.UnitID());
    node.SetName(frameData.UnitName());
}

} // namespace

TZVParty::TZVParty() : m_dataDate(RoundedDownToFiveMinutes(Now())) {}

bool TZVParty::SetDataDate(const QDateTime& dataDate)
{
    if (dataDate == m_dataDate)
        return false;
    m_dataDate = dataDate;
    return true;
}

QDateTime TZVParty::GetDataDate() const
{
    if (m_useTime)
        return m_dataDate;
    return QDateTime(m_dataDate.date(), QTime(0, 0), m_dataDate.timeSpec());
}

bool TZVParty::CheckWorkingDate()
{
    if (GetContainerType() != ContainerType::ctCasebook || !m_useTime || m_workingDateConfirmed)
        return true;
    if (m_container->ConfirmWorkingDate(*this))
        m_workingDateConfirmed = true;
    return m_workingDateConfirmed;
}

ContainerType TZVParty::GetContainerType() const
{
    return m_container ? m_container->Kind() : ContainerType::ctNone;
}

QList<TZVdaModule*> TZVParty::GetModules() const
{
    return m_container ? m_container->Modules() : QList<TZVdaModule*>();
}

TZVPerson TZVParty::GetLoginUser() const
{
    return m_frameData ? m_frameData->LoginUser() : TZVPerson();
}

IFrameDataServices& TZVParty::FrameDataOrNone() const
{
    static NoFrameData none;
    return m_frameData ? *m_frameData : none;
}

ModuleDataExchange::TXMLQorModuleDataExchange TZVParty::NewExchangeDocument() const
{
    using namespace ModuleDataExchange;
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.OwnerDocument().DeclareUtf8Encoding();
    document.SetRequestIdent(QString());
    document.SetRequestModuleID(-1);

    TXMLQorPartyExchange party = document.Party();
    party.SetDataDate(DateTimeToXMLDateTime(m_dataDate));
    WritePerson(party.CareLiable(), m_careLiable);
    const TZVPerson loginUser = GetLoginUser();
    TXMLQorUserType user = party.User();
    user.SetID(loginUser.ID());
    user.SetTitle(loginUser.Title());
    user.SetName(loginUser.Name());
    WriteUnit(party.Unit(), FrameDataOrNone());

    const ContainerType kind = GetContainerType();
    if (kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm) {
        TXMLQorPatientType patient = party.Patient();
        patient.SetID(m_patient.ID());
        patient.SetCodeNumber(m_patient.CodeNumber());
        patient.SetBirthDate(m_patient.BirthDateText());
        patient.SetName(m_patient.Name());
        patient.SetTitle(m_patient.Title());
    }
    return document;
}

ModuleMessage::TXMLQorModuleMessage TZVParty::NewMessageDocument() const
{
    using namespace ModuleMessage;
    TXMLQorModuleMessage document = NewQorModuleMessage();
    document.OwnerDocument().DeclareUtf8Encoding();

    TXMLHeader header = document.Header();
    header.SetCreated(DateTimeToStr(Now()));
    header.SetDataDate(DateTimeToStr(GetDataDate()));
    WritePerson(header.OwnedBy(), m_careLiable);
    WritePerson(header.CreatedBy(), GetLoginUser());
    TXMLPatientType patient = header.Patient();
    patient.SetID(m_patient.ID());
    patient.SetName(m_patient.Name());
    patient.SetCodeNumber(m_patient.CodeNumber());
    patient.SetBirthDate(m_patient.BirthDateText());
    patient.SetTitle(m_patient.Title());
    IFrameDataServices& frameData = FrameDataOrNone();
    TXMLJournalType journalType = header.JournalType();
    journalType.SetID(m_journalTypeId);
    journalType.SetName(frameData.GetCaseBookName(m_journalTypeId));
    WriteUnit(header.Unit(), frameData);
    header.SetSigned(false);
    return document;
}

bool TZVParty::NewRowsPrivate() const
{
    return m_newRowsPrivate.value_or(m_patient.isPrivate);
}

} // namespace qor
