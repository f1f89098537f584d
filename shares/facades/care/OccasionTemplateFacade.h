#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>
#include <tuple>

// The occasion templates of the case plans, kept per casebook type: a template with its ordered
// occasions, each with ordered activities; and the casebook types a user may use in a unit
// (docs/protocol.md, OccasionTemplate).
namespace qor::OccasionTemplateFacade {

inline constexpr FacadeCoClass kCoClass{"OccasionTemplate"};
using enum FacadeAccess;

namespace Fields {
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kName = QStringLiteral("Name");
inline const QString kOccasionTemplateID = QStringLiteral("OccasionTemplateID");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kSortOrderOcc = QStringLiteral("SortOrderOcc");
inline const QString kModule = QStringLiteral("Module");
} // namespace Fields

inline constexpr int kTemplateNameSize = 100;

// Server codes of the occasion-template operations.
inline constexpr int kJournalTypesOfAnotherUserCode = 740; // casebook types asked for another user
inline constexpr int kTemplateNotFoundCode = 950;
inline constexpr int kOneTemplateAtATimeCode = 951;
inline constexpr int kTemplateActivityWithoutOccasionCode = 952;

// OccasionTemplateID, JournalTypeID, Name, Description.
QList<FieldDef> TemplateFields();
// OccasionTemplateID, SortOrder, Name, Description.
QList<FieldDef> TemplateOccasionFields();
// OccasionTemplateID, SortOrderOcc, SortOrder, Name, Description, Module.
QList<FieldDef> TemplateActivityFields();

// Occasions, Activities of a template.
using TemplateItems = std::tuple<FacadeDataSet, FacadeDataSet>;
// Template, Occasions, Activities.
using TemplateRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// JournalTypeID, Name of the active casebook types the user may use in the unit, by name; only
// for the session's own user and a unit the caller is a member of.
inline constexpr FacadeOp<FacadeDataSet(int unitId, int userId)> GetUserJournalTypes{kCoClass, "GetUserJournalTypes", Read};

// Templates are read by units with read access to their casebook type; they are written by
// administrators (197) with that access too.
inline constexpr FacadeOp<TemplateItems(int occasionTemplateId)> GetTemplate{kCoClass, "GetTemplate", Read};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetTemplates{kCoClass, "GetTemplates", Read};
inline constexpr FacadeOp<TemplateRecordsets()> NewTemplate{kCoClass, "NewTemplate", Read};
// Stores one template as a new template with its occasions and activities; its new id.
inline constexpr FacadeOp<int(FacadeRows templateRow, FacadeRows occasions, FacadeRows activities)> SaveTemplate{kCoClass,
                                                                                                                 "SaveTemplate",
                                                                                                                 Write};
inline constexpr FacadeOp<void(int occasionTemplateId)> DeleteTemplate{kCoClass, "DeleteTemplate", Write};
// Deletes the occasion with its activities; the later occasions move up by one.
inline constexpr FacadeOp<void(int occasionTemplateId, int sortOrder)> DeleteTemplateOccasion{kCoClass, "DeleteTemplateOccasion",
                                                                                              Write};
// Deletes the activity; the later activities of its occasion move up by one.
inline constexpr FacadeOp<void(int occasionTemplateId, int sortOrderOcc, int sortOrder)> DeleteTemplateActivity{
    kCoClass, "DeleteTemplateActivity", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetUserJournalTypes,    GetTemplate,
                                                      GetTemplates,           NewTemplate,
                                                      SaveTemplate,           DeleteTemplate,
                                                      DeleteTemplateOccasion, DeleteTemplateActivity};

} // namespace qor::OccasionTemplateFacade
