#pragma once

#include "FacadeSession.h"
#include "ZVDRFacade.h"
#include "ZVdaModule.h"

#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVModuleFrame;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kVaccinationCardReport = QStringLiteral("Vaccination_Card1");
inline const QString kVaccinationListReport = QStringLiteral("Vaccination_List1");

// Runs a filled report: the report manager's choice by default; tests record it.
using TVaccinationReportRunner = std::function<bool(TZVReportManager& report)>;

// The vaccination module: the vaccine doses a patient received in a casebook, as versioned
// journal rows of the Vaccination facade. Actions for a new vaccination and the overview, the
// casebook navigator item, the frames by command, the row preview, the journal line and the
// printouts "Vaccination_Card1" and "Vaccination_List1".
class TZVVaccinationData : public TZVdaModuleOf<TZVVaccinationData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miVaccination;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kNewImageIndex = 54;

    explicit TZVVaccinationData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVVaccinationData() override;

    // The row facade, bound to the party.
    const TZVDRFacade& Facade();
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    QMenu* GetMainMenu() override;
    // "Vaccination": the vaccine, diseases, dose and the marks of the row (VaccinationTexts.h).
    void RenderDataRowPreview(IDataRow& target) override;

    // Stores the new, changed and deleted rows in one call; the versions the save made, in the
    // rows' order (DataRowID, Version).
    std::unique_ptr<DataSet> SaveRows(DataSet& rows);
    // Fills the preview with that version (-1 the newest) of the row and gives the row back; the
    // caller shows the wait. Facade errors pass.
    std::unique_ptr<DataSet> RenderPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version);
    // Prints the source's rows: the card report from its current row, directly or through the
    // print dialog, keeping the chosen layout; any other report name as a list of every row.
    bool PrintVaccinations(const QString& reportName, DataSet& source, bool directPrint);
    void SetReportRunner(TVaccinationReportRunner runner) { m_reportRunner = std::move(runner); }

private:
    void AddFrames();

    QAction* m_newVaccination;
    QAction* m_viewVaccination;
    TZVDRFacade m_facade;
    TVaccinationReportRunner m_reportRunner;
};

// The vaccination module of the frame; qor::Exception for a frame of another module.
TZVVaccinationData& VaccinationModuleOf(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterVaccinationModule();

} // namespace qor
