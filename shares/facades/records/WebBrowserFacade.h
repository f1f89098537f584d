#pragma once

#include "FacadeOp.h"
#include "FieldDefBuilders.h"

// The web browser module's stored links of each user and the external modules of a unit
// (docs/protocol.md, WebBrowser).
namespace qor::WebBrowserFacade {

inline constexpr FacadeCoClass kCoClass{"WebBrowser"};
using enum FacadeAccess;

namespace Fields {
inline const QString kWebAddressID = QStringLiteral("WebAddressID");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kName = QStringLiteral("Name");
inline const QString kURL = QStringLiteral("URL");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kExtModuleID = QStringLiteral("ExtModuleID");
inline const QString kClassID = QStringLiteral("ClassID");
inline const QString kCasebook = QStringLiteral("Casebook");
inline const QString kMywork = QStringLiteral("Mywork");
inline const QString kSendTo = QStringLiteral("SendTo");
inline const QString kMinimodule = QStringLiteral("Minimodule");
} // namespace Fields

inline constexpr int kNameSize = 100;
inline constexpr int kUrlSize = 1000;

// Server codes of the web browser operations.
inline constexpr int kLinkOfAnotherUserCode = 621;  // a saved link names or was another user's
inline constexpr int kLinkNameOrUrlEmptyCode = 622; // a saved link without name or URL
inline constexpr int kProgramNotAbsoluteCode = 623; // an allowed program that is no absolute path

// WebAddressID (given by the server), UserID, Name, URL, Description.
inline QList<FieldDef> LinkFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kWebAddressID), Integer(Fields::kUserID), Text(Fields::kName, kNameSize),
            Text(Fields::kURL, kUrlSize), Memo(Fields::kDescription)};
}

// ExtModuleID, Name, ClassID, Casebook, Mywork, SendTo, Minimodule.
inline QList<FieldDef> ExtModuleFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kExtModuleID), Text(Fields::kName, 200), Text(Fields::kClassID, 100), Flag(Fields::kCasebook),
            Flag(Fields::kMywork),         Flag(Fields::kSendTo),    Flag(Fields::kMinimodule)};
}

// The session user's links, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetWebLinks{kCoClass, "GetWebLinks", Read};
// Stores the new, changed and deleted links of the delta, every one the session user's.
inline constexpr FacadeOp<void(FacadeDelta links)> SaveWebLinks{kCoClass, "SaveWebLinks", Write};
// The active external modules offered at the unit, by name.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitExtModules{kCoClass, "GetUnitExtModules", Read};

// The programs the program container and external modules may start: absolute paths an
// administrator listed, one a line, sorted.
inline constexpr FacadeOp<QString()> GetAllowedPrograms{kCoClass, "GetAllowedPrograms", Read};
// Replaces the list (system administrators only): one absolute path a line, empty lines skipped.
inline constexpr FacadeOp<void(QString programs)> SaveAllowedPrograms{kCoClass, "SaveAllowedPrograms", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetWebLinks, SaveWebLinks, GetUnitExtModules, GetAllowedPrograms,
                                                      SaveAllowedPrograms};

} // namespace qor::WebBrowserFacade
