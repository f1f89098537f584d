/*
 * Renders one Danish prescription or prescription form into the preview of a read-only frame and
 * signs the version shown. A facade call first decides which of the two the row id stands for, and
 * a prescription then gets its history and forms below its own rows. The data module supplies the
 * session and image indexes, so it must be set before a row is rendered. The frame reaches the
 * module through a registered maker.
 */
#include "PrescriptionDk_View.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkPreviews.h"
#include "PrescriptionDk_Data.h"
#include "PrescriptionPreviews.h"
#include "ZVParty.h"

#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kHelpContext = 27004;

void AddFilledRow(TfrmDataRowPreViewRich& preview, const QString& caption, const QString& text)
{
    if (!text.isEmpty())
        preview.AddTextRow(caption, text);
}

} // namespace

TfrmPrescriptionDkView::TfrmPrescriptionDkView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmPrescriptionRowView(owner, bus, TModuleID::miPrescriptionDk, kHelpContext, QStringLiteral("frmNotatInfo1"))
{
    QToolButton* btnPatInfo = AddTextToolButton(*ToolBar(), QStringLiteral("btnPatInfo"), tr("Patient info..."));
    ShowOnToolBar(btnPatInfo, false);
    // The module is looked up on the click, not here, because the frame is constructed before its
    // data module is set.
    connect(btnPatInfo, &QToolButton::clicked, this,
            [this, btnPatInfo] { ReportingFailures([this, btnPatInfo] { Module().ShowPatientInfoDialog(btnPatInfo); }); });
}

TfrmPrescriptionDkView::~TfrmPrescriptionDkView() = default;

TZVPrescriptionDkData& TfrmPrescriptionDkView::Module() const
{
    return RequireDataModule<TZVPrescriptionDkData>(*this);
}

std::unique_ptr<DataSet> TfrmPrescriptionDkView::RenderRow(int version)
{
    // Prescriptions and forms are opened by the same kind of row id, so the server has to tell
    // them apart before a preview is chosen.
    if (FacadeProxy::Call(Module().Session(), PrescDkFacade::IsPrescription, DataRowID()))
        return RenderPrescription(version);
    int nextRow = 0;
    return TPrescriptionDkPreviews(Module().Session(), Module().OrgImageIndex(), Module().FormImageIndex())
        .FormPreview(Preview(), DataRowID(), version, TDkPreviewStyle::View, nextRow);
}

std::unique_ptr<DataSet> TfrmPrescriptionDkView::RenderPrescription(int version)
{
    const FacadeSession session = Module().Session();
    const TPrescriptionDkPreviews previews(session, Module().OrgImageIndex(), Module().FormImageIndex());
    int nextRow = 0;
    std::unique_ptr<DataSet> row = previews.PrescriptionPreview(Preview(), DataRowID(), version, TDkPreviewStyle::View, nextRow);
    // Without a row there is no origin id to read below, and no history or forms are added. The
    // caller gets the empty set.
    if (row->IsEmpty())
        return row;
    Preview().AddTextRow(QString(), QString());
    const int patientId = PartyPatientID();
    // A view without a party asks with journal type 0 instead of dereferencing null.
    const int journalTypeId = Party() ? Party()->JournalTypeID() : 0;
    const std::unique_ptr<DataSet> history = FacadeProxy::Call(session, PrescDkFacade::GetDoseChanges, patientId, journalTypeId,
                                                               DataRowID());
    AddFilledRow(Preview(), tr("Dosage history"), DoseHistoryText(*history, DataRowID()));
    // The forms are asked for by the row's origin id, whereas the history above uses the id of the
    // row shown.
    const std::unique_ptr<DataSet> forms = FacadeProxy::Call(session, PrescDkFacade::GetFormsOfPrescription, patientId,
                                                             journalTypeId, row->FieldByName(kOriginDataRowID).AsInteger());
    // As with the history, an empty text adds no row, so the caption does not appear alone.
    AddFilledRow(Preview(), tr("Prescription forms"), FormsOfMedicationText(*forms));
    return row;
}

void TfrmPrescriptionDkView::SignVersion(int dataRowId, int version)
{
    FacadeProxy::Call(Module().Session(), PrescDkFacade::SignDataRow, dataRowId, version);
}

bool RegisterPrescriptionDkViewFrames()
{
    // The maker passes on only the owner, so the frame uses the application bus. With a null owner
    // the caller has to delete the frame.
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::View,
                                   [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                       return new TfrmPrescriptionDkView(owner);
                                   });
    return true;
}

} // namespace qor
