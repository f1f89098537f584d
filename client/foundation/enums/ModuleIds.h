#pragma once

#include <QString>
#include <QtGlobal>

namespace qor {

// Module ids: casebook journal modules 1-31 and the demo note 99, other modules from 101, and miAll.
enum class TModuleID : quint8 {
    miNone = 0,
    miPrescription = 1,
    miDiagnose = 2,
    miWarning = 3,
    miLab = 4,
    miBookMemo = 5,
    miContact = 6,
    miMeasure = 7,
    miDocument = 8,
    miAttention = 9,
    miSummary = 10,
    miSymbol = 11,
    miDictate = 12,
    miMeasurement = 13,
    miSickList = 14,
    miGrowth = 15,
    miPresc = 16,
    miDraw = 17,
    miVaccination = 18,
    miAudiometry = 19,
    miStatus = 20,
    miAccident = 21,
    miHealthIssue = 22,
    miOptometry = 23,
    miMedicalAdvice = 24,
    miChildDevelop = 25,
    miHeredity = 26,
    miPrescriptionDk = 27,
    miAidProvisions = 28,
    miSickLeaveLv = 29,
    miNutrition = 30,
    miOftamology = 31,
    miDemoNote = 99,
    miAttestation = 102,
    miToDo = 103,
    miPatAttributes = 104,
    miWebBrowser = 105,
    miYellowNote = 106,
    miMail = 107,
    miJournalAccessLog = 108,
    miJournal = 109,
    miTest = 110,
    miAddress = 111,
    miCommunication = 112,
    miEconomy = 113,
    miDocWatch = 114,
    miPrescWatch = 115,
    miPlanner = 116,
    miReport = 117,
    miCPS = 118,
    miInPatient = 119,
    miTimeSerie = 120,
    miClassAdmin = 121,
    miAbsence = 122,
    miChildCare = 123,
    micaseplan = 124,
    miEconomyDk = 125,
    miPatAttribContainer = 126,
    miCardReader = 127,
    miWaitingList = 128,
    miDraft = 129,
    miTalon = 130,
    miEconomyZA = 131,
    miSMS = 132,
    miGroups = 133,
    miStockAdjustment = 137,
    miPurchaseOrder = 138,
    miStockTransfer = 139,
    miGoodsReceived = 140,
    miQuotation = 141,
    miOpening = 142,
    miReqQuo = 143,
    miInventoryInvoice = 144,
    miCustQuotation = 145,
    miStockReturn = 146,
    miStockMovement = 147,
    miStockTake = 148,
    miStockBalance = 149,
    miAll = 200,
};

using ModuleId = TModuleID;

// The text form used in command strings and settings paths; "miNone" for miNone and unnamed values.
QString ModuleIDToStr(TModuleID id);

int ModuleIDToInt(TModuleID id);

// The module id of a number; miNone for numbers without a module.
TModuleID IntToModuleID(int value);

// The module id of a text form, compared without regard to case; miNone for unknown texts.
TModuleID StrToModuleID(const QString& text);

// ModuleIDToStr of IntToModuleID.
QString ModuleIntToStr(int value);

} // namespace qor
