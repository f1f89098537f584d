#pragma once

#include "DiagnoseFacade.h"
#include "FacadeSession.h"
#include "ModuleFrameMakers.h"
#include "ReportRunner.h"
#include "ZVDRFacade.h"
#include "ReportRunner.h"
#include "ZVdaModule.h"

#include <QList>
#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVModuleFrame;
class TfrmDataRowPreViewRich;

class TZVDiagnoseData;

inline const QString kDiagnoseList1Report = QStringLiteral("Diagnose_List1");
inline const QString kDiagnoseList2Report = QStringLiteral("Diagnose_List2");
inline const QString kDiagnoseList3Report = QStringLiteral("Diagnose_List3");
inline const QString kDiagnoseCard1Report = QStringLiteral("Diagnose_Card1");

// The print kinds of PrintDiagnoses: every row, chronic rows, contact rows not discontinued, one
// diagnosis as a card.
enum class TDiagnosePrintKind { AllRows = 1, Chronic = 2, Contact = 3, Card = 4 };

// The frames of the diagnosis module built in libraries of their own; each installs its maker at
// start. The settings page and the editor (mcNew, mcEdit) are the module's own.
enum class TDiagnoseFrame {
    OverView, // mcOverView: the casebook's diagnoses
    View,     // mcView: one diagnosis by version
};
using DiagnoseFrameMakers = TModuleFrameMakers<TZVDiagnoseData, TDiagnoseFrame>;

// The three mini panel variants, by their parameter text "1", "2", "3".
enum class TDiagnoseMiniVariant { Contact = 1, Chronic = 2, Combined = 3 };
// Makes the mini panel of a variant; installed at start by the mini panel's library.
using TDiagnoseMiniMaker = std::function<QWidget*(QWidget* owner, TZVBusDispatcher& bus, TDiagnoseMiniVariant variant)>;
void SetDiagnoseMiniMaker(TDiagnoseMiniMaker make);

// The diagnosis module: a casebook's diagnoses with their complements (the Diagnose facade: data
// rows and its own operations), its New and overview actions, menus and navigator item, its
// frames by command, the preview and journal lines of a diagnosis, the diagnosis printouts, and
// the diagnoses the overview hands to the next new-diagnosis editor (CopyDataRowIDs).
class TZVDiagnoseData : public TZVdaModuleOf<TZVDiagnoseData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDiagnose;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 19;
    static constexpr QSize kMiniDefaultSize{350, 100};

    // Caption "Diagnosis".
    explicit TZVDiagnoseData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVDiagnoseData() override;

    // The module's data-row facade, bound to its party.
    const TZVDRFacade& Facade();
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // DataRowIDs of stored diagnoses the overview's repeat command hands to the next
    // new-diagnosis editor, which takes and empties them.
    QList<int>& CopyDataRowIDs() { return m_copyDataRowIDs; }

    // A data-row preview owned by owner with the newest version of the diagnosis; nothing is
    // left behind when filling fails.
    QWidget* CreatePreviewFrame(QWidget* owner, int dataRowID);
    // Fills the preview with that version (-1 the newest) and returns the diagnosis row.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version);
    // The register's name; "" unless exactly one register has that id.
    QString GetRegisterName(int diaListID) const;

    // Prints the accepted rows of diagnoses (with complements when given) under reportName;
    // lists with the date-range options, always true; a card answers the print's result.
    bool PrintDiagnoses(const QString& reportName, TDiagnosePrintKind kind, bool directPrint, const DataSet* complements,
                        DataSet& diagnoses);
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    QMenu* GetMainMenu() override;
    void RenderDataRowPreview(IDataRow& target) override;

private:
    void AddFrames();
    void AddMenus();

    QAction* m_newDiagnose;
    QAction* m_viewDiagnose;
    QList<int> m_copyDataRowIDs;
    TZVDRFacade m_facade;
    TReportRunner m_reportRunner;
};

// Whether a diagnosis row of that kind is printed: every row (1, 4), chronic rows (2), contact
// rows not discontinued (3); none for any other kind.
bool DiagnosePrintAccepts(int kind, int canceledBy, bool chronic);

// The diagnosis module of the frame; qor::Exception for a frame of another module.
TZVDiagnoseData& DiagnoseModuleOf(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterDiagnoseModule();

} // namespace qor
