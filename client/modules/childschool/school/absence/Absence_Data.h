#pragma once

#include "FacadeSession.h"
#include "ReportRunner.h"
#include "ZVdaModule.h"

#include <QDate>
#include <QSize>

#include <memory>

class QAction;

namespace qor {

class DataSet;
class TfrmPreViewRich;

inline const QString kAbsenceListMyWorkReport = QStringLiteral("Absence_List1_MyWork");
inline const QString kAbsenceCardMyWorkReport = QStringLiteral("Absence_Card1_MyWork");
inline const QString kAbsenceListPatAdmReport = QStringLiteral("Absence_List1_PatAdm");
inline const QString kAbsenceCardPatAdmReport = QStringLiteral("Absence_Card1_PatAdm");

// What the My-work overview's list printout covers: a school, a school year, one class (0 for
// every class of the school and year) and the day that chooses the attendances.
struct TAbsenceListChoice {
    int schoolId = 0;
    int schoolYearId = 0;
    int classId = 0;
    QDate date;
};

// The pupil absence module: absences of school attendances through the Absence facade, with the
// schools, school years, classes and attendances read through the class administration facade
// (never written here); its frames by command and container, the absence preview and the
// printouts of lists and cards.
class TZVAbsenceData : public TZVdaModuleOf<TZVAbsenceData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAbsence;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork | kContextCasebook |
                                                           kContextPatientAdm;
    static constexpr int kImageIndex = 1;
    static constexpr QSize kMiniDefaultSize{300, 100};

    // Caption "Absence".
    explicit TZVAbsenceData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // The schools of the session's unit, all schools when the unit has none.
    std::unique_ptr<DataSet> GetSchools() const;
    // The classes of the school in the school year.
    std::unique_ptr<DataSet> GetClasses(int schoolId, int schoolYearId) const;
    // Deletes the absence; nothing happens for one the server no longer has.
    void DeleteAbsence(int schoolAbsenceId) const;

    // Fills the preview with the absence; cleared when there is none. The school year's row is
    // captioned schoolYearCaption, "School year:" when that is empty.
    void BuildPreview(TfrmPreViewRich& preview, int schoolAbsenceId, const QString& schoolYearCaption = {}) const;

    // Every absence of the chosen classes in class order, through the print dialog.
    void PrintAbsenceList(const TAbsenceListChoice& choice);
    // The card of the absence row (a GetAbsence row); directPrint prints on the printout and
    // printer chosen for the previous card. False when the print dialog was cancelled.
    bool PrintAbsenceCard(const DataSet& absence, bool directPrint);
    // The pupil's absences from the first row, through the print dialog.
    void PrintPatientAbsenceList(DataSet& absences);
    // One card of the pupil's, always through the print dialog; false when it was cancelled.
    bool PrintPatientAbsenceCard(const DataSet& absence);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // Runs the module's own command of that kind for the data row (-1 for none).
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID = -1, const QString& paramLine = {});

    // A mini only for "MMYear" or "MMAll" in a casebook or patient administration.
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    // No minis in "My work".
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    void AddFrames();
    bool PrintRows(const QString& reportName, DataSet& rows, std::optional<bool> directPrint);
    bool InPatientContainer() const;

    QAction* m_newAbsence;
    QAction* m_overview;
    TReportRunner m_reportRunner;
};

// The absence module of the frame; qor::Exception for a frame of another module.
TZVAbsenceData& AbsenceModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAbsenceModule();

} // namespace qor
