#pragma once

#include "QorData.h"
#include "ZVDialogForms.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace qor {

class TFormRegExport;

// One register export: reads its register from the dialog's server and adds its register
// elements to data, showing its progress through the dialog.
class TRegisterExport {
public:
    virtual ~TRegisterExport() = default;
    virtual void Write(TFormRegExport& form, TXMLData data) const = 0;
};

// "Export register": the progress of one export and its Cancel. The caller sets the server and
// ticket of its node, shows the dialog and runs one export operation, which ends by saving.
class TFormRegExport : public TZVFixCaptionForm {
    Q_OBJECT
public:
    explicit TFormRegExport(QWidget* parent = nullptr);

    void SetServerName(const QString& name) { m_serverName = name; }
    void SetSessionTicket(const QString& ticket) { m_sessionTicket = ticket; }
    const QString& ServerName() const { return m_serverName; }
    const QString& SessionTicket() const { return m_sessionTicket; }

    // Shows the text and handles pending events, so that the label repaints and Cancel works.
    void ShowProgress(const QString& text);
    bool Cancelled() const { return m_cancelled; }
    TXMLQorData Document() const { return m_document; }

    // Writes the operation's registers, then saves the document unless cancelled.
    void Export(const TRegisterExport& operation);
    void ExportExtModule(int extModuleId);
    void ExportPluginReport(const QString& pluginReportId);
    void ExportCodeNumberType(const QString& name);
    void ExportDiaList(int diaListId);
    void ExportMeasureList(int measureListId);
    void ExportDrugDosages();
    void ExportJournalTypeKeywords(int journalTypeId);
    // The active terms of a usage; an unknown usage throws "TermUsageID <id> not found".
    void ExportTerms(int termUsageId);
    // The active keywords of the keyword-type usages, each with its definition and values.
    void ExportKeywords();
    void ExportPatientCodeSystems();
    void ExportUserCodeSystems();
    void ExportMeasurements();
    void ExportAddressCodeSystems();
    void ExportUnitCodeSystems();
    void ExportStatusCheckTemplate(int templateId);
    // The template with its rows in their order and their items (TimeSerieRegister.cpp).
    void ExportTimeSerieTemplate(int groupId);
    // A note template with its keyword entries.
    void ExportNoteTemplate(int templateId);
    // A case template of the casebook type with its occasions and their activities.
    void ExportCaseTemplate(int occasionTemplateId);
    // A measurement template with its measurements.
    void ExportMeasurementTemplate(int measurementTemplateId);
    void ExportZipCodes();
    void ExportAtcCodes();
    void ExportPlannerCodes();
    void ExportSymbols();
    void ExportDrawImages();
    void ExportDrawSymbols();
    // One register element per id, in the order given.
    void ExportReportDefs(const QList<int>& reportDefIds);
    void ExportDocForms(const QList<int>& docFormIds);
    void ExportDocTypes(const QList<int>& docTypeIds);
    void ExportExternalPrintouts(const QList<int>& externalPrintoutIds);
    void ExportPrescReg(int prescRegId);
    void ExportAidProvReg(int aidProvRegId);
    // The active vaccines.
    void ExportVaccines();
    // The whole catalogue with its folders and examination types.
    void ExportRadiologyCatalog(int catId);
    void ExportLabCatalog(int catId);
    // The register with every issue, active or not.
    void ExportHealthIssuesList(int healthIssuesListId);
    // The Danish billing's registers, whole (EDkRegisters.cpp).
    void ExportEDkArticles();
    void ExportEDkArticleCodes();
    void ExportEDkArticleGroups();
    void ExportEDkPatientGroups();
    void ExportEDkHealthInsuranceGroups();
    void ExportEDkInvoiceTypes();
    void ExportEDkOrganizationTypes();
    void ExportEDkReferralTypes();
    void ExportEDkReferralTypeLists();
    // One economy application with all it holds (EcModuleExport.cpp).
    void ExportEcModule(int ecModuleId);

private:
    void ButtonCancelClick() { m_cancelled = true; }
    void SaveDocument();

    QLabel* LabelProgress;
    QPushButton* ButtonCancel;
    QString m_serverName;
    QString m_sessionTicket;
    bool m_cancelled = false;
    TXMLQorData m_document;
};

} // namespace qor
