/*
 * Shows one version of a certificate as HTML, with a strip for choosing versions and a tool bar
 * for signing, editing, extending and switching to a compressed view. LoadCertificate fetches the
 * data and keeps it in members, and RenderCertificate builds the page from those members alone.
 * The tool bar depends on what the strip has loaded, so UpdateToolBar follows each load. Editing
 * and extending are passed on as a macro command, and printing reuses the HTML in the browser
 * below a header.
 */
#include "SickListView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "SickListFacade.h"
#include "SickListFrames.h"
#include "SickListSettings.h"
#include "SickListViewHtml.h"
#include "SickList_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

} // namespace

TfrmSickListView::TfrmSickListView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_preview(new TfrmDataRowPreViewRich(BackPanel())),
      m_browser(Named(new QTextBrowser(BackPanel()), QStringLiteral("WebBrowser1"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("View Sickleave (SV)"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnExtend = AddTextToolButton(toolBar, QStringLiteral("btnExtend"), tr("Extend"));
    m_btnToggleView = AddTextToolButton(toolBar, QStringLiteral("btnToggleView"), tr("View compressed"));
    for (auto [button, tag] : {std::pair{m_btnSign, 4}, std::pair{m_btnEdit, 2}, std::pair{m_btnExtend, 8}})
        SetToolButtonTag(*button, tag);
    // With link opening off, a click on a link cannot navigate the browser away from the
    // certificate.
    m_browser->setOpenLinks(false);
    m_browser->setMinimumHeight(400);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addWidget(m_browser, 1);
    WorkSpace()->setWidgetResizable(true);
    WorkColumn().addWidget(m_strip);
    // The strip stays hidden until InitializeFrame has loaded a certificate into it.
    m_strip->hide();
    // Choosing a version reloads the same data row at that version. The tool bar is updated
    // afterwards because its state and the copy-link permission depend on the version shown.
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            ReportingFailures([this] {
                LoadCertificate(m_dataRowId, m_strip->GetVersion());
                UpdateToolBar();
            });
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);

    // Signing and closing share one block, so when SignCertificate throws, CloseFrame is skipped
    // and the certificate stays on screen.
    connect(m_btnSign, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            SignCertificate();
            CloseFrame();
        });
    });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenEditor(false); });
    connect(m_btnExtend, &QToolButton::clicked, this, [this] { OpenEditor(true); });
    connect(m_btnToggleView, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ToggleCompressed(); }); });
}

TZVSickListData& TfrmSickListView::Module() const
{
    return SickListModuleOf(*this);
}

// Throws on an unknown name instead of returning null, so callers can use the reference without a
// check.
QToolButton& TfrmSickListView::Button(const QString& name) const
{
    auto* button = ToolBar()->findChild<QToolButton*>(name);
    if (!button)
        throw Exception(QStringLiteral("The view has no button ") + name);
    return *button;
}

// The item must be the sick-leave folder itself, as the key is read directly below it. Nothing is
// rendered here; the preference takes effect at the next RenderCertificate.
void TfrmSickListView::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    m_compressed = TZVSickListSettings(&item).GetCompressedView();
    UpdateToggleCaption();
}

void TfrmSickListView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The strip gets its party before the load below fills it from a row.
    m_strip->SetParty(Party());
    TZVModuleParamCommand command(Params());
    m_dataRowId = command.DataRowID();
    // In any other view state the row id is kept, but nothing is loaded and the strip stays
    // hidden.
    if (command.ViewState() != TViewState::vsView)
        return;
    ReportingFailures([this] {
        // No version has been chosen at this point, so -1 is passed; the number of the version
        // really shown is read back from the strip inside LoadCertificate.
        LoadCertificate(m_dataRowId, -1);
        m_strip->show();
        m_strip->SetEditMode(false);
        UpdateToolBar();
    });
}

void TfrmSickListView::LoadCertificate(int dataRowId, int version)
{
    // The result goes into a local first. If the call throws, the row id and the certificate
    // fields below keep their earlier values.
    TCertificateForView shown = Module().LoadCertificateForView(*m_preview, dataRowId, version);
    m_dataRowId = dataRowId;
    m_strip->LoadFromRow(*shown.row);
    m_certificateVersion = shown.certificateVersion;
    m_xmlData = shown.xmlData;
    m_comment = shown.comment;
    m_deleted = shown.deleted;
    // Must come after LoadFromRow, which gives the strip its version. SignCertificate later sends
    // this number.
    m_version = m_strip->GetVersion();
    RenderCertificate();
}

// Works only from the kept fields, so switching the view needs no new load. Colours are taken from
// the application palette at each rendering, which lets the page match the current theme.
void TfrmSickListView::RenderCertificate()
{
    m_browser->clear();
    const QPalette palette = QApplication::palette();
    m_browser->setHtml(
        CertificateHtml({m_xmlData, m_certificateVersion, m_comment, m_deleted, m_compressed, palette.color(QPalette::Base),
                         palette.color(QPalette::Text), palette.color(QPalette::Light)}));
}

// Changes this frame only; the stored preference is not written, so another view still starts with
// the user's setting.
void TfrmSickListView::ToggleCompressed()
{
    m_compressed = !m_compressed;
    UpdateToggleCaption();
    RenderCertificate();
}

// The caption names what the next click does, not the current state: a compressed page offers
// "View all".
void TfrmSickListView::UpdateToggleCaption()
{
    m_btnToggleView->setText(m_compressed ? tr("View all") : tr("View compressed"));
}

void TfrmSickListView::UpdateToolBar()
{
    // Without a party there is no input to work out button states from, so the tool bar is left as
    // it is.
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), TModuleID::miSickList));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_strip->ApplyMode(state.stripMode);
    // A link can be copied only while the latest version is showing.
    SetCanCopyLink(m_strip->IsLatestVersion());
}

// Sends the version on display along with the row id, so the request names exactly what the user
// was reading. The signed notice is posted after the call, and a call that throws therefore
// announces nothing.
void TfrmSickListView::SignCertificate()
{
    FacadeProxy::Call(Module().Session(), SickListFacade::kDataRowOperations.SignDataRow, m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
}

// Editing opens the row shown. Extending asks for a new certificate yet passes the same row id, as
// the source to extend; kExtendParameter is what sets it apart from an ordinary new one.
void TfrmSickListView::OpenEditor(bool extend)
{
    TZVMacroCommand macro;
    macro.SetClose(true);
    TZVOpenModuleCommand& command = macro.Module();
    command.SetModuleID(ModuleIDToInt(TModuleID::miSickList));
    command.SetCommand(extend ? TModuleCommand::mcNew : TModuleCommand::mcEdit);
    command.ParamCommand().SetViewState(extend ? TViewState::vsNew : TViewState::vsEdit);
    command.ParamCommand().SetDataRowID(m_dataRowId);
    if (extend)
        command.ParamCommand().SetParamsText(QString(kExtendParameter));
    // The whole command travels as text, so everything the receiver needs must be set on the macro
    // before this line.
    ExecuteCommand(this, macro.ToString());
}

void TfrmSickListView::Print()
{
    QPrinter printer;
    printer.setDocName(kDocumentName);
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

QString TfrmSickListView::PrintedHtml() const
{
    QString patient;
    QString careProvider;
    QString unit;
    // Without a party the three texts stay empty and the header is still written, so the
    // certificate itself can be printed either way.
    if (const TZVParty* party = Party()) {
        // A paper that leaves the clinic names the patient by personal id; the birth date only
        // where there is none.
        const TZVPatient& person = party->Patient();
        const QString id = person.CodeNumber().isEmpty() ? person.BirthDateText() : person.GetDisplayCodeNumber();
        // Trimming removes the joining space when either the id or the name is empty.
        patient = (id + u' ' + person.Name()).trimmed();
        careProvider = party->CareLiable().Name() + QStringLiteral(", ") + party->CareLiable().Title();
        if (TZVFrameData* frameData = FrameData())
            unit = frameData->UnitName();
    }
    // Takes the browser's current content, so a compressed view is printed compressed and an older
    // version prints as that version.
    return PrintHeaderHtml(patient, careProvider, unit) + m_browser->toHtml();
}

// A separate document carries the header, which keeps it out of the browser. Any paged device will
// do, so the same path serves a printer or a PDF writer.
void TfrmSickListView::PrintTo(QPagedPaintDevice& device) const
{
    QTextDocument printed;
    printed.setMetaInformation(QTextDocument::DocumentTitle, kDocumentName);
    printed.setHtml(PrintedHtml());
    printed.print(&device);
}

void TfrmSickListView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // The base class adds its own links first; the certificate's link is appended to them.
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_dataRowId;
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmSickListView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    // The button states are worked out from the party, so a change there can make the current ones
    // out of date.
    UpdateToolBar();
}

void TfrmSickListView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

bool RegisterSickListViewFrame()
{
    SickListFrameMakers::SetClass<TfrmSickListView>(TSickListFrame::View);
    return true;
}

} // namespace qor
