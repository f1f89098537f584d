#pragma once

#include "FacadeSession.h"
#include "MeasurementFrames.h"
#include "ZVDRFacade.h"
#include "ZVdaModule.h"

#include <QDateTime>
#include <functional>
#include <memory>

class QAction;
class QTextDocumentFragment;

namespace qor {

class DataSet;
class TZVModuleFrame;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kMeasurementCardReport = QStringLiteral("Measurement_Card1");
inline const QString kMeasurementListReport = QStringLiteral("Measurement_List1");

// A measurement as the facade gives it: its data row, its items and the chosen values of its
// choice items (MeasurementFacade.h). Sets a read gives are never null.
struct TMeasurementRows {
    std::unique_ptr<DataSet> measurement;
    std::unique_ptr<DataSet> items;
    std::unique_ptr<DataSet> values;
};

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TMeasurementReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The measurement module: named sets of measured items of a casebook (the Measurement facade),
// its New, Overview and Graph actions, its navigator item, its frames by command (made by the
// makers their libraries install, MeasurementFrames.h), the rich preview of a measurement, its
// lines in the casebook journal, printing cards and lists, and signing.
class TZVMeasurementData : public TZVdaModuleOf<TZVMeasurementData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miMeasurement;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 33;
    static constexpr int kGraphImageIndex = 24;

    // Caption "Measurement".
    explicit TZVMeasurementData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVMeasurementData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The module's data-row facade, bound to its party.
    const TZVDRFacade& Facade();

    // Empty sets in the facade's layouts.
    TMeasurementRows NewMeasurement() const;
    // That version (-1 the newest) with its items and values; empty sets for no such row.
    TMeasurementRows LoadMeasurement(int dataRowID, int version = -1) const;
    // Saves the pending changes of the three sets; the DataRowID.
    int SaveMeasurement(TMeasurementRows& rows) const;
    // Signs that version, which must be the newest; the caller posts 1041.
    void SignMeasurement(int dataRowID, int version) const;

    // Renders that version (-1 the newest) into the preview: the header, "Name:", "Comment:"
    // when given, then one item table per item in SortOrder. Answers the measurement row.
    std::unique_ptr<DataSet> RenderMeasurement(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // A preview owned by owner with the newest version; nothing is left behind when rendering
    // fails.
    QWidget* CreatePreviewFrame(QWidget* owner, int dataRowID);
    // Prints the measurements (their Name and Comment with the journal-row fields) as the report
    // item; items, when given, become the related "Items" linked by DatarowId. The card takes
    // directPrint, the other reports the print options frame. False when nothing was printed.
    bool PrintMeasurements(const QString& reportName, DataSet& measurements, bool directPrint, DataSet* items);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TMeasurementReportRunner runner) { m_reportRunner = std::move(runner); }

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    // The module's menu as built.
    QMenu* GetMainMenu() override { return &MainMenu(); }
    // Overview (mcOverView), Graph (mcCustom2), New (mcNew, vsNew), in this order.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // The name (and comment) of the newest version at level 0, then one item table per item at
    // level 1; nothing unless the facade gives exactly one measurement row.
    void RenderDataRowPreview(IDataRow& target) override;

private:
    void AddMenus();
    void AddFrames();
    QWidget* Make(TMeasurementFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);
    bool RunReport(TZVReportManager& report, bool directPrint);

    QAction* m_newMeasurement;
    QAction* m_graph;
    QAction* m_overview;
    // "Measurements": does nothing itself, its menu holds the overview and the graph.
    QAction* m_measurements;
    TZVDRFacade m_facade;
    TMeasurementReportRunner m_reportRunner;
};

// The module of a measurement frame; qor::Exception for a frame of another module.
TZVMeasurementData& MeasurementModuleOf(const TZVModuleFrame& frame);

// The names of the chosen values of the item (the values whose ItemID, and when both sets carry
// them DataRowID and Version, are the item's), in the values' order, joined by ", ".
QString ChoiceValuesText(const DataSet& item, DataSet& values);
// For every item with an empty TermValue, its chosen values (ChoiceValuesText) as its TermValue;
// what printouts show of choice items.
void FillChoiceTermValues(DataSet& items, DataSet& values);
// The item's date in the short date format, a blank, and its time in the short time format
// unless the time is 00:00.
QString ItemDateText(const QDateTime& itemDate);
// The table of one item (the current record of items): "*" and the term name for a deviating
// item, the value (ChoiceValuesText when it has values, else TermValue), two blanks and the
// unit, the date (ItemDateText), and a row of its own for a comment; struck out when deleted,
// highlighted when deviating.
QTextDocumentFragment MeasurementItemTable(const DataSet& item, DataSet& values, bool deleted);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterMeasurementModule();

} // namespace qor
