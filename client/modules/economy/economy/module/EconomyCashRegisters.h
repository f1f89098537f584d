#pragma once

#include <QList>
#include <QString>

namespace qor {

struct FacadeSession;

// One cash register the logged-in user may use at the unit, with its economy module; Index is
// its 1-based position in the server's answer.
struct TModuleAndCashRegItem {
    int EcCashRegID = 0;
    int EcModuleID = 0;
    QString EcCashRegName;
    QString EcModuleName;
    int Index = 0;

    bool operator==(const TModuleAndCashRegItem&) const = default;
};

// "Cash register name (module name)", both trimmed.
QString CashRegisterCaption(const TModuleAndCashRegItem& item);

// The cash registers of the user at the unit, shared by every economy module instance. Without a
// cash register the list holds one empty entry and the default has EcCashRegID 0.
struct TEconomyCashRegisters {
    QList<TModuleAndCashRegItem> CashRegisterList{TModuleAndCashRegItem{}};
    TModuleAndCashRegItem DefaultCashRegister;
    // A module of the list is "SWEPRIVATE".
    bool SwePrivateModulePresent = false;
    // A "SWEPRIVATE" module of the list puts diagnoses on its article lines. Kept by reloads
    // once set.
    bool ClaimDiagnosisEnabled = false;

    // The session and unit the list was loaded for; empty before the first load.
    QString LoadedFor;

    // Rebuilds the list from the cash registers of the unit and the settings of their modules.
    // Facade errors pass out.
    void Load(const FacadeSession& session, int unitId);
    bool IsLoadedFor(const FacadeSession& session, int unitId) const;
    // The list has a cash register the user may open.
    bool HasCashRegister() const { return DefaultCashRegister.EcCashRegID != 0; }
};

// The process's one list.
TEconomyCashRegisters& EconomyCashRegisters();

} // namespace qor
