#pragma once

#include "FacadeOp.h"

#include <QString>

// The console's administration of the Danish billing: the bill validation library the server
// keeps (docs/protocol.md, EDkAdmin).
namespace qor::EDkAdminFacade {

inline constexpr FacadeCoClass kCoClass{"EDkAdmin"};
inline constexpr auto kClassId = "{BDC7E876-D0B0-4D1F-9324-9DDD59FC655A}";
using enum FacadeAccess;

// A stored validation library without content, or without a detached signature of 64 bytes.
inline constexpr int kValidationLibraryIncompleteCode = 1860;
// A second row of the address code-system settings, or a setting that is no address code system.
inline constexpr int kAddressCodeSysSettingsCode = 1861;

namespace Fields {
inline const QString kValidationDllID = QStringLiteral("ValidationDllID");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kDLL = QStringLiteral("DLL");
inline const QString kSignature = QStringLiteral("Signature");
inline const QString kAddressCodeSysSettingsID = QStringLiteral("AddressCodeSysSettingsID");
inline const QString kOrganizationTypeAddressCodeSys = QStringLiteral("OrganizationTypeAddressCodeSys");
inline const QString kOrganizationNrAddressCodeSys = QStringLiteral("OrganizationNrAddressCodeSys");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
} // namespace Fields

// The description the console gives every library it stores.
inline const QString kValidationLibraryDescription = QStringLiteral("Danish validation Dll Version 1.0");

// Every stored validation library (ValidationDllID, Description, DLL, Signature), by key.
inline constexpr FacadeOp<FacadeDataSet()> GetValidationDlls{kCoClass, "GetValidationDlls", Read};
// The inserted, changed and deleted libraries; answers the number of rows written.
inline constexpr FacadeOp<int(FacadeDelta libraries)> SaveValidationDlls{kCoClass, "SaveValidationDlls", Write};

// The address code-system settings: none or one row of AddressCodeSysSettingsID and per setting
// the TermID of an address code system (OrganizationTypeAddressCodeSys,
// OrganizationNrAddressCodeSys), null for none.
inline constexpr FacadeOp<FacadeDataSet()> GetAddressCodeSysSettings{kCoClass, "GetAddressCodeSysSettings", Read};
// The changed settings row; at most one row is kept.
inline constexpr FacadeOp<void(FacadeDelta settings)> SaveAddressCodeSysSettings{kCoClass,
                                                                                 "SaveAddressCodeSysSettings", Write};
// The code systems the addresses' codes are of (TermID, TermName), by name.
inline constexpr FacadeOp<FacadeDataSet()> GetCodeSystems{kCoClass, "GetCodeSystems", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetValidationDlls, SaveValidationDlls, GetAddressCodeSysSettings,
                                                     SaveAddressCodeSysSettings, GetCodeSystems};

} // namespace qor::EDkAdminFacade
