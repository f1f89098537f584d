#pragma once

#include "AccidentFacade.h"
#include "FacadeSession.h"
#include "ZVdaModule.h"

#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kAccidentCardReport = QStringLiteral("Accident_Card1");
inline const QString kAccidentListReport = QStringLiteral("Accident_List1");

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TAccidentReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The accident module: a casebook's accidents with their event, scene, circumstance and body
// parts (the Accident facade), its frames by command, the preview and journal lines of an
// accident and its printouts.
class TZVAccidentData : public TZVdaModuleOf<TZVAccidentData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAccident;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 2;

    // Caption "Accident".
    explicit TZVAccidentData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVAccidentData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // An accident's newest version (-1) or that version: its row and body parts.
    AccidentFacade::AccidentRecord Accident(int dataRowID, int version = -1) const;
    // The body parts' names joined by "," without blanks.
    static QString BodyPartNames(DataSet& bodyParts);
    // The list form's BodyPartText without the separator that ends it.
    static QString ListedBodyParts(const DataSet& listRow);

    // Fills the preview with the accident's version (-1 the newest) and returns its row.
    std::unique_ptr<DataSet> BuildPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // A data-row preview owned by owner with the newest version; nothing is left behind when
    // filling fails.
    QWidget* CreatePreview(QWidget* owner, int dataRowID);
    // Prints the source's accidents, each with its body parts. "Accident_Card1" answers the
    // print's result (the last chosen printout is kept for the following cards), any other name
    // true.
    bool PrintAccidents(const QString& reportName, bool directPrint, DataSet& source);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TAccidentReportRunner runner) { m_reportRunner = std::move(runner); }

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    TModuleImage GetModuleImage(const QString& commandName) const override;
    void RenderDataRowPreview(IDataRow& target) override;

private:
    void AddMenus();
    void AddFrames();
    bool RunReport(TZVReportManager& report, bool directPrint);

    QAction* m_newAccident;
    QAction* m_overview;
    TAccidentReportRunner m_reportRunner;
};

// The accident module of the frame; qor::Exception for a frame of another module.
TZVAccidentData& AccidentModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAccidentModule();

} // namespace qor
