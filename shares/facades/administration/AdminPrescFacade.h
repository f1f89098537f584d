#pragma once

#include "FacadeOp.h"

#include <QString>

// The console's prescription settings of the installation, one row per edition
// (docs/protocol.md, AdminPrescSV and AdminPrescDK).
namespace qor::AdminPrescFacade {

using enum FacadeAccess;

// A second settings row.
inline constexpr int kPrescSettingsOneRowCode = 2020;
// A code-system setting that is no user or unit code system.
inline constexpr int kPrescCodeSystemUnknownCode = 2021;
// A pharmacy list line that is no address id.
inline constexpr int kPharmacyListLineCode = 2022;

namespace Fields {
inline const QString kSettingsID = QStringLiteral("SettingsID");
inline const QString kCentralPharmacyList = QStringLiteral("CentralPharmacyList");
inline const QString kDelegatePharmacyList = QStringLiteral("DelegatePharmacyList");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kName = QStringLiteral("Name");
// The Swedish edition's.
inline const QString kWorkPlaceCodeSys = QStringLiteral("WorkPlaceCodeSys");
inline const QString kPrescriberCodeCodeSys = QStringLiteral("PrescriberCodeCodeSys");
inline const QString kPlusGiroCodeSys = QStringLiteral("PlusGiroCodeSys");
inline const QString kBankGiroCodeSys = QStringLiteral("BankGiroCodeSys");
inline const QString kPasswordRequired = QStringLiteral("PasswordRequired");
// The Danish edition's.
inline const QString kWorkplaceCodeSys = QStringLiteral("WorkplaceCodeSys");
inline const QString kAuthorizationIDSys = QStringLiteral("AuthorizationIDSys");
} // namespace Fields

// The operations both editions have, on the edition's co-class.
struct TPrescSettingsOps {
    // None or one row: SettingsID, the code systems (TermID, null for none), the pharmacy lists
    // (address ids, one a line) and, in the Swedish edition, PasswordRequired.
    FacadeOp<FacadeDataSet()> getSettings;
    // The inserted or changed settings row; at most one row is kept.
    FacadeOp<void(FacadeDelta settings)> updateSettings;
    // The code systems of the users' and of the units' codes (TermID, TermName), by name.
    FacadeOp<FacadeDataSet()> getUserCodeSystems;
    FacadeOp<FacadeDataSet()> getUnitCodeSystems;
};

inline constexpr FacadeCoClass kSVCoClass{"AdminPrescSV"};
inline constexpr FacadeCoClass kDKCoClass{"AdminPrescDK"};

inline constexpr TPrescSettingsOps kSVOps{{kSVCoClass, "GetPrescSettings", Read},
                                          {kSVCoClass, "UpdatePrescSettings", Write},
                                          {kSVCoClass, "GetUserCodeSystems", Read},
                                          {kSVCoClass, "GetUnitCodeSystems", Read}};
// The name of a pharmacy: one row with Name when the address exists.
inline constexpr FacadeOp<FacadeDataSet(int addressId)> GetPharmacy{kSVCoClass, "GetPharmacy", Read};

inline constexpr TPrescSettingsOps kDKOps{{kDKCoClass, "GetPrescSettings", Read},
                                          {kDKCoClass, "UpdatePrescSettings", Write},
                                          {kDKCoClass, "GetUserCodeSystems", Read},
                                          {kDKCoClass, "GetUnitCodeSystems", Read}};

inline constexpr FacadeOperationInfo kOperations[] = {
    kSVOps.getSettings, kSVOps.updateSettings, kSVOps.getUserCodeSystems, kSVOps.getUnitCodeSystems, GetPharmacy,
    kDKOps.getSettings, kDKOps.updateSettings, kDKOps.getUserCodeSystems, kDKOps.getUnitCodeSystems};

} // namespace qor::AdminPrescFacade
