#include "ModuleIds.h"

#include "EnumTextTable.h"

namespace qor {
namespace {

using M = TModuleID;

constexpr EnumText<TModuleID> kModuleTexts[] = {
    {M::miPrescription, "miPrescription"},
    {M::miDiagnose, "miDiagnose"},
    {M::miWarning, "miWarning"},
    {M::miLab, "miLab"},
    {M::miBookMemo, "miBookMemo"},
    {M::miContact, "miContact"},
    {M::miMeasure, "miMeasure"},
    {M::miDocument, "miDocument"},
    {M::miAttention, "miAttention"},
    {M::miSummary, "miSummary"},
    {M::miSymbol, "miSymbol"},
    {M::miDictate, "miDictate"},
    {M::miMeasurement, "miMeasurement"},
    {M::miSickList, "miSickList"},
    {M::miGrowth, "miGrowth"},
    {M::miPresc, "miPresc"},
    {M::miDraw, "miDraw"},
    {M::miVaccination, "miVaccination"},
    {M::miAudiometry, "miAudiometry"},
    {M::miStatus, "miStatus"},
    {M::miAccident, "miAccident"},
    {M::miHealthIssue, "miHealthIssue"},
    {M::miOptometry, "miOptometry"},
    {M::miMedicalAdvice, "miMedicalAdvice"},
    {M::miChildDevelop, "miChildDevelop"},
    {M::miHeredity, "miHeredity"},
    {M::miPrescriptionDk, "miPrescriptionDk"},
    {M::miAidProvisions, "miAidProvisions"},
    {M::miSickLeaveLv, "miSickLeaveLv"},
    {M::miNutrition, "miNutrition"},
    {M::miOftamology, "miOftamology"},
    {M::miDemoNote, "miDemoNote"},
    {M::miAttestation, "miAttestation"},
    {M::miToDo, "miToDo"},
    {M::miPatAttributes, "miPatAttributes"},
    {M::miWebBrowser, "miWebBrowser"},
    {M::miYellowNote, "miYellowNote"},
    {M::miMail, "miMail"},
    {M::miJournalAccessLog, "miJournalAccessLog"},
    {M::miJournal, "miJournal"},
    {M::miTest, "miTest"},
    {M::miAddress, "miAddress"},
    {M::miCommunication, "miCommunication"},
    {M::miEconomy, "miEconomy"},
    {M::miDocWatch, "miDocWatch"},
    {M::miPrescWatch, "miPrescWatch"},
    {M::miPlanner, "miPlanner"},
    {M::miReport, "miReport"},
    {M::miCPS, "miCPS"},
    {M::miInPatient, "miInPatient"},
    {M::miTimeSerie, "miTimeSerie"},
    {M::miClassAdmin, "miClassAdmin"},
    {M::miAbsence, "miAbsence"},
    {M::miChildCare, "miChildCare"},
    {M::micaseplan, "micaseplan"},
    {M::miEconomyDk, "miEconomyDk"},
    {M::miPatAttribContainer, "miPatAttribContainer"},
    {M::miCardReader, "miCardReader"},
    {M::miWaitingList, "miWaitingList"},
    {M::miDraft, "miDraft"},
    {M::miTalon, "miTalon"},
    {M::miEconomyZA, "miEconomyZA"},
    {M::miSMS, "miSMS"},
    {M::miGroups, "miGroups"},
    {M::miStockAdjustment, "miStockAdjustment"},
    {M::miPurchaseOrder, "miPurchaseOrder"},
    {M::miStockTransfer, "miStockTransfer"},
    {M::miGoodsReceived, "miGoodsReceived"},
    {M::miQuotation, "miQuotation"},
    {M::miOpening, "miOpening"},
    {M::miReqQuo, "miReqQuo"},
    {M::miInventoryInvoice, "miInventoryInvoice"},
    {M::miCustQuotation, "miCustQuotation"},
    {M::miStockReturn, "miStockReturn"},
    {M::miStockMovement, "miStockMovement"},
    {M::miStockTake, "miStockTake"},
    {M::miStockBalance, "miStockBalance"},
    {M::miAll, "miAll"},
};

const char kNoModule[] = "miNone";

} // namespace

QString ModuleIDToStr(TModuleID id)
{
    return EnumToText(kModuleTexts, id, kNoModule);
}

int ModuleIDToInt(TModuleID id)
{
    return static_cast<int>(id);
}

TModuleID IntToModuleID(int value)
{
    for (const EnumText<TModuleID>& entry : kModuleTexts) {
        if (static_cast<int>(entry.value) == value)
            return entry.value;
    }
    return TModuleID::miNone;
}

TModuleID StrToModuleID(const QString& text)
{
    return TextToEnum(kModuleTexts, text, TModuleID::miNone);
}

QString ModuleIntToStr(int value)
{
    return ModuleIDToStr(IntToModuleID(value));
}

} // namespace qor
