/*
 * Registers four electronic attachment kinds, each pairing an editor type with a view type. The
 * create function stored for a kind checks the view state when it is called and hands over to
 * NewView or NewEditor. Both construct the part, give it the party and the document record, and
 * load last; without a stream the part is returned unloaded.
 */
#include "ReferralPartKinds.h"

#include "AttachmentParts.h"
#include "frGenRefAnswer.h"
#include "frGenRefOrder.h"
#include "frGenRefView.h"
#include "frRadOrder1.h"
#include "frRadOrderView.h"
#include "frRadResult.h"
#include "frRadResultView1.h"

namespace qor {

namespace {

const QChar kElectronic = QLatin1Char('E');
const QString kReferralExtension = QStringLiteral("~G1");

// An editor part as the document editor adds it; the parts that read the patient's diagnoses
// and measures read them through the installed values.
template <class Editor>
TDocFrame* NewEditor(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    auto* part = new Editor(context.owner);
    part->SetParty(context.party);
    // Decided at compile time for each editor type, so one without SetClinicalValues still
    // compiles. The call follows SetParty because TZVGenRefOrder passes its party on together with
    // the values; a null party would leave its diagnosis picker disabled.
    if constexpr (requires { part->SetClinicalValues(Referrals::InstalledPatientClinicalValues()); })
        part->SetClinicalValues(Referrals::InstalledPatientClinicalValues());
    part->SetDataSet(context.documentInfo);
    // Has to come between SetParty and the load. Initialize asks the source that SetParty creates,
    // and TZVGenRefAnswer fills its status list here, which would wipe a status loaded earlier.
    part->Initialize();
    if (source.stream)
        part->LoadFromStream(*source.stream);
    return part;
}

// Overload for the views that need no preparation: they convert to the base class, while
// TFrameGenRefView matches the overload below exactly.
void PrepareView(TReferralView&, const QString&) {}

// One view shows both the referral and its answer.
void PrepareView(TFrameGenRefView& view, const QString& extension)
{
    // "~G1" gives true and "~G2" gives false; NewView sets this before the content is read.
    view.IsReferral = extension == kReferralExtension;
}

// A view part hidden until it has read its content.
template <class View>
TDocFrame* NewView(const TAttachmentPartContext& context, const TAttachmentSource& source, const QString& extension)
{
    auto* part = new View(context.owner);
    // TReferralView::FinishPreview shows the part again; without a stream nothing here does, so it
    // stays hidden.
    part->hide();
    PrepareView(*part, extension);
    part->SetParty(context.party);
    part->SetDataSet(context.documentInfo);
    if (source.stream)
        part->LoadFromStream(*source.stream);
    return part;
}

// The electronic kind of the extension: its editor in the document editor, its view elsewhere.
template <class Editor, class View>
void RegisterElectronicKind(TAttachmentPartRegistry& registry, const QString& extension, int pickerKind,
                            TAttachmentNodeKind nodeKind)
{
    TAttachmentPartKind kind;
    kind.letter = kElectronic;
    kind.extensions = {extension};
    kind.pickerKinds = {pickerKind};
    // The extension is captured by copy because the function outlives this call and its reference
    // parameter.
    kind.create = [nodeKind, extension](const TAttachmentPartContext& context, const TAttachmentSource& source) {
        // Every view state other than vsView gets the editor.
        TDocFrame* frame = context.viewState == TViewState::vsView ? NewView<View>(context, source, extension)
                                                                   : NewEditor<Editor>(context, source);
        return TAttachmentPart{frame, nodeKind};
    };
    registry.Register(std::move(kind));
}

} // namespace

void RegisterReferralAttachmentParts(TAttachmentPartRegistry& registry)
{
    RegisterElectronicKind<TZVRadiologyOrder1, TFrameRadOrderView>(registry, QStringLiteral("~R1"), pkRadiologyOrder,
                                                                   TAttachmentNodeKind::RadiologyOrder);
    RegisterElectronicKind<TZVRadiologyResult, TFrameRadResultView>(registry, QStringLiteral("~R2"), pkRadiologyResult,
                                                                    TAttachmentNodeKind::RadiologyResult);
    RegisterElectronicKind<TZVGenRefOrder, TFrameGenRefView>(registry, kReferralExtension, pkReferral,
                                                             TAttachmentNodeKind::Referral);
    RegisterElectronicKind<TZVGenRefAnswer, TFrameGenRefView>(registry, QStringLiteral("~G2"), pkReferralAnswer,
                                                              TAttachmentNodeKind::ReferralAnswer);
}

bool RegisterReferralAttachmentPartKinds()
{
    // The registry's outcome is not reported: the result is true whenever the call returns, so it
    // can serve as an initialiser.
    RegisterReferralAttachmentParts(AttachmentParts());
    return true;
}

} // namespace qor
