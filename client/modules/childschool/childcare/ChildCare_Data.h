#pragma once

#include "ChildCareKinds.h"
#include "FacadeOp.h"
#include "FacadeSession.h"
#include "ReportRunner.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QMenu>

#include <memory>

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVModuleFrame;

inline const QString kChildCareListMyWorkReport = QStringLiteral("ChildCare_List_MyWork");
inline const QString kChildCareCardMyWorkReport = QStringLiteral("ChildCare_Card_MyWork");
inline const QString kChildCareListPatAdmReport = QStringLiteral("ChildCare_List_PatAdm");

// The child care module: a child's registrations at child care centres, admissions to child
// health care and care periods, read and written through the "ChildCare" facade. "My work"
// gets the centre overview and the centre actions; casebook and patient administration the
// patient's overview, the three mini panels and the New actions of every kind.
class TZVChildCareData : public TZVdaModuleOf<TZVChildCareData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miChildCare;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextPatientSearch |
                                                           kContextMyWork | kContextCasebook | kContextPatientAdm;
    // cxModules images: child care, child health care, centre.
    static constexpr int kCareImageIndex = 10;
    static constexpr int kCentreImageIndex = 11;
    static constexpr int kHealthCareImageIndex = 12;
    // The parameter text of a registration opened to take copied links.
    static constexpr auto kPasteLink = QLatin1StringView("PasteLink");

    // Caption "Child health care".
    explicit TZVChildCareData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVChildCareData() override;

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;

    QAction* ViewChildCareAction() const { return m_viewChildCare; }
    QAction* NewChildHealthCareAction() const { return m_newChildHealthCare; }
    QAction* NewChildCareCareAction() const { return m_newChildCareCare; }
    QAction* NewCentreAction() const { return m_newCentre; }
    QAction* ViewCentreAction() const { return m_viewCentre; }
    QMenu& PopupNavigatorMenu() { return m_navigatorPopup; }

    // Opens the admission of a patient that has exactly one, else a new one.
    void NewChildHealthCare();
    // In a casebook: the three New actions enabled, "Registration to child health care" disabled
    // once the patient has an admission. Nothing in other containers.
    void UpdateNewActions();
    // A new centre registration (mcEdit, vsNew), with the parameter text when given.
    void OpenCentreRegistrationEditor(const QString& paramsText);

    // The record of that kind into the preview: Mode 1 the preview slide, 2 a view frame; version -1
    // the newest. The loaded recordset is handed back.
    enum class TPreviewMode { pmSlide = 1, pmView = 2 };
    std::unique_ptr<DataSet> RenderPreview(TChildCareKind kind, TfrmPreViewRich& preview, const QString& itemId,
                                           TPreviewMode mode, int version = -1);
    // The printouts; true.
    bool PrintCentreList(const QString& reportName, int responsibleId, int centreId);
    bool PrintCentreRegistrationCard(const QString& reportName, int version, const QString& itemId);
    bool PrintCasebookCard(const QString& reportName, int patientId);
    // Tests record the reports instead of printing them.
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // The record's newest version (-1) or that version.
    std::unique_ptr<DataSet> LoadRecord(TChildCareKind kind, const QString& itemId, int version = -1) const;
    // Every version of the record.
    std::unique_ptr<DataSet> LoadVersions(TChildCareKind kind, const QString& itemId) const;
    // The party's patient's records of that kind.
    std::unique_ptr<DataSet> PatientRecords(TChildCareKind kind) const;

    // TZVdaModule
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    TZVActionManager* GetActionManager(ContainerType kind) override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    QMenu* GetMainMenu() override;
    QMenu* GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    QString GetCommandCaption(const QString& commandText) const override;
    TModuleImage GetModuleImage(const QString& commandName) const override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

public slots:
    // The shell's "send to" of child care: the registration editor with "PasteLink".
    void act4CSendTo_ChildCareExecute();

private:
    void BuildActions();
    void BuildMenus();
    QWidget* MakeFrame(QWidget* owner, const TZVOpenModuleCommand& command);
    bool InPatientContainer() const;
    void RunCommand(TModuleCommand kind, TViewState viewState, const QString& itemId = {});

    TZVActionManager m_casebookActions;
    TZVActionManager m_myWorkActions;
    QAction* m_viewChildCare = nullptr;
    QAction* m_newChildHealthCare = nullptr;
    QAction* m_newChildCareCare = nullptr;
    QAction* m_childCare = nullptr;
    QAction* m_newCentre = nullptr;
    QAction* m_viewCentre = nullptr;
    QAction* m_myWorkNewCentre = nullptr;
    int m_careImage = kCareImageIndex;
    int m_healthCareImage = kHealthCareImageIndex;
    int m_centreImage = kCentreImageIndex;
    QMenu m_journalMenu;
    QMenu m_navigatorPopup;
    TReportRunner m_reportRunner;
};

// Delete the record with that key (its GUID text) through the facade.
void DeleteCentreRegistration(const FacadeSession& session, const QString& itemId);
void DeleteAdmission(const FacadeSession& session, const QString& itemId);
void DeleteCare(const FacadeSession& session, const QString& itemId);

// The child care module of the frame; qor::Exception for a frame of another module.
TZVChildCareData& ChildCareModuleOf(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterChildCareModule();

} // namespace qor
