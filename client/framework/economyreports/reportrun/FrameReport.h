#pragma once

#include "FacadeSession.h"
#include "ReportRun.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;

// The stored report and list definitions of an economy module on the pages "Reports" and
// "Lists", with the run conditions (period or the session given, cash registers, print
// definition). New, Edit and Delete work on the definitions; Run computes the current one.
class TFrameReport final : public QWidget {
    Q_OBJECT

public:
    enum TPage { pgReports = 0, pgLists = 1 };

    struct TSetup {
        FacadeSession facade;
        int userID = 0; // 0: no cash registers of a user offered (the console)
        int ecModuleID = 0;
        QString ecModuleName;
        QString unitCaption; // the module's caption of cash register units
        int ecCashRegID = 0; // 0: every cash register of the user in the module
        int trSessionID = 0; // 0: a period run
    };

    explicit TFrameReport(QWidget* parent = nullptr);
    ~TFrameReport() override;

    // Opens on page startPage with the definition ecReportID current when it is above 0.
    void SetupReports(const TSetup& setup, TPage startPage, int ecReportID);
    // The instant report: one list condition kept in memory, run over the period.
    void SetupInstant(const TSetup& setup);
    // "Edit condition" of the instant report.
    void EditInstantCondition();
    // "Run" of the instant report, by the chosen output option.
    void RunInstant();

    // kind 1 report, 2 list; the current definition when not new.
    void EditDefinition(int kind, bool isNew);
    // Asks, then stores the module's definitions without the current one.
    void DeleteDefinition();
    // Runs the current definition of the page.
    void RunCurrent();
    // "Select cash register": the user's cash registers of the module in a picker.
    void SelectCashRegisters();
    // "Select cashier": the users whose receipts a run counts, chosen by unit.
    void SelectCashiers();
    // "Select Qor unit": the care units whose receipts a run counts.
    void SelectQorUnits();
    // "Select cash register unit": the module's cash register units whose lines a run counts.
    void SelectEcUnits();
    // "Select resp care provider": the care providers whose lines a run counts, chosen by unit.
    void SelectCareProviders();
    // "Add company": the company OnSelectCompany gives, once; "Delete": the focused one.
    void AddCompany();
    void DeleteCompany();
    // "More >>" / "<< Less": shows or hides the print definition, cashiers, care providers,
    // companies and care units.
    void ToggleMoreConditions();

    int SessionID() const { return m_setup.trSessionID; }
    // The EcReportID of the page's current definition; 0 without one.
    int CurrentEcReportID() const;

    QTabWidget& Pages() const { return *m_pages; }
    QTreeWidget& DefinitionList(TPage page) const { return *m_lists[page]; }
    QListWidget& CashRegisters() const { return *m_cashRegisters; }
    QListWidget& Cashiers() const { return *m_cashiers; }
    QListWidget& EcUnits() const { return *m_ecUnits; }
    QListWidget& CareProviders() const { return *m_careProviders; }
    QListWidget& Companies() const { return *m_companies; }
    // "Per cash register unit": a stored definition runs once for each chosen unit.
    QCheckBox& PerEcUnit() const { return *m_perEcUnit; }
    QListWidget& QorUnits() const { return *m_qorUnits; }
    TZVDropDownMonthCalendar& FromDate() const { return *m_from; }
    TZVDropDownMonthCalendar& ToDate() const { return *m_to; }
    QComboBox& PrintDefinitions() const { return *m_printDefinitions; }
    QLabel& SessionLabel() const { return *m_sessionLabel; }
    QWidget& InstantPanel() const { return *m_instantPanel; }
    enum TOutputOption { ooListConditioned, ooCalculatedSum, ooListAll, ooAutoReport };
    QRadioButton& OutputOption(TOutputOption option) const { return *m_outputOptions[option]; }
    // "Count:", "Fee:", "Reimbursement:", "VAT:" of a calculated sum.
    QLabel& Total(int position) const { return *m_totals[position]; }
    const DataSet& InstantDefinition() const { return *m_instantDefinition; }

    TReportRunHandlers Handlers;
    // "Auto report": the period to show.
    std::function<void(const QDateTime& from, const QDateTime& to)> OnAutoReport;
    // "Add company": id and name of the company chosen, id 0 for none.
    std::function<void(int& id, QString& name)> OnSelectCompany;

private:
    TPage CurrentPage() const;
    void FetchList(int currentEcReportID);
    void FillCashRegisters();
    void CaptionUnitControls();
    void SelectUsers(QListWidget& target, const QString& caption);
    void FillPrintDefinitions();
    void SelectReportPrintDefinition();
    void StartDateLeft();
    QWidget* BuildPage(TPage page);
    QWidget* BuildInstantPanel();
    void ClearTotals();
    void UpdateInstantControls();
    TReportRunRequest Request(TReportRunRequest::TMode mode, const QString& name) const;

    TSetup m_setup;
    std::unique_ptr<DataSet> m_definitions;
    QTabWidget* m_pages;
    QTreeWidget* m_lists[2];
    QListWidget* m_cashRegisters;
    QListWidget* m_ecUnits;
    QListWidget* m_cashiers;
    QListWidget* m_careProviders;
    QListWidget* m_companies;
    QListWidget* m_qorUnits;
    QCheckBox* m_perEcUnit;
    QPushButton* m_selectEcUnits = nullptr;
    QPushButton* m_moreLess = nullptr;
    QWidget* m_moreConditions = nullptr;
    TZVDropDownMonthCalendar* m_from;
    TZVDropDownMonthCalendar* m_to;
    QComboBox* m_printDefinitions;
    QLabel* m_sessionCaption;
    QLabel* m_sessionLabel;
    QWidget* m_instantPanel;
    QPushButton* m_editCondition = nullptr;
    QRadioButton* m_outputOptions[4] = {};
    QLabel* m_totals[4] = {};
    std::unique_ptr<DataSet> m_instantDefinition;
};

} // namespace qor
