/*
 * Registers the radiology order and result attachments, each with an editor and a view class, in
 * the attachment part registry. The registry keeps a create function per kind, and the view state
 * in its context decides at each call which of the two classes is built. Both paths hand party and
 * document data set to the part before any content is read.
 */
#include "ReferralPartKinds.h"

#include "AttachmentParts.h"
#include "frRadOrder1.h"
#include "frRadOrderView.h"
#include "frRadResult.h"
#include "frRadResultView1.h"

namespace qor {

namespace {

const QChar kElectronic = QLatin1Char('E');

// An editor part as the document editor adds it.
template <class Editor>
TDocFrame* NewEditor(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    auto* part = new Editor(context.owner);
    part->SetParty(context.party);
    part->SetDataSet(context.documentInfo);
    // Initialize needs to come before the stream is read, so that stored content lands in a part
    // already set up. Without a stream the part stays as Initialize left it, as for a new
    // document.
    part->Initialize();
    if (source.stream)
        part->LoadFromStream(*source.stream);
    return part;
}

// A view part hidden until it has read its content.
template <class View>
TDocFrame* NewView(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    auto* part = new View(context.owner);
    part->hide();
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
    // The node kind is captured by value, because the function outlives this call inside the
    // registry.
    kind.create = [nodeKind](const TAttachmentPartContext& context, const TAttachmentSource& source) {
        TDocFrame* frame = context.viewState == TViewState::vsView ? NewView<View>(context, source)
                                                                   : NewEditor<Editor>(context, source);
        return TAttachmentPart{frame, nodeKind};
    };
    registry.Register(std::move(kind));
}

} // namespace

void RegisterReferralAttachmentParts(TAttachmentPartRegistry& registry)
{
    // With "~R1", vsView builds a TFrameRadOrderView and any other view state a
    // TZVRadiologyOrder1.
    RegisterElectronicKind<TZVRadiologyOrder1, TFrameRadOrderView>(registry, QStringLiteral("~R1"), pkRadiologyOrder,
                                                                   TAttachmentNodeKind::RadiologyOrder);
    RegisterElectronicKind<TZVRadiologyResult, TFrameRadResultView>(registry, QStringLiteral("~R2"), pkRadiologyResult,
                                                                    TAttachmentNodeKind::RadiologyResult);
}

} // namespace qor
