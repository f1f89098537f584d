#pragma once

#include "PartyServices.h"
#include "PartyToolBars.h"
#include "ZVPatient.h"
#include "ZVPerson.h"
#include "ZVUnit.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qor {

namespace ModuleDataExchange {
class TXMLQorModuleDataExchange;
}
namespace ModuleMessage {
class TXMLQorModuleMessage;
}

// The journal type id of the patient administration.
inline constexpr int kPatientAdmJournalTypeId = -100;

// The open party of one frameset container: patient, journal type, care provider, working date
// and rights. Container and frame data are kept, not owned.
class TZVParty {
public:
    // Edits and new rows allowed, edit rule 0, working date now rounded down to five minutes.
    TZVParty();

    int JournalTypeID() const { return m_journalTypeId; }
    void SetJournalTypeID(int journalTypeId) { m_journalTypeId = journalTypeId; }

    TZVPatient& Patient() { return m_patient; }
    const TZVPatient& Patient() const { return m_patient; }
    // The care provider.
    TZVPerson& CareLiable() { return m_careLiable; }
    const TZVPerson& CareLiable() const { return m_careLiable; }

    IPartyContainer* Container() const { return m_container; }
    void SetContainer(IPartyContainer* container) { m_container = container; }
    IFrameDataServices* FrameData() const { return m_frameData; }
    void SetFrameData(IFrameDataServices* frameData) { m_frameData = frameData; }

    bool AllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool allowEdit) { m_allowEdit = allowEdit; }
    bool AllowNew() const { return m_allowNew; }
    void SetAllowNew(bool allowNew) { m_allowNew = allowNew; }
    PartyRights Rights() const { return {m_allowNew, m_allowEdit}; }
    // The access level set at opening, 0 to 3.
    int EditRule() const { return m_editRule; }
    void SetEditRule(int editRule) { m_editRule = editRule; }

    // The working date as set, with its time of day.
    const QDateTime& DataDate() const { return m_dataDate; }
    // Returns whether the working date changed.
    bool SetDataDate(const QDateTime& dataDate);
    // The working date; its date part alone unless the party uses time.
    QDateTime GetDataDate() const;
    bool UseTime() const { return m_useTime; }
    void SetUseTime(bool useTime) { m_useTime = useTime; }
    bool TimeNotified() const { return m_timeNotified; }
    void SetTimeNotified(bool timeNotified) { m_timeNotified = timeNotified; }
    // The user confirmed working date and care provider.
    bool WorkingDateConfirmed() const { return m_workingDateConfirmed; }
    void SetWorkingDateConfirmed(bool confirmed) { m_workingDateConfirmed = confirmed; }
    // In a casebook whose working date uses time and is not yet confirmed, asks the container to
    // let the user confirm it. Whether the working date stands confirmed afterwards (always, where
    // none is needed).
    bool CheckWorkingDate();

    ContainerType GetContainerType() const;
    // Empty without a container.
    QList<TZVdaModule*> GetModules() const;
    // The cleared person without frame data.
    TZVPerson GetLoginUser() const;

    // A data-exchange document declared UTF-8: RequestIdent "", RequestModuleID -1 and Party
    // (working date, care provider, login user, unit and, in a casebook or the patient
    // administration, the patient). Without frame data the user is cleared and the unit is 0, "".
    ModuleDataExchange::TXMLQorModuleDataExchange NewExchangeDocument() const;
    // A module message declared UTF-8 whose Header holds the party context and Signed false;
    // its dates are in the default date-time form (the time left out at exactly midnight).
    ModuleMessage::TXMLQorModuleMessage NewMessageDocument() const;

    // Privacy of the open casebook.
    bool unitPrivate = false;
    bool patientPrivate = false;
    bool sessionPrivate = false;
    TDynIntegerArray unitFilter;
    TDynIntegerArray privateUnitFilter;
    QString privateReasonText;
    bool privateOpened = false;
    QString privateReasonCode; // "C" or "E"
    // The Private mark of new rows, chosen with the working date.
    bool NewRowsPrivate() const;
    void SetNewRowsPrivate(bool isPrivate) { m_newRowsPrivate = isPrivate; }

private:
    // The frame data, or a stand-in with a cleared user and no unit.
    IFrameDataServices& FrameDataOrNone() const;

    int m_journalTypeId = 0;
    TZVPatient m_patient;
    TZVPerson m_careLiable;
    IPartyContainer* m_container = nullptr;
    IFrameDataServices* m_frameData = nullptr;
    bool m_allowEdit = true;
    bool m_allowNew = true;
    int m_editRule = 0;
    QDateTime m_dataDate;
    bool m_useTime = false;
    bool m_timeNotified = false;
    bool m_workingDateConfirmed = false;
    std::optional<bool> m_newRowsPrivate; // none: the patient's Private
};

} // namespace qor
