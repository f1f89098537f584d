#pragma once

#include "AidProvFacade.h"
#include "PrescSvArticle.h"
#include "PrescriptionSvSending.h"
#include "ReportRunner.h"
#include "ZVdaModule.h"

#include <memory>

class QMenu;

namespace qor {

class DataSet;
class SilDB2;
class TfrmDataRowPreViewRich;

inline const QString kAidListReport = QStringLiteral("AidProv_List1");
inline const QString kAidCurrentListReport = QStringLiteral("AidProv_List2");

// The aid and provision module (Swedish edition): prescription sets of aids and provisions of the
// patient, a header and its article rows through the facade AidProv; the actions for a new aid,
// a new provision and the overview, the casebook navigator item and its popup, mini panels "1"
// (aids) and "2" (provisions), the previews, the list printout and the sending of a stored set.
class TZVAidData : public TZVdaModuleOf<TZVAidData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAidProvisions;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook |
                                                           kContextSending;
    static constexpr int kAidImageIndex = 4;
    static constexpr int kProvisionImageIndex = 5;
    // The prescription module's notification that the patient's prescription data were saved.
    static constexpr int kPatientInfoChanged = 69;

    explicit TZVAidData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVAidData() override;

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // The images of "Aid" and "Provision" before the module overlay.
    int AidImageIndex() const { return m_aidImageIndex; }
    int ProvisionImageIndex() const { return m_provisionImageIndex; }

    // The command for a new set: "A" aids, "P" provisions, "NewCopyAid", "NewCopyProv".
    void RunNewCommand(const QString& paramText);

    // Fills the preview with the set's version (-1 the newest); answers its header.
    std::unique_ptr<DataSet> RenderPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version);
    // The patient's electronic-prescription data (PharmacyID, Information, Language,
    // DeliveryLocation), loaded on first use and again when reload is asked.
    DataSet& LoadPatientInfo(bool reload);
    DataSet* PatientInfo() const { return m_patientInfo.get(); }
    // Opens the patient's prescription attribute page.
    void OpenPatientInfo();
    // The list printout "AidProv_List1" (all) or "AidProv_List2" (younger than a year) of
    // GetAidProvList's lines.
    void PrintList(const QString& reportName, DataSet& list);
    // The article rows the overview marked for a new set.
    TCopyAidList& CopyList() { return m_copyList; }

    QMenu* GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault) override;
    TModuleImage GetModuleImage(const QString& commandName) const override;
    void RenderDataRowPreview(IDataRow& target) override;
    // The patient, unit, prescriber and receiver checks of the stored set, then its sending; the
    // collected problems are shown in one message and nothing is sent.
    bool SendDataRow(int dataRowID) override;

private:
    void AddActions();
    void AddFrames();
    QWidget* CreatePreview(QWidget* owner, int dataRowId);

    QAction* m_newAid = nullptr;
    QAction* m_viewAid = nullptr;
    QAction* m_newProvision = nullptr;
    std::unique_ptr<QMenu> m_navigatorPopup;
    int m_aidImageIndex = kAidImageIndex;
    int m_provisionImageIndex = kProvisionImageIndex;
    std::unique_ptr<DataSet> m_patientInfo;
    TCopyAidList m_copyList;
    TReportRunner m_reportRunner;
};

// Which of the drug database's articles have assortment code "26", for the sending of a set whose
// articles come from it; without a service one is connected, and none answering stops the sending.
AidArticleClassifier AssortmentClassifier(std::shared_ptr<SilDB2> service);

// The aid module of the frame; qor::Exception for a frame of another module.
TZVAidData& AidModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAidProvModule();

} // namespace qor
