#pragma once

#include "FacadeSession.h"
#include "SickListFrames.h"
#include "SickListSelectAddress.h"
#include "ZVdaModule.h"

#include <functional>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TZVModuleFrame;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kSickListCardReport = QStringLiteral("SickList_Card1");
inline const QString kSickListListReport = QStringLiteral("SickList_List1");
inline const QString kSickListFormReport = QStringLiteral("SickList_Form1");
// The name of the printed dataset.
inline const QString kSickListDataSetName = QStringLiteral("SickLeave (SV)");

// What the certificate view shows of one version of a certificate.
struct TCertificateForView {
    QString xmlData;
    QString comment;
    QString certificateVersion; // trimmed
    bool deleted = false;
    std::unique_ptr<DataSet> row;
};

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TSickListReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;
// Picks one of several receivers; nullopt when the user picked none.
using TSickListReceiverChooser = std::function<std::optional<int>(const QList<TSickListReceiver>& receivers)>;

// The Swedish sick-leave certificate module (the SickList facade) in a casebook: the New and
// overview actions, its navigator item, frames by command (made by the makers their libraries
// install, SickListFrames.h), the journal preview of a certificate, its rich preview and the
// header of the view, printing lists and cards of certificates, and sending a certificate as a
// "QorSickLeaveSv" message to a receiver of the agency.
class TZVSickListData : public TZVdaModuleOf<TZVSickListData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miSickList;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook |
                                                           kContextSending;
    static constexpr int kImageIndex = 47;

    // Caption "Sickleave (SV)".
    explicit TZVSickListData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVSickListData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    // The menu with muNewSickList under Create and muViewSickList under View.
    QMenu* GetMainMenu() override;
    // The diagnosis, each degree with both its days and the comment of the row's newest version.
    void RenderDataRowPreview(IDataRow& target) override;
    // Sends the newest version as a "QorSickLeaveSv" message to the receiver the user picks
    // among the agency's addresses with an EID; false, after saying why, when there is none or
    // none was picked. An older-form certificate is refused (qor::Exception); facade and parse
    // errors pass.
    bool SendDataRow(int dataRowID) override;

    // The rich preview of that version (-1 the newest) with its text rows; the row.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version);
    // The view's header in the preview (no text rows) and what the view renders.
    TCertificateForView LoadCertificateForView(TfrmDataRowPreViewRich& preview, int dataRowId, int version);
    // Prints the certificates of source, one report row each with the journal-row fields and the
    // ten print fields; directPrint counts for kSickListCardReport only. False when nothing was
    // printed.
    bool PrintSickLeaveCertificates(const QString& reportName, bool directPrint, DataSet& source);

    void SetReportRunner(TSickListReportRunner runner) { m_reportRunner = std::move(runner); }
    void SetReceiverChooser(TSickListReceiverChooser chooser) { m_chooseReceiver = std::move(chooser); }

private:
    std::unique_ptr<DataSet> LoadRow(int dataRowId, int version) const;
    void LoadHeader(TfrmDataRowPreViewRich& preview, const DataSet& row) const;
    std::optional<int> ReceiverOf(const QList<TSickListReceiver>& receivers);
    QWidget* Make(TSickListFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);

    QAction* m_newSickList;
    QAction* m_viewSickList;
    TSickListReportRunner m_reportRunner;
    TSickListReceiverChooser m_chooseReceiver;
};

// The module of a sick-leave frame; qor::Exception for a frame of another module.
TZVSickListData& SickListModuleOf(const TZVModuleFrame& frame);

// The degrees of reduced capacity of a certificate row whose first and last days are both
// set and above 0, in per cent from 25 up, each with "first - last" in the short date format.
struct TCertificateDegree {
    int degree = 0;
    QString period;
};
QList<TCertificateDegree> CertificateDegrees(const DataSet& row);

// The ten print and list fields (SickListFacade.h) of source into dest: their definitions, and
// the values of source's current row into dest's current row.
void CopyCertificateFieldDefs(DataSet& dest, const DataSet& source);
void CopyCertificateFieldValues(DataSet& dest, const DataSet& source);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterSickListModule();

} // namespace qor
