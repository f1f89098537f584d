#pragma once

#include "AbsenceFacade.h"
#include "AddressFacade.h"
#include "AddressServiceFacades.h"
#include "AdminAccessLevelFacade.h"
#include "AdminAccessTypeFacade.h"
#include "AdminRadiologyCatalogFacade.h"
#include "AdminLabListFacade.h"
#include "AdminJournalTypeFacade.h"
#include "AdminPrescFacade.h"
#include "AdminSILFacade.h"
#include "AdminSchoolImportPluginFacade.h"
#include "AdminCodeNumbertypeFacade.h"
#include "AdminErrorLogFacade.h"
#include "AdminEventFacade.h"
#include "AdminATCCodeFacade.h"
#include "AdminExtModuleFacade.h"
#include "InventoryAdminFacade.h"
#include "AdminZipCodeFacade.h"
#include "AdminSymbolListFacade.h"
#include "EDkAdminFacade.h"
#include "AdminDrawFacade.h"
#include "AdminInPatientFacade.h"
#include "AdminJournalAccessLogFacade.h"
#include "AdminReportPluginFacade.h"
#include "AdminSessionLogFacade.h"
#include "AdminSettingFacades.h"
#include "AdminShareFacade.h"
#include "AdminSignFacade.h"
#include "AdminTmFacades.h"
#include "AdminCBTemplateFacade.h"
#include "AdminJournalTypeKeywordFacade.h"
#include "AdminContactTypeFacade.h"
#include "AdminMeasureFacade.h"
#include "AdminDrugDosageFacade.h"
#include "AdminReportFacade.h"
#include "AdminPrescListFacade.h"
#include "AdminAidProvRegFacade.h"
#include "AdminVaccineFacade.h"
#include "AdminMeasurementTemplateFacade.h"
#include "AdminStatusCheckFacade.h"
#include "AdminTimeSerieFacade.h"
#include "AdminDocGroupFacade.h"
#include "AdminDocTypeFacade.h"
#include "AdminTermFacade.h"
#include "AdminUnitFacade.h"
#include "AidProvFacade.h"
#include "ATCCodeFacade.h"
#include "CardReaderLoggDkFacade.h"
#include "CaseBookMemoFacade.h"
#include "AttestationFacade.h"
#include "ClassAdminFacade.h"
#include "CommunicationFacade.h"
#include "DictateFacade.h"
#include "DocWatchFacade.h"
#include "DocumentFacade.h"
#include "DocumentClinicalFacade.h"
#include "DocumentRadiologyFacade.h"
#include "EditPatientFacade.h"
#include "ExternalPrintoutFacade.h"
#include "FrameSetFacade.h"
#include "GetPatientFacade.h"
#include "IncidentFacade.h"
#include "IntSrvOperations.h"
#include "JournalAccessLogFacade.h"
#include "JournalExportFacade.h"
#include "JournalFacade.h"
#include "LabFacade.h"
#include "SickListFacade.h"
#include "NoteFacade.h"
#include "ToDoFacade.h"
#include "MailFacade.h"
#include "PatientAttributesContainerFacade.h"
#include "PrescDkFacade.h"
#include "PrescFacade.h"
#include "PrescSVFacade.h"
#include "PrescSVTemplatesFacade.h"
#include "PrescSVWatchFacade.h"
#include "ReportFacade.h"
#include "ReportPluginFacade.h"
#include "MeasurementFacade.h"
#include "SessionFacade.h"
#include "SettingsFacade.h"
#include "SMSFacade.h"
#include "SummaryFacade.h"
#include "GrowthFacade.h"
#include "SymbolFacade.h"
#include "TmClientFacade.h"
#include "TmTemplateAdminFacade.h"
#include "TmWaitListFacade.h"
#include "TimeSerieFacade.h"
#include "UserListFacade.h"
#include "DiagnoseFacade.h"
#include "AdminDiaListFacade.h"
#include "DraftFacade.h"
#include "WarningFacade.h"
#include "StatusCheckFacade.h"
#include "VaccinationFacade.h"
#include "WebBrowserFacade.h"
#include "OccasionTemplateFacade.h"
#include "CasePlanFacade.h"
#include "InPatientFacade.h"
#include "EcAdminFacade.h"
#include "EcClaimFacade.h"
#include "EcStoredCodeFacade.h"
#include "EcSessionHistoryFacade.h"
#include "EcSummationFacade.h"
#include "EcItemStatisticsFacade.h"
#include "EcClaimDiagnosisFacade.h"
#include "EcCompanyFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcProfileFacade.h"
#include "EcAgreementFacade.h"
#include "EcFileExportFacade.h"
#include "EcMainItemFacade.h"
#include "EcClientFacade.h"
#include "EcReportFacade.h"
#include "EcRegistrationFacade.h"
#include "EDkClientFacade.h"
#include "AccidentFacade.h"
#include "SickLeaveLvFacade.h"
#include "TalonLvFacade.h"
#include "CPSFacade.h"
#include "ContactFacade.h"
#include "AttentionFacade.h"
#include "HealthIssueFacade.h"
#include "AdminHealthIssuesFacade.h"
#include "AdminPasswordPolicyFacade.h"
#include "AdminUserFacade.h"
#include "MeasureFacade.h"
#include "MedicalAdviceFacade.h"
#include "ChildDevelopmentFacade.h"
#include "ChildCareFacade.h"
#include "GroupFacade.h"
#include "OftamologyFacade.h"
#include "DrawFacade.h"

#include <QList>

namespace qor {

// The operations of every co-class but the data-row modules' (DataRowFacade.h), co-class by
// co-class. A new co-class adds its list here.
inline QList<FacadeOperationInfo> AllFacadeOperations()
{
    QList<FacadeOperationInfo> operations;
    const auto add = [&](const auto& list) { operations.append(QList<FacadeOperationInfo>(std::begin(list), std::end(list))); };
    add(SessionFacade::kOperations);
    add(SettingsFacade::kOperations);
    add(IncidentFacade::kOperations);
    add(AdminErrorLogFacade::kOperations);
    add(AdminJournalAccessLogFacade::kOperations);
    add(AdminSessionLogFacade::kOperations);
    add(AdminEventFacade::kOperations);
    add(FrameSetFacade::kOperations);
    add(GetPatientFacade::kOperations);
    add(EditPatientFacade::kOperations);
    add(PatientAttributesContainerFacade::kOperations);
    add(AdminTermFacade::kOperations);
    add(AdminCBTemplateFacade::kOperations);
    add(AdminJournalTypeKeywordFacade::kOperations);
    add(AdminContactTypeFacade::kOperations);
    add(AdminMeasureFacade::kOperations);
    add(AdminDrugDosageFacade::kOperations);
    add(AdminReportFacade::kOperations);
    add(AdminPrescListFacade::kOperations);
    add(AdminAidProvRegFacade::kOperations);
    add(AdminVaccineFacade::kOperations);
    add(AdminRadiologyCatalogFacade::kOperations);
    add(AdminLabListFacade::kOperations);
    add(AdminMeasurementTemplateFacade::kOperations);
    add(AdminStatusCheckFacade::kOperations);
    add(AdminTimeSerieFacade::kOperations);
    add(AdminDocGroupFacade::kOperations);
    add(AdminDocTypeFacade::kOperations);
    add(AdminDocSettingFacade::kOperations);
    add(AdminFramesetSettingFacade::kOperations);
    add(FacadeMaintFacade::kOperations);
    add(ManagerMaintFacade::kOperations);
    add(DataAccessMaintFacade::kOperations);
    add(AdminModulesFacade::kOperations);
    add(AdminShareFacade::kOperations);
    add(AdminSignFacade::kOperations);
    add(AdminCodeNumbertypeFacade::kOperations);
    add(AdminInPatientFacade::kOperations);
    add(ReportFacade::kOperations);
    add(ClassAdminFacade::kOperations);
    add(AdminSchoolImportPluginFacade::kOperations);
    add(AbsenceFacade::kOperations);
    add(IntSrvFacade::kOperations);
    add(CaseBookMemoFacade::kOperations);
    add(AddressFacade::kOperations);
    add(AdminOrvexFacade::kOperations);
    add(AdminGantuFacade::kOperations);
    add(CommunicationFacade::kOperations);
    add(JournalFacade::kOperations);
    add(JournalAccessLogFacade::kOperations);
    add(SMSFacade::kOperations);
    add(CardReaderLoggDkFacade::kOperations);
    add(DocumentFacade::kOperations);
    add(DRMsgOutOperations(DocumentFacade::kCoClass).All());
    add(DocumentRadiologyFacade::kOperations);
    add(DocumentClinicalFacade::kOperations);
    add(DocWatchFacade::kOperations);
    add(DictateFacade::kOperations);
    add(TmClientFacade::kOperations);
    add(TmWaitListFacade::kOperations);
    add(AdminExtModuleFacade::kOperations);
    add(InventoryAdminFacade::kOperations);
    add(AdminZipCodeFacade::kOperations);
    add(AdminSymbolListFacade::kOperations);
    add(AdminDrawFacade::kOperations);
    add(AdminATCCodeFacade::kOperations);
    add(AdminReportPluginFacade::kOperations);
    add(AdminTmCodeFacade::kOperations);
    add(AdminTmResourceFacade::kOperations);
    add(AdminTmWaitListFacade::kOperations);
    add(AdminTmUnitSettingsFacade::kOperations);
    add(AdminTmAccessFacade::kOperations);
    add(TmTemplateAdminFacade::kOperations);
    add(UserListFacade::kOperations);
    add(JournalExportFacade::kOperations);
    add(PrescSVTemplatesFacade::kOperations);
    add(PrescSVFacade::kOperations);
    add(DRMsgOutOperations(PrescSVFacade::kCoClass).All());
    add(PrescSVWatchFacade::kOperations);
    add(AidProvFacade::kOperations);
    add(ATCCodeFacade::kOperations);
    add(DRMsgOutOperations(AidProvFacade::kCoClass).All());
    add(PrescDkFacade::kOperations);
    add(DRMsgOutOperations(PrescDkFacade::kCoClass).All());
    add(PrescFacade::kOperations);
    add(DRMsgOutOperations(PrescFacade::kCoClass).All());
    add(TimeSerieFacade::kOperations);
    add(LabFacade::kOperations);
    add(WarningFacade::kOperations);
    add(DiagnoseFacade::kOperations);
    add(AdminDiaListFacade::kOperations);
    add(DRMsgOutOperations(LabFacade::kCoClass).All());
    add(SickListFacade::kOperations);
    add(ReportPluginFacade::kOperations);
    add(ExternalPrintoutFacade::kOperations);
    add(VaccinationFacade::kOperations);
    add(WebBrowserFacade::kOperations);
    add(NoteFacade::kOperations);
    add(ToDoFacade::kOperations);
    add(MailFacade::kOperations);
    add(StatusCheckFacade::kOperations);
    add(OccasionTemplateFacade::kOperations);
    add(CasePlanFacade::kOperations);
    add(AccidentFacade::kOperations);
    add(SickLeaveLvFacade::kOperations);
    add(TalonLvFacade::kOperations);
    add(MeasurementFacade::kOperations);
    add(CPSFacade::kOperations);
    add(AdminCPSFacade::kOperations);
    add(AdminSILFacade::kOperations);
    add(AdminPrescFacade::kOperations);
    add(ContactFacade::kOperations);
    add(SymbolFacade::kOperations);
    add(SummaryFacade::kOperations);
    add(AttentionFacade::kOperations);
    add(MeasureFacade::kOperations);
    add(GrowthFacade::kOperations);
    add(MedicalAdviceFacade::kOperations);
    add(HealthIssueFacade::kOperations);
    add(AdminHealthIssuesFacade::kOperations);
    add(ChildDevelopmentFacade::kOperations);
    add(ChildDevelopmentFacade::kRows.All());
    add(AttestationFacade::kOperations);
    add(DraftFacade::kOperations);
    add(ChildCareFacade::kOperations);
    add(InPatientFacade::kOperations);
    add(AdminUnitFacade::kOperations);
    add(AdminJournalTypeFacade::kOperations);
    add(AdminAccessLevelFacade::kOperations);
    add(AdminAccessTypeFacade::kOperations);
    add(EcClientFacade::kOperations);
    add(EcAdminFacade::kOperations);
    add(EcClaimFacade::kOperations);
    add(EcStoredCodeFacade::kOperations);
    add(EcSessionHistoryFacade::kOperations);
    add(EcSummationFacade::kOperations);
    add(EcItemStatisticsFacade::kOperations);
    add(EcClaimDiagnosisFacade::kOperations);
    add(EcCompanyFacade::kOperations);
    add(EcCodeSystemFacade::kOperations);
    add(EcProfileFacade::kOperations);
    add(EcAgreementFacade::kOperations);
    add(EcFileExportFacade::kOperations);
    add(EcMainItemFacade::kOperations);
    add(EcReportFacade::kOperations);
    add(EcRegistrationFacade::kOperations);
    add(EDkClientFacade::kOperations);
    add(EDkAdminFacade::kOperations);
    add(GroupFacade::kOperations);
    add(OftamologyFacade::kOperations);
    add(DrawFacade::kOperations);
    add(AdminUserFacade::kOperations);
    add(AdminPasswordPolicyFacade::kOperations);
    return operations;
}

} // namespace qor
