#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>
#include <tuple>

// To-do items: personal tasks of a user with categories and links to casebooks and journal
// rows (docs/protocol.md, ToDo).
namespace qor::ToDoFacade {

inline constexpr FacadeCoClass kCoClass{"ToDo"};
using enum FacadeAccess;

namespace Fields {
inline const QString kToDoID = QStringLiteral("ToDoID");
inline const QString kOwner = QStringLiteral("Owner");
inline const QString kCreatedDate = QStringLiteral("CreatedDate");
inline const QString kSubject = QStringLiteral("Subject");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kDueDate = QStringLiteral("DueDate");
inline const QString kDoneDate = QStringLiteral("DoneDate");
inline const QString kPriority = QStringLiteral("Priority");
inline const QString kCategoryID = QStringLiteral("CategoryID");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kPriorityOrder = QStringLiteral("PriorityOrder");
inline const QString kAttachmentCount = QStringLiteral("AttachmentCount");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kCategoryName = QStringLiteral("CategoryName");
} // namespace Fields

inline constexpr int kSubjectSize = 50;
inline constexpr int kCategoryNameSize = 50;

// ToDoID, Owner (user id), CreatedDate, Subject, Description, StartDate, DueDate, DoneDate (null
// while open), Priority ("H", "M" or "L"), CategoryID, PatientID.
QList<FieldDef> ItemFields();
// The item fields, then PriorityOrder (1 high, 2 normal, 3 low), AttachmentCount and the
// patient's PatientName, CodeNumber, CodeNumberType, BirthDate.
QList<FieldDef> ListFields();
// JournalTypeID, DataRowID (null for a casebook), ModuleID (the server's).
QList<FieldDef> LinkFields();
// CategoryID, CategoryName, Owner.
QList<FieldDef> CategoryFields();

// An item and its links.
using ItemRecordsets = std::tuple<FacadeDataSet, FacadeDataSet>;

// Every operation that names a user takes the session's user only.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetToDos{kCoClass, "GetToDos", Read};
inline constexpr FacadeOp<ItemRecordsets(int toDoId)> GetToDo{kCoClass, "GetToDo", Read};
inline constexpr FacadeOp<ItemRecordsets()> NewToDo{kCoClass, "NewToDo", Read};
// The item's id.
inline constexpr FacadeOp<int(FacadeDelta item, FacadeRows links)> SaveToDo{kCoClass, "SaveToDo", Write};
// The item's row deleted.
inline constexpr FacadeOp<void(FacadeDelta item)> DeleteToDo{kCoClass, "DeleteToDo", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetCategories{kCoClass, "GetCategories", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCategory{kCoClass, "NewCategory", Read};
inline constexpr FacadeOp<FacadeDataSet(int categoryId)> GetCategory{kCoClass, "GetCategory", Read};
// The number of categories stored.
inline constexpr FacadeOp<int(FacadeDelta categories)> SaveCategories{kCoClass, "SaveCategories", Write};
inline constexpr FacadeOp<int(int userId, int patientId)> CountToDos{kCoClass, "CountToDos", Read};
// The open items for the patient, all patients for 0.
inline constexpr FacadeOp<FacadeDataSet(int userId, int patientId)> GetOpenToDos{kCoClass, "GetOpenToDos", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetToDos,       GetToDo,       NewToDo,     SaveToDo,
                                                      DeleteToDo,     GetCategories, NewCategory, GetCategory,
                                                      SaveCategories, CountToDos,    GetOpenToDos};

} // namespace qor::ToDoFacade
