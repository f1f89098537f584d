#pragma once

#include "FacadeOp.h"

// The health-issue registers of the casebook types and the issues each register offers
// (docs/protocol.md, AdminHealthIssues).
namespace qor::AdminHealthIssuesFacade {

inline constexpr FacadeCoClass kCoClass{"AdminHealthIssues"};
inline constexpr auto kClassId = "{C05AB9D1-6F44-4BDB-A3F6-C15680077BBE}";
using enum FacadeAccess;

namespace Fields {
inline const QString kHealthIssuesListID = QStringLiteral("HealthIssuesListID");
inline const QString kHealthIssuesItemId = QStringLiteral("HealthIssuesItemId");
inline const QString kName = QStringLiteral("Name");
inline const QString kActive = QStringLiteral("Active");
} // namespace Fields

inline constexpr int kNameSize = 50;

// HealthIssuesListID, Name, Active.
QList<FieldDef> RegisterFields();
// HealthIssuesItemId, Name, Active.
QList<FieldDef> RegisterItemFields();

// The register's issues, active or not, in their order; empty for an unknown register.
inline constexpr FacadeOp<FacadeDataSet(int healthIssuesListId)> GetRegisterItems{kCoClass, "GetRegisterItems", Read};
// The registers of the casebook type, active or not, in their order; read access to it (15).
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetRegisters{kCoClass, "GetRegisters", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetRegisterItems, GetRegisters};

} // namespace qor::AdminHealthIssuesFacade
