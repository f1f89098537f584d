/*
 * Fills the general prescription row view with the international module's calls: rendering,
 * signing and printing go through the data module and the Presc facade. The base class decides
 * when to render and which version; the methods here only carry that out. The view is created
 * through the maker that RegisterPrescViewFrames installs, so this has to run before the module is
 * asked for a view.
 */
#include "Presc_View.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "PrescFacade.h"
#include "PrescRowTexts.h"
#include "Presc_Data.h"
#include "ZVShadowPanel.h"

namespace qor {

namespace {

constexpr int kHelpContext = 16004;
constexpr int kMinimumPanelHeight = 250;

} // namespace

TfrmPrescView::TfrmPrescView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmPrescriptionRowView(owner, bus, TModuleID::miPresc, kHelpContext, QStringLiteral("frmNotatInfo1"))
{
    SetCaption(tr("View prescription"));
    SetCanPrint(true);
    BackPanel()->setMinimumHeight(kMinimumPanelHeight);
}

TfrmPrescView::~TfrmPrescView() = default;

// Needs the data module to be set on the frame before anything is rendered, signed or printed.
TZVPrescData& TfrmPrescView::Module() const
{
    return RequireDataModule<TZVPrescData>(*this);
}

std::unique_ptr<DataSet> TfrmPrescView::RenderRow(int version)
{
    return Module().LoadPrescriptionPreview(Preview(), DataRowID(), TPrescPreviewMode::View, version);
}

void TfrmPrescView::RowShown()
{
    // Computed afresh for each row: a preview 600 high gives 600, and one 180 high afterwards
    // brings the panel back to 250.
    BackPanel()->setMinimumHeight(std::max(kMinimumPanelHeight, Preview().height()));
}

void TfrmPrescView::Print()
{
    // Fetches the row again by its id without a version, so the card does not depend on the
    // version on screen.
    const std::unique_ptr<DataSet> row = FacadeProxy::Call(Module().Session(), PrescFacade::GetPrescription, DataRowID());
    Module().PrintPrescriptions(kPrescCardReport, *row, false);
}

// The version goes along so that the signature lands on the text the user has in front of him.
void TfrmPrescView::SignVersion(int dataRowId, int version)
{
    FacadeProxy::Call(Module().Session(), PrescFacade::SignPrescription, dataRowId, version);
}

bool RegisterPrescViewFrames()
{
    // The maker uses only the owner; the data module and the row's parameters are given to the
    // frame after its creation.
    PrescFrameMakers::Set(TPrescFrame::View, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TfrmPrescView(owner);
    });
    return true;
}

} // namespace qor
