#pragma once

#include "FakeFrameDataServices.h"
#include "Prescription_Data.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

namespace qor::test {

// The client side of a prescription test: the frame data of a session, a casebook party and the
// prescription module (of either edition) on it, the commands it ran and scripted dialogs.
template <typename Module>
class TClientCasebook {
public:
    struct Login {
        QString serverName;
        QString ticket;
        int userId = 0;
        int userDataId = 0;
        int unitId = 0;
    };

    void Start(const Login& login, int patientId, int journalTypeId)
    {
        frameData.ticket = login.ticket;
        frameData.unitId = login.unitId;
        frameData.serverName = login.serverName;
        party.SetFrameData(&frameData);
        party.Patient().SetID(patientId);
        party.SetJournalTypeID(journalTypeId);
        LoginResult result;
        result.Ticket = login.ticket;
        result.UserID = login.userId;
        result.UserDataID = login.userDataId;
        result.UnitID = login.unitId;
        result.LoginName = QStringLiteral("anna");
        session.StartSession(login.serverName, result);
        session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        module.SetParty(&party);
        module.SetOnExecuteCommand([this](QObject*, const QString& text) { executed << text; });
    }

    void End() { session.EndSession(); }

    FakeFrameDataServices frameData;
    TZVFrameData session;
    TZVParty party;
    Module module{nullptr};
    QStringList executed;
    ScriptedDialogs dialogs;
};

using ClientCasebook = TClientCasebook<TZVPrescriptionData>;

} // namespace qor::test
