/*
 * Fills the shared row view with the prescription module's rendering, signing and Apodos mark. The
 * base class decides when a row is rendered or signed and calls the overrides here, which reach
 * the server through the data module's session. The mark is set before the first row and again
 * when the module reports saved patient settings.
 */
#include "Prescription_View.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PrescSVFacade.h"
#include "Prescription_Data.h"
#include "PrescriptionViewRender.h"
#include "ZVParty.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

constexpr int kHelpContext = 1004;
constexpr int kApoDosImage = 0;

} // namespace

TfrmPrescriptionView::TfrmPrescriptionView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmPrescriptionRowView(owner, bus, TModuleID::miPrescription, kHelpContext, QStringLiteral("frmNotatInfo")),
      m_apoDos(Named(new QLabel(this), QStringLiteral("pnlApoDos")))
{
    QToolBar& toolBar = *ToolBar();
    m_apoDos->setToolTip(tr("Apodos"));
    m_apoDos->setPixmap(ImageModule2().Prescription_EditImages12().Icons().value(kApoDosImage).pixmap(12, 12));
    toolBar.addWidget(m_apoDos);
    // A QToolBar shows and hides its widgets through their actions, so the label's own hide()
    // would not be enough. PrepareFirstRow brings the mark up once the patient is known.
    ShowOnToolBar(m_apoDos, false);
    QToolButton* btnPatientInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatientInfo"), tr("Patient info..."));
    connect(btnPatientInfo, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Module().EditPatientInfo(); }); });
}

TfrmPrescriptionView::~TfrmPrescriptionView() = default;

// The data module is set after construction, so it is looked up on each use and must be there
// before InitializeFrame.
TZVPrescriptionData& TfrmPrescriptionView::Module() const
{
    return RequireDataModule<TZVPrescriptionData>(*this);
}

void TfrmPrescriptionView::PrepareFirstRow()
{
    Module().UpdateApoDosIndicator(*m_apoDos);
}

// The renderer is built for each call, so it takes the patient and journal type of the party the
// frame has now; without a party the journal type is 0.
std::unique_ptr<DataSet> TfrmPrescriptionView::RenderRow(int version)
{
    const TPrescriptionViewRender render(Module().Session(), TZVPrescriptionData::kPrescriptionImageIndex, PartyPatientID(),
                                         Party() ? Party()->JournalTypeID() : 0);
    return render.Render(Preview(), DataRowID(), version);
}

// The server refuses a version that is not the newest; the error passes through Sign, which then
// leaves the view open.
void TfrmPrescriptionView::SignVersion(int dataRowId, int version)
{
    FacadeProxy::Call(Module().Session(), PrescSVFacade::SignDataRow, dataRowId, version);
}

// Other notifications stop after the base class. The settings are loaded again before the mark is
// updated, or it would follow the values from before the save.
void TfrmPrescriptionView::DoModuleNotify(int value)
{
    TfrmPrescriptionRowView::DoModuleNotify(value);
    if (value != TZVPrescriptionData::kPatientSettingsSaved)
        return;
    ReportingFailures([this] {
        Module().LoadPatientSettings(true);
        Module().UpdateApoDosIndicator(*m_apoDos);
    });
}

} // namespace qor
