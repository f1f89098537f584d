#include "FormAttachmentPart.h"

#include "AttachmentParts.h"
#include "DataSet.h"
#include "PartySession.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ReportFacade.h"
#include "frDocViewFrm.h"
#include "frFormInput.h"

namespace qor {

namespace {

// The stored printout, read-only; no part when it cannot be read.
TAttachmentPart StoredPrintout(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    auto* view = new TDocViewFrm(context.owner);
    view->AttachmentName = source.name;
    view->Party = context.party;
    view->SetAttachmentName(source.name);
    try {
        if (source.stream)
            view->LoadFromStream(*source.stream);
    } catch (const Exception& error) {
        delete view;
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return {};
    }
    const bool fillable = context.viewState == TViewState::vsView && source.docFormId != 0;
    return {view, fillable ? TAttachmentNodeKind::Form : TAttachmentNodeKind::StoredForm};
}

// A form of its definition; a stored form whose definition or values fail falls back to its
// stored printout, so that nothing stored is lost.
TAttachmentPart FilledForm(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    const bool stored = source.pickerKind < 0;
    auto* form = new TFormInput(context.owner);
    form->SetParty(context.party);
    form->SetDataSet(context.documentInfo);
    form->SetHasStoredValues(stored);
    QString failure;
    try {
        if (!form->LoadForm(source.docFormId, stored ? source.data : QString()))
            failure = QStringLiteral("Error when creating form");
    } catch (const Exception& error) {
        failure = error.Message();
    }
    if (failure.isEmpty()) {
        if (stored)
            form->SetFormName(source.name);
        return {form, TAttachmentNodeKind::Form};
    }
    delete form;
    ShowMessageDlg(failure, MsgDlgType::mtError, mbOK);
    return stored ? StoredPrintout(context, source) : TAttachmentPart{};
}

} // namespace

void RegisterFormAttachmentPart(TAttachmentPartRegistry& registry)
{
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('F');
    kind.pickerKinds = {pkForm};
    kind.create = [](const TAttachmentPartContext& context, const TAttachmentSource& source) {
        const bool stored = source.pickerKind < 0;
        if (context.viewState == TViewState::vsView || (stored && source.docFormId == 0))
            return StoredPrintout(context, source);
        return FilledForm(context, source);
    };
    kind.listForms = [](const TAttachmentPartContext& context) {
        return FacadeProxy::Call(PartySession(context.party), ReportFacade::GetDocForms);
    };
    registry.Register(std::move(kind));
}

} // namespace qor
