/*
 * Loads the cash registers a user has at a unit and keeps them in one object for the whole
 * process. A caller can ask IsLoadedFor whether the list belongs to its session and unit, and call
 * Load when it does not. Load also reads the settings of each register's module to set the two
 * flags for private care.
 */
#include "EconomyCashRegisters.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcModuleSettingsXML.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

QString CashRegisterCaption(const TModuleAndCashRegItem& item)
{
    return item.EcCashRegName.trimmed() + QStringLiteral(" (") + item.EcModuleName.trimmed() + QLatin1Char(')');
}

namespace {

QString SessionKey(const FacadeSession& session, int unitId)
{
    // Another server, ticket or unit gives another key, so a list loaded under an earlier ticket
    // no longer counts as loaded.
    return QStringLiteral("%1|%2|%3").arg(session.serverName, session.ticket).arg(unitId);
}

} // namespace

bool TEconomyCashRegisters::IsLoadedFor(const FacadeSession& session, int unitId) const
{
    return LoadedFor == SessionKey(session, unitId);
}

void TEconomyCashRegisters::Load(const FacadeSession& session, int unitId)
{
    CashRegisterList.clear();
    DefaultCashRegister = {};
    SwePrivateModulePresent = false;
    LoadedFor = SessionKey(session, unitId);
    const FacadeDataSet registers = FacadeProxy::Call(session, GetUnitCashRegisters, unitId);
    if (registers->IsEmpty()) {
        // The default register keeps id 0 here, so HasCashRegister() is false although the list
        // has an entry.
        CashRegisterList = {TModuleAndCashRegItem{}};
        return;
    }
    int position = 0;
    for (registers->First(); !registers->Eof(); registers->Next()) {
        // The position is raised before it is stored, so the first register gets Index 1 and
        // becomes the default below.
        const TModuleAndCashRegItem item{registers->FieldByName(kEcCashRegID).AsInteger(),
                                         registers->FieldByName(kEcModuleID).AsInteger(),
                                         registers->FieldByName(kEcCashRegName).AsString(),
                                         registers->FieldByName(kEcModuleName).AsString(), ++position};
        if (position == 1)
            DefaultCashRegister = item;
        CashRegisterList << item;
        const IXMLEcModuleCommonSettings settings = LoadEcModuleSettings(session, item.EcModuleID);
        const bool swePrivate = settings->ApplicationType() == QLatin1StringView(kSwePrivateApplication);
        // One matching module is enough, whatever the others say. A private module whose diagnosis
        // setting is 0 sets just the flag below.
        ClaimDiagnosisEnabled = ClaimDiagnosisEnabled || (swePrivate && settings->AddDiagnosisToArticle() > 0);
        SwePrivateModulePresent = SwePrivateModulePresent || swePrivate;
    }
}

TEconomyCashRegisters& EconomyCashRegisters()
{
    // Created at the first call; callers share it by reference, so a Load through one changes what
    // all of them see.
    static TEconomyCashRegisters registers;
    return registers;
}

} // namespace qor
