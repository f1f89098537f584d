#include "ZVParty.h"

#include "Clock.h"

namespace qor {

namespace {

QDateTime RoundedDownToFiveMinutes(const QDateTime& value)
{
    const QTime time = value.time();
    return QDateTime(value.date(), QTime(time.hour(), time.minute() - time.minute() % 5), value.timeSpec());
}

} // namespace

TZVParty::TZVParty()
    : m_dataDate(RoundedDownToFiveMinutes(Now()))
{
}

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

void TZVParty::CheckWorkingDate()
{
    if (GetContainerType() != ContainerType::ctCasebook || !m_useTime || m_workingDateConfirmed)
        return;
    if (m_container->ConfirmWorkingDate(*this))
        m_workingDateConfirmed = true;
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

bool TZVParty::NewRowsPrivate() const
{
    return m_newRowsPrivate.value_or(m_patient.isPrivate);
}

} // namespace qor
