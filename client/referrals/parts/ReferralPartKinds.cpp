#include "ReferralPartKinds.h"

#include "AttachmentParts.h"
#include "frRadOrder1.h"
#include "frRadOrderView.h"

namespace qor {

namespace {

const QChar kElectronic = QLatin1Char('E');

TDocFrame* NewRadiologyOrderEditor(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    auto* part = new TZVRadiologyOrder1(context.owner);
    part->SetParty(context.party);
    part->SetDataSet(context.documentInfo);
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

void RegisterRadiologyOrder(TAttachmentPartRegistry& registry)
{
    TAttachmentPartKind kind;
    kind.letter = kElectronic;
    kind.extensions = {QStringLiteral("~R1")};
    kind.pickerKinds = {pkRadiologyOrder};
    kind.create = [](const TAttachmentPartContext& context, const TAttachmentSource& source) {
        TDocFrame* frame = context.viewState == TViewState::vsView ? NewView<TFrameRadOrderView>(context, source)
                                                                   : NewRadiologyOrderEditor(context, source);
        return TAttachmentPart{frame, TAttachmentNodeKind::RadiologyOrder};
    };
    registry.Register(std::move(kind));
}

} // namespace

void RegisterReferralAttachmentParts(TAttachmentPartRegistry& registry)
{
    RegisterRadiologyOrder(registry);
}

} // namespace qor
