#pragma once

#include "FacadeSession.h"
#include "InPatientFacade.h"
#include "ReportRunner.h"
#include "ZVdaModule.h"

#include <memory>

class QComboBox;

namespace qor {

class DataSet;
class Field;
class TfrmPreViewRich;
class TZVModuleFrame;

// The data module of in-patient care: the patients' stays (care episodes) at units with their
// ward, room and bed. In "My work" it is the ward board of the user's unit ("Inpatient"); in a
// casebook or patient administration it lists the open patient's stays ("Care episode"). Reads
// and writes through the "InPatient" facade and keeps no stays between calls.
class TZVInPatientData : public TZVdaModuleOf<TZVInPatientData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miInPatient;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextPatientSearch |
                                                           kContextMyWork | kContextCasebook | kContextPatientAdm;
    static constexpr int kActionImageIndex = 27;
    static constexpr auto kPasteLink = QLatin1StringView("PasteLink");
    static constexpr auto kStayParam = QLatin1StringView("IPGUID");
    static constexpr auto kCardReport = QLatin1StringView("InPatient_Card1");
    static constexpr auto kPatientListReport = QLatin1StringView("InPatient_List_PatAdm");
    static constexpr auto kMyWorkListReport = QLatin1StringView("InPatient_List_MyWork");

    // How RenderStay shows the patient: kWithPatient adds the "Patient" row in "My work".
    enum TRenderMode { kWithoutPatient = 1, kWithPatient = 2 };

    explicit TZVInPatientData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* NewAction() const { return m_new; }
    QAction* ViewAction() const { return m_view; }
    QAction* SendToAction() const { return m_sendTo; }

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;
    bool InMyWork() const { return PartyContainer() == ContainerType::ctUser; }
    // "Inpatient" in "My work", else "Care episode".
    QString ItemCaption() const;

    // Fills the preview with the stay (version -1: the newest) and hands back its stay row. The
    // wait state ends also when a call fails.
    std::unique_ptr<DataSet> RenderStay(TfrmPreViewRich& preview, const QString& stayGuid, TRenderMode mode, int version);
    // "InPatient_Card1" prints one record per stay row with "Careliable" when careProviders is
    // given; the two lists print the list rows. The print dialog's result (directPrint skips it).
    bool PrintStays(const QString& reportName, DataSet& stays, DataSet* careProviders, bool directPrint);
    // One card per stay, the first through the print dialog; stops at the first not printed.
    void PrintStayCards(const QList<QString>& stayGuids);
    // Every row of the combo replaced by the units offered, object UnitID.
    void FillUnitList(QComboBox& combo);
    // Runs the editor for a new stay; params (such as "PasteLink") become its parameter text.
    void OpenNewStayEditor(const QString& params = QString());

    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // TZVdaModule
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    // The base's menu after the captions of its items follow the container kind.
    QMenu* GetMainMenu() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;

private:
    QWidget* CreateStayPreview(QWidget* owner, const TZVOpenModuleCommand& command);
    void UpdateCaptions();

    QAction* m_new;
    QAction* m_view;
    QAction* m_sendTo;
    QAction* m_newItem = nullptr;
    QAction* m_viewItem = nullptr;
    TReportRunner m_reportRunner;
};

// The names of the care providers' users joined with ", "; empty without rows.
QString CareProviderNames(DataSet* careProviders);
// A list row's UserStr ("A,B,") trimmed, without its final ",": "A,B".
QString UserStrNames(const QString& userStr);
// A list row's UserStr ("A,B,") as "A, B".
QString CareProviderText(const QString& userStr);
// The value as short date and short time; empty for null and for the zero date (30 December 1899).
QString ShortDateTimeText(const Field& value);
QString ShortDateText(const Field& value);
// The text with every line break (CR LF, lone CR or LF) turned into one blank.
QString LineBreaksAsBlanks(QString text);
// The session of the frame data; qor::Exception without one.
FacadeSession FrameDataSession();
// The unit's name as the frame data knows it.
QString UnitName(int unitId);

// Deletes the stay of that GUID text; qor::Exception before any call for a text that is no GUID.
void DeleteInPatientStay(const FacadeSession& session, const QString& guidText);
// The stays an overview deletes: the checked rows' after asking "Do you want to delete %1
// registrations?", else the selected row's after asking for the selected one; none on Cancel.
QList<QString> ConfirmedStayDeletion(int checkedRows, const QList<QString>& checkedStays, const QString& selectedStay);

// The in-patient module of the frame; qor::Exception for a frame of another module.
TZVInPatientData& InPatientModule(const TZVModuleFrame& frame);

bool RegisterInPatientModule();

} // namespace qor
