#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <tuple>

// The status checks of a casebook: a filled-in examination form per data row of the data-row
// engine on the co-class "StatusCheck", with one item row per template item beside each version,
// and the templates (terms whose items are terms) the forms are made from (docs/protocol.md,
// StatusCheck).
namespace qor::StatusCheckFacade {

inline constexpr FacadeCoClass kCoClass{"StatusCheck"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{317856A8-E9E4-44CE-B606-BCE416E2FC76}";
// The status module's id in the client (miStatus).
inline constexpr int kStatusModuleID = 20;
using enum FacadeAccess;

// The own fields of a status check's data row.
namespace Fields {
inline const QString kSectionID = QStringLiteral("SectionID");     // the template's TermID
inline const QString kSectionName = QStringLiteral("SectionName"); // the template's name
inline const QString kComment = QStringLiteral("Comment");
// GetPatientStatusChecks and GetPatientStatusItems answer the row's Comment under this name.
inline const QString kSectionComment = QStringLiteral("SectionComment");
} // namespace Fields

// An item row: one per template item of one version of a status check.
namespace ItemFields {
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kItemID = QStringLiteral("ItemID"); // the item's term; 0 for none
inline const QString kItemName = QStringLiteral("ItemName");
inline const QString kItemValue = QStringLiteral("ItemValue");
inline const QString kSortOrder = QStringLiteral("SortOrder"); // from 0
inline const QString kComment = QStringLiteral("Comment");
inline const QString kRemark = QStringLiteral("Remark");
} // namespace ItemFields

// Template rows (TermID, TermName) and template item rows (TermID, TermName, DefaultValue,
// RemarkValue: value terms of the item's term, null when none, SortOrder from 0).
namespace TemplateFields {
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kDefaultValue = QStringLiteral("DefaultValue");
inline const QString kRemarkValue = QStringLiteral("RemarkValue");
inline const QString kSortOrder = QStringLiteral("SortOrder");
} // namespace TemplateFields

// Casebook-type rows of GetStatusJournalTypes.
namespace JournalTypeFields {
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kName = QStringLiteral("Name");
} // namespace JournalTypeFields

inline constexpr int kSectionNameSize = 200;
inline constexpr int kItemNameSize = 200;
inline constexpr int kItemValueSize = 400;

// Server codes of the status-check operations.
// GetStatusJournalTypes for a unit other than the session's.
inline constexpr int kNotSessionUnitCode = 730;
// A save whose Row recordset does not hold exactly one changed row.
inline constexpr int kOneStatusCheckPerSaveCode = 731;
// A new status check naming a template the casebook type does not offer.
inline constexpr int kUnknownTemplateCode = 732;

// SectionID, SectionName, Comment in the table status_check_rows; client module 20.
DataRowModule StatusCheckModule();
// The layouts of the item, template, template item and casebook-type rows.
QList<FieldDef> ItemFieldDefs();
QList<FieldDef> TemplateFieldDefs();
QList<FieldDef> TemplateItemFieldDefs();
QList<FieldDef> JournalTypeFieldDefs();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// A status check's data row (one record, or none) and its item rows (ItemFields), SortOrder
// ascending.
using StatusCheckRecord = std::tuple<FacadeDataSet, FacadeDataSet>;

// The status-check templates of the casebook type, in their set order; rights: read access to
// the journal type.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetTemplates{kCoClass, "GetTemplates", Read};
// The template's items (TemplateFields) in template order; empty for no such template.
inline constexpr FacadeOp<FacadeDataSet(int templateId)> GetTemplateItems{kCoClass, "GetTemplateItems", Read};
// An empty data row recordset and an empty item recordset of a new status check.
inline constexpr FacadeOp<StatusCheckRecord()> GetNewStatusCheck{kCoClass, "GetNewStatusCheck", Read};
// The newest version of the status check, deleted or not; empty recordsets for no such row.
inline constexpr FacadeOp<StatusCheckRecord(int dataRowId)> GetStatusCheck{kCoClass, "GetStatusCheck", Read};
// That version; empty recordsets for no such version.
inline constexpr FacadeOp<StatusCheckRecord(int dataRowId, int version)> GetStatusCheckVersion{kCoClass, "GetStatusCheckVersion",
                                                                                               Read};
// Every item of the newest version of every status check of the casebook the caller may read,
// not deleted, each with its check's journal-row fields, SectionID, SectionName and
// SectionComment; by DataDate, then SortOrder.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientStatusItems{kCoClass,
                                                                                                 "GetPatientStatusItems", Read};
// Stores the status check's changed data row (new, modified or deleted: exactly one, else 731)
// with the given items as the item rows of the version the save makes (a deleted row keeps the
// items of its newest version). A new row's SectionID must be a template of its casebook type
// (732). With sign set, the session's user signs the version made, in the same transaction.
// Answers the DataRowID.
inline constexpr FacadeOp<int(FacadeDelta row, FacadeRows items, bool sign)> SaveStatusCheck{kCoClass, "SaveStatusCheck", Write};
// Signs that version as the session's user (the data-row engine's rules).
inline constexpr FacadeOp<void(int dataRowId, int version)> SignStatusCheck{kCoClass, "SignStatusCheck", Write};
// The casebook's status checks the caller may read, newest version each, not deleted, with
// SectionComment in place of Comment; by DataDate.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientStatusChecks{kCoClass,
                                                                                                  "GetPatientStatusChecks", Read};
// GetPatientStatusChecks with the deleted checks too (their newest, deleted version).
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientStatusChecksWithDeleted{
    kCoClass, "GetPatientStatusChecksWithDeleted", Read};
// The casebook types (JournalTypeFields) the unit may read that offer status-check templates,
// by name; only for the session's own unit (730).
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetStatusJournalTypes{kCoClass, "GetStatusJournalTypes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetTemplates,          GetTemplateItems, GetNewStatusCheck, GetStatusCheck,         GetStatusCheckVersion,
    GetPatientStatusItems, SaveStatusCheck,  SignStatusCheck,   GetPatientStatusChecks, GetPatientStatusChecksWithDeleted,
    GetStatusJournalTypes};

} // namespace qor::StatusCheckFacade
