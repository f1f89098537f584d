#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>

// A child's growth measurements, each a versioned journal row of the data-row engine on the
// co-class "Growth", and the operations of its own: the parents' data of a patient (read and
// saved) and the day's bookings and contacts the editor offers as times (docs/protocol.md, Growth).
namespace qor::GrowthFacade {

inline constexpr FacadeCoClass kCoClass{"Growth"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{4B1F2FF6-786C-4A89-9A33-F04234CCD664}";
// The growth module's id in the client (miGrowth).
inline constexpr int kGrowthModuleID = 15;
using enum FacadeAccess;

namespace Fields {
// The growth row: measurements in cm and kg.
inline const QString kHeight = QStringLiteral("Height");
inline const QString kWeight = QStringLiteral("Weight");
inline const QString kHeadCirc = QStringLiteral("HeadCirc");
// Puberty stages 2 to 5 (null or 0: not assessed), each with a mark "", "+", "-" or "M".
inline const QString kPH = QStringLiteral("PH");
inline const QString kPHStatus = QStringLiteral("PHStatus");
inline const QString kBG = QStringLiteral("BG");
inline const QString kBGStatus = QStringLiteral("BGStatus");
// Back problems: null not assessed.
inline const QString kBack = QStringLiteral("Back");
inline const QString kMenarche = QStringLiteral("Menarche");
inline const QString kMenarcheDate = QStringLiteral("MenarcheDate");
// Testis volumes in ml, 1 to 25.
inline const QString kTestisLeft = QStringLiteral("TestisLeft");
inline const QString kTestisRight = QStringLiteral("TestisRight");
inline const QString kComment = QStringLiteral("Comment");
// The parents' data of a patient.
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kGAWeeks = QStringLiteral("GAWeeks");
inline const QString kGADays = QStringLiteral("GADays");
inline const QString kFatherHeight = QStringLiteral("FatherHeight");
inline const QString kFatherWeight = QStringLiteral("FatherWeight");
inline const QString kFatherHC = QStringLiteral("FatherHC");
inline const QString kMotherHeight = QStringLiteral("MotherHeight");
inline const QString kMotherWeight = QStringLiteral("MotherWeight");
inline const QString kMotherHC = QStringLiteral("MotherHC");
// The day's bookings and contacts.
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kName = QStringLiteral("Name");
} // namespace Fields

inline constexpr int kStatusSize = 1;
inline constexpr int kNameSize = 200;

// Server codes of the growth operations.
inline constexpr int kPatientMissingCode = 800;     // the parents' data of a patient that does not exist
inline constexpr int kParentRecordsCode = 801;      // a save of the parents' data carries one record
inline constexpr int kParentValueRefusedCode = 802; // a value out of its range (GADays 0-6, GAWeeks 0-45, no negatives)
inline constexpr int kOtherUserCode = 803;          // bookings or contacts of another user or unit

// Height, Weight, HeadCirc (Currency), PH (SmallInt), PHStatus (1), BG (SmallInt), BGStatus (1),
// Back, Menarche (Boolean), MenarcheDate, TestisLeft, TestisRight (Integer), Comment (memo) in the
// table growth_rows; client module 15.
DataRowModule GrowthModule();
// PatientID, GAWeeks, GADays (Integer), FatherHeight, FatherWeight, FatherHC, MotherHeight,
// MotherWeight, MotherHC (Currency); every field but PatientID may be null.
QList<FieldDef> ParentDataFields();
// DataDate, Name: a booking or a contact of the day.
QList<FieldDef> DayEntryFields();

inline constexpr DataRowOperations kRows{kCoClass};

// The patient's parents' data: one record, none when none was saved.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetParentData{kCoClass, "GetParentData", Read};
// Stores the one record of rs as the parents' data of its PatientID, replacing what was saved.
inline constexpr FacadeOp<void(FacadeRows rs)> SaveParentData{kCoClass, "SaveParentData", Write};
// The bookings of the patient with the user at the unit on the day of date, by start time:
// DataDate the start, Name the booking's description or else its code; userId and unitId must be
// the session's.
inline constexpr FacadeOp<FacadeDataSet(int userId, int unitId, int patientId, QDateTime date)> GetDayBookings{kCoClass,
                                                                                                               "GetDayBookings",
                                                                                                               Read};
// The patient's contacts in the journal type on the day of date, by DataDate: DataDate and the
// contact type's Name; userId and unitId must be the session's.
inline constexpr FacadeOp<FacadeDataSet(int userId, int unitId, int patientId, QDateTime date, int journalTypeId)> GetDayContacts{
    kCoClass, "GetDayContacts", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetParentData, SaveParentData, GetDayBookings, GetDayContacts};

} // namespace qor::GrowthFacade
