#pragma once

#include "FacadeSession.h"
#include "ZVDRFacade.h"
#include "ZVdaModule.h"

#include <QList>

#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kMeasureCardReport = QStringLiteral("Measure_Card1");
inline const QString kMeasureListReport = QStringLiteral("Measure_List1");

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TMeasureReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The measure module: the procedures carried out in a casebook (the Measure facade: data rows and
// the measure lists they are picked from), its frames by command, the preview and journal lines
// of a procedure, its printouts and the rows to repeat in the next new procedure.
class TZVMeasureData : public TZVdaModuleOf<TZVMeasureData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miMeasure;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook | kContextSettings | kContextMiniPanels;
    static constexpr int kImageIndex = 32;

    // Caption "Procedure".
    explicit TZVMeasureData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVMeasureData() override;

    // A row's DataDate in the short date form, with the time when UseTime.
    static QString DateText(const DataSet& row);
    // A comment on one line: carriage returns dropped, each line feed a blank.
    static QString OneLine(QString text);
    // The module's data-row facade, bound to its party.
    const TZVDRFacade& Facade();
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The measure list's name, trimmed; empty unless exactly one list has the id.
    QString MeasureListName(const QVariant& measureListID) const;

    // A data-row preview owned by owner with the newest version of the procedure; nothing is left
    // behind when filling fails.
    QWidget* CreatePreview(QWidget* owner, int dataRowID);
    // Fills the preview with the procedure's version (-1 the newest) and returns its row.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // "Measure_Card1" answers the print's result (the last chosen printout is kept for the
    // following cards); any other name is a list printout with the date options and answers true.
    bool PrintMeasures(const QString& reportName, DataSet& rows, bool directPrint);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TMeasureReportRunner runner) { m_reportRunner = std::move(runner); }

    // The DataRowIDs the next new-procedure frame copies (and then clears).
    QList<int>& RepeatRowIDs() { return m_repeatRowIDs; }

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    TModuleImage GetModuleImage(const QString& commandName) const override;
    void RenderDataRowPreview(IDataRow& target) override;

private:
    void AddMenus();
    void AddFrames();
    bool RunReport(TZVReportManager& report, bool directPrint);

    QAction* m_newMeasure;
    QAction* m_overview;
    TZVDRFacade m_facade;
    QList<int> m_repeatRowIDs;
    TMeasureReportRunner m_reportRunner;
};

// The measure module of the frame; qor::Exception for a frame of another module.
TZVMeasureData& MeasureModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterMeasureModule();

} // namespace qor
