#pragma once

#include "FacadeOp.h"

// The health-issue registers of the casebook types, the issues each register offers and the issue
// types, read by the casebooks and kept by the administration (docs/protocol.md, AdminHealthIssues).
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
// The registers of the casebook type, active or not, in their order; read access to it (15). A
// journal type id of 0 or less ("My work") answers the registers of every casebook type the
// session's unit may read, by casebook type.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetRegisters{kCoClass, "GetRegisters", Read};

// Server codes of the upkeep: an unknown register (or one of another casebook type), an unknown
// issue of the register, a name empty or longer than kNameSize, an unknown term.
inline constexpr int kRegisterUnknownCode = 812;
inline constexpr int kRegisterItemUnknownCode = 813;
inline constexpr int kNameInvalidCode = 814;
inline constexpr int kTermUnknownCode = 815;

// The upkeep, for administrators (197 otherwise). A register of the casebook type: a new one after
// the others for an id of 0 or less, else the register's name and active mark; its id. The name is
// trimmed.
inline constexpr FacadeOp<int(int healthIssuesListId, int journalTypeId, QString name, bool active)> SaveRegister{kCoClass,
                                                                                                                  "SaveRegister",
                                                                                                                  Write};
// An issue of the register, the same way.
inline constexpr FacadeOp<int(int healthIssuesItemId, int healthIssuesListId, QString name, bool active)> SaveRegisterItem{
    kCoClass, "SaveRegisterItem", Write};
// Offers the term as an issue type (after the others when it is new) or withdraws it (active false).
inline constexpr FacadeOp<void(int termId, bool active)> SetIssueType{kCoClass, "SetIssueType", Write};

// The console's registers, of any casebook type or none, for administrators; changes for the
// system administrator (197 otherwise). Registers: HealthIssuesListID, Name, Active. Issues:
// HealthIssuesItemID, HealthIssuesListID, Name, Description, Active. A name is trimmed and may not
// be empty (814); a new register or issue goes last.
inline constexpr int kIssueInUseCode = 2010;
inline constexpr int kRegisterNotEmptyCode = 2011;
// A new issue of no register, or a stored one given another register.
inline constexpr int kIssuePlaceInvalidCode = 2012;

inline constexpr FacadeOp<FacadeDataSet(int healthIssuesListId)> GetHealthIssuesList{kCoClass, "GetHealthIssuesList", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewHealthIssuesList{kCoClass, "NewHealthIssuesList", Read};
// Every register, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetHealthIssuesLists{kCoClass, "GetHealthIssuesLists", Read};
// Writes the registers of the delta; the id of the last one inserted or changed, 0 when it only
// deleted. A register that holds issues stays (2011).
inline constexpr FacadeOp<int(FacadeDelta lists)> UpdateHealthIssuesLists{kCoClass, "UpdateHealthIssuesLists", Write};
inline constexpr FacadeOp<FacadeDataSet(int healthIssuesItemId)> GetHealthIssuesItem{kCoClass, "GetHealthIssuesItem", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewHealthIssuesItem{kCoClass, "NewHealthIssuesItem", Read};
// Writes the issues of the delta, the same way; an issue a health issue of a patient was picked
// from stays (2010).
inline constexpr FacadeOp<int(FacadeDelta items)> UpdateHealthIssuesItems{kCoClass, "UpdateHealthIssuesItems", Write};
// The register's issues, active or not, in their order.
inline constexpr FacadeOp<FacadeDataSet(int healthIssuesListId)> GetHealthIssuesItems{kCoClass, "GetHealthIssuesItems", Read};

// The casebook types a register is offered to, for administrators (197): the type's registers
// (HealthIssuesListID, Name, Active) in their order; a register joins or leaves the type and
// stays itself (812 an unknown register, 2310 one the type is offered already).
inline constexpr int kHealthIssuesListBoundCode = 2310;
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeHealthIssuesLists{kCoClass,
                                                                                            "GetJournalTypeHealthIssuesLists",
                                                                                            Read};
inline constexpr FacadeOp<void(int healthIssuesListId, int journalTypeId)> AddJournalTypeHealthIssuesList{
    kCoClass, "AddJournalTypeHealthIssuesList", Write};
inline constexpr FacadeOp<void(int healthIssuesListId, int journalTypeId)> RemoveJournalTypeHealthIssuesList{
    kCoClass, "RemoveJournalTypeHealthIssuesList", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetJournalTypeHealthIssuesLists,
                                                      AddJournalTypeHealthIssuesList,
                                                      RemoveJournalTypeHealthIssuesList,
                                                      GetRegisterItems,
                                                      GetRegisters,
                                                      SaveRegister,
                                                      SaveRegisterItem,
                                                      SetIssueType,
                                                      GetHealthIssuesList,
                                                      NewHealthIssuesList,
                                                      GetHealthIssuesLists,
                                                      UpdateHealthIssuesLists,
                                                      GetHealthIssuesItem,
                                                      NewHealthIssuesItem,
                                                      UpdateHealthIssuesItems,
                                                      GetHealthIssuesItems};

} // namespace qor::AdminHealthIssuesFacade
