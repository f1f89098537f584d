#pragma once

#include "SickLeaveLvFacade.h"
#include "ZVActionManager.h"
#include "ZVDataRowModule.h"

#include <QMenu>
#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kSickLeaveFormAReport = QStringLiteral("SickLeaveLv_FormA");
inline const QString kSickLeaveFormBReport = QStringLiteral("SickLeaveLv_FormB");

// The Latvian sick-leave module: a casebook's certificates on forms A and B (the SickLeaveLv
// facade), chained by extension; its preview and journal lines of a certificate.
class TZVSickLeaveLvData : public TZVdaModuleOf<TZVSickLeaveLvData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miSickLeaveLv;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook |
                                                           kContextMyWork;
    static constexpr int kImageIndex = 46;

    // Caption "SickLeave (LV)".
    explicit TZVSickLeaveLvData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVSickLeaveLvData() override;

    // The certificates of the row's chain that ended before it, the latest first.
    FacadeDataSet EarlierPeriods(const DataSet& row) const;

    // Prints the certificate on its form, "SickLeaveLv_FormB" for form B, "SickLeaveLv_FormA"
    // otherwise, with the certificate's employer and extension; the print's result.
    bool PrintCard(DataSet& row, bool directPrint) override;
    // Prints the certificate's row of the print dataset "SickLeaveLv" (CertificatePrintRow) with
    // `employer`; its chain is read for an extension or a certificate that continues no sequence
    // id it names.
    bool PrintForm(const DataSet& row, const QString& employer, bool isExtension, bool directPrint);

    // Runs the report item on the print dataset of that name through the print dialog; the
    // print's result.
    bool PrintCertificates(const QString& reportItem, DataSet& print, const QString& dataSetName = QStringLiteral("SickLeaveLv"));

    // The full preview's further rows, appended: "Child:" and "Forward:" when they have a value,
    // then a "Previous" row per earlier period of the chain.
    void AddFullPreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) const;

    // My work has only its overview action, a casebook both; other containers none.
    TZVActionManager* GetActionManager(ContainerType kind) override;
    // "Overview", and "New" except in My work, where a certificate has no patient.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // The mini panel only in a casebook.
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The form and number with the work status, the period, the comment and the chain's earlier
    // periods.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Lapa:", the period, employer, work status, cause and diagnoses; the rows without a value
    // are left out, the others stay contiguous.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    // My work's overview action, its action list and its menu.
    void BuildMyWork();
    // The module's frames, each made by the maker its library installs.
    void AddFrames();
    // The certificates of the row's chain, as the server keeps them.
    FacadeDataSet Chain(const DataSet& row) const;

    // My work's overview and menu: the casebook's are bound to a patient.
    TZVActionManager m_myWorkActions;
    QAction* m_myWorkOverview = nullptr;
    QMenu m_myWorkMenu;
};

// "Lapa:" with the form and number, and what the certificate extends or continues.
QString CertificateSheetText(const DataSet& row);
// StartDate, " - " and EndDate as the fields display them.
QString CertificatePeriodText(const DataSet& row);

// The one-row print dataset of a certificate printed with `employer`: its values, the texts of
// its work status and cause, the end and go-to-work dates in words and, for a chain of two or
// three certificates (`chain`, may be null), the chain's periods by end date.
std::unique_ptr<DataSet> CertificatePrintRow(const DataSet& row, const QString& employer, DataSet* chain);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterSickLeaveLvModule();

} // namespace qor
