/*
 * Shows the certificates of the current party in a tree list, divided into those with a period
 * that has not ended and the earlier ones, and runs the toolbar's actions on them. LoadList
 * fetches the rows and AddCertificateRow turns each into a row with its periods below it. Hidden
 * columns hold the id, version, owner, journal type and form version, and the actions read these
 * cells, not the dataset. New, edit, view and extend run a module command; sign and delete call
 * the facade, announce the change and load the list again. m_lastShownRowId remembers which
 * certificate the preview shows.
 */
#include "SickList_OverView.h"

#include "NoteToolBar.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PreviewColors.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "SickListFacade.h"
#include "SickListFrames.h"
#include "SickList_Data.h"
#include "SignState.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace SickListFacade;

// The sign image index that means no mark: AddCertificateRow leaves the Sign cell empty for it.
constexpr int kNoSignImage = 3;
const DataRowOperations& kRows = kDataRowOperations;

enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5, tagExtend = 8 };

QString DateText(const QDateTime& value)
{
    return DateToShortStr(false, value);
}

// Whether a period of the certificate ends today or later; an empty end date is long past.
bool IsCurrent(const DataSet& rows, const QDate& today)
{
    for (int degree : kDegrees) {
        const Field& end = rows.FieldByName(EndDateField(degree));
        // The last day itself still counts: with today 2026-12-14 a period ending that day is
        // current, and the day after it is not. The first day is not looked at, so a certificate
        // that has yet to begin is current too.
        if (!end.IsNull() && end.AsDateTime().date() >= today)
            return true;
    }
    return false;
}

} // namespace

// Builds the toolbar, the options, the list and the preview, but loads nothing; the rows come in
// InitializeFrame.
TfrmSickListOverView::TfrmSickListOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this))
{
    StartOverview(tr("Sickleave (SV)"), QStringLiteral("btnAvbryt"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    const std::tuple<const char*, QString, int, void (TfrmSickListOverView::*)()> buttons[] = {
        {"btnNew", tr("&New"), tagNew, &TfrmSickListOverView::NewCertificate},
        {"btnEdit", tr("&Edit"), tagEdit, &TfrmSickListOverView::EditCertificate},
        {"btnView", tr("&View"), tagView, &TfrmSickListOverView::ViewCertificate},
        {"btnExtend", tr("E&xtend"), tagExtend, &TfrmSickListOverView::ExtendCertificate},
        {"btnSign", tr("Si&gn"), tagSign, &TfrmSickListOverView::SignCertificates},
        {"btnDelete", tr("&Delete"), tagDelete, &TfrmSickListOverView::DeleteCertificates},
    };
    for (const auto& [name, caption, tag, action] : buttons) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        // Captures the member pointer by value, as the table of buttons is gone when the click
        // comes. The action runs inside ReportingFailures because an exception must not travel out
        // through a Qt slot.
        connect(button, &QToolButton::clicked, this,
                [this, action] { ReportingFailures([this, action] { (this->*action)(); }); });
    }
    AddSettingsButton(tr("Se&ttings..."));
    // BuildOptions creates m_sortOrder here; LoadList reads it, so this has to happen before the
    // first load.
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetupColumns();
    m_list->GetGrid().SetKeyColumn(colDataRowID);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          // A group row has no certificate to open; false tells
                                          // the list that nothing was done.
                                          if (FocusedDataRowID() < 0)
                                              return false;
                                          ViewCertificate();
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { ShowPreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmSickListOverView::~TfrmSickListOverView() = default;

QWidget* TfrmSickListOverView::BuildOptions()
{
    // The names of the two choices go in descending first; LoadList asks the group for Ascending
    // and sorts by the answer.
    m_sortOrder = new TZVSortOrderGroup(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending"), SlidePanel()->Client());
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] { ReportingFailures([this] { Reload(); }); });
    return m_sortOrder;
}

void TfrmSickListOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 95}, {colNr, tr("Nr"), 50},     {colDiagnosis, tr("Diagnosis"), 250},
        {colInit, tr("Init"), 30}, {colSign, tr("Sign"), 30}, {colComment, tr("Comment"), 230},
    };
    // Not for the user but for the actions: signing needs the version, editing the form version, a
    // link the journal type, and the owner tells a certificate row from a period row.
    for (int hidden : {colVersion, colDataRowID, colJournalTypeID, colOwnedBy, colCertificateVersion})
        m_list->GetColumn(hidden)->SetVisible(false);
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
        column.SetVisible(true);
    }
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // The check marks that CheckedRows collects for signing and deleting.
    m_list->SetOptions(tgoChecked);
}

void TfrmSickListOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // Stays false both when LoadList gets no rows object and when it throws, so the frame closes
    // in either case instead of standing open without data.
    bool loaded = false;
    ReportingFailures([this, &loaded] { loaded = LoadList(); });
    if (!loaded) {
        CloseFrame();
        return;
    }
    m_list->FitColumns();
    m_list->SelectFirstRow();
    // 0 means that no certificate is shown, so the next ShowPreview fills the preview whatever row
    // has the focus.
    m_lastShownRowId = 0;
    UpdateToolBar();
}

// Asks the facade anew on each call, so the caller owns the dataset and may sort it or delete from
// it. The result can be null, which LoadList checks.
FacadeDataSet TfrmSickListOverView::Certificates() const
{
    return FacadeProxy::Call(SessionFrameData().Facade(), kRows.GetDataRows, PartyPatientID(), Party()->JournalTypeID());
}

bool TfrmSickListOverView::LoadList()
{
    const TZVFrameBusyScope busy(*this);
    // Both are read before the list is cleared, as the selection is lost with the rows.
    const int focusedId = FocusedDataRowID();
    const int focusedIndex = m_list->GetSelectedIndex();
    FacadeDataSet rows = Certificates();
    if (!rows)
        return false;
    {
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        // Only the date follows the chosen direction. Certificates of the same date have the
        // higher row id first either way.
        rows->SetSort(m_sortOrder->Ascending() ? QStringLiteral("DataDate ASC, DataRowID DESC")
                                               : QStringLiteral("DataDate DESC, DataRowID DESC"));
        const TZVDivWorkSpaceColor& colors = CurrentFramesetColor().GetDivWorkSpaceColor();
        TZVTreeListRow* groups[2];
        const QString captions[2] = {QStringLiteral("Aktuella"), QStringLiteral("Tidigare")};
        // Both groups are added even when they stay empty. UpdateToolBar relies on this when it
        // takes more than two rows as a sign that there are certificates.
        for (int i = 0; i < 2; ++i) {
            groups[i] = m_list->AddRow(0, true, captions[i]);
            groups[i]->SetIsGroup(true);
            QFont bold = groups[i]->GetFont();
            bold.setBold(true);
            groups[i]->SetFont(bold);
            groups[i]->SetColor(colors.GetGroupRowColor());
            groups[i]->SetFontColor(colors.GetGroupRowTextColor());
        }
        const QDate today = Today();
        for (rows->First(); !rows->Eof(); rows->Next())
            AddCertificateRow(*groups[IsCurrent(*rows, today) ? 0 : 1], *rows);
        // Marks the current certificates to be opened so that their periods show; the earlier ones
        // are left as they are. The marking has to come before ExpandMarkedRows.
        for (int i = 0; i < groups[0]->GetChildCount(); ++i)
            groups[0]->GetChild(i)->SetExpanded(true);
        m_list->ExpandMarkedRows();
        // The selection returns to the same certificate if it is still there. After a delete it
        // falls back to the old position, held within the list: position 7 in a list that now has
        // 7 rows becomes 6. A focused group row has no id and goes by position at once.
        const int found = focusedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(focusedId)) : -1;
        if (found >= 0)
            m_list->SetSelectedIndex(found);
        else if (focusedIndex >= 0)
            m_list->SetSelectedIndex(std::min(focusedIndex, m_list->GetRowCount() - 1));
    }
    return true;
}

// Adds a certificate to its group and below it one row for each degree whose first and last days
// are both set. The dataset must stand on the certificate; it is not moved here.
void TfrmSickListOverView::AddCertificateRow(TZVTreeListRow& group, DataSet& rows)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const QString id = rows.FieldByName(QStringLiteral("DataRowID")).AsString();
    const QString version = rows.FieldByName(QStringLiteral("Version")).AsString();
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    TZVFrameData* frameData = FrameData();
    QString comment = rows.FieldByName(Fields::kComment).AsString();
    // Dropping the carriage returns first lets both "\r\n" and a lone "\n" become a single blank,
    // so "Ring\r\nefter jul" reads "Ring efter jul" in the cell.
    comment.remove(u'\r');
    const std::pair<int, QString> cells[] = {
        {colDate, DateText(rows.FieldByName(QStringLiteral("DataDate")).AsDateTime())},
        {colNr, rows.FieldByName(Fields::kDiagnosisCode).AsString()},
        {colDiagnosis, rows.FieldByName(Fields::kDiagnosis).AsString().replace(QStringLiteral("\r\n"), QStringLiteral(" "))},
        {colInit, frameData ? frameData->GetUserByDataID(owner).Initial() : QString()},
        {colVersion, version},
        {colComment, comment.replace(u'\n', u' ')},
        {colDataRowID, id},
        {colJournalTypeID, rows.FieldByName(QStringLiteral("JournalTypeID")).AsString()},
        {colOwnedBy, QString::number(owner)},
        {colCertificateVersion, rows.FieldByName(Fields::kCertificateVersion).AsString()},
    };
    for (const auto& [column, text] : cells)
        row.GetCell(column)->SetText(text);
    for (int degree : kDegrees) {
        const Field& start = rows.FieldByName(StartDateField(degree));
        const Field& end = rows.FieldByName(EndDateField(degree));
        if (start.IsNull() || end.IsNull())
            continue;
        TZVTreeListRow& period = *row.AddChildRow(QString());
        period.GetCell(colNr)->SetText(QStringLiteral("%1%").arg(degree));
        period.GetCell(colDiagnosis)->SetText(DateText(start.AsDateTime()) + QStringLiteral(" - ") + DateText(end.AsDateTime()));
        // A period row carries the version and id of its certificate, so that viewing, signing or
        // deleting from it works on the certificate. Its owner cell stays empty, and by that the
        // other methods recognise it.
        period.GetCell(colVersion)->SetText(version);
        period.GetCell(colDataRowID)->SetText(id);
    }
    row.SetHasChildren(row.GetChildCount() > 0);
    // The image follows from the current version, the first signed version and the signer, so a
    // certificate changed after signing can be told from one that is signed as it stands.
    const int sign = GetSignStateImageIndex(rows.FieldByName(QStringLiteral("Version")).AsInteger(),
                                            rows.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                            rows.FieldByName(QStringLiteral("SignedBy")).AsInteger(), false);
    if (sign != kNoSignImage)
        row.GetCell(colSign)->SetImageIndex(sign);
}

void TfrmSickListOverView::Reload()
{
    // Change notices, the sort order and the actions all end up here; a call while the frame is
    // occupied is dropped.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    ShowPreview();
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateToolBar();
}

// Brings the preview in line with the focused row, with as few facade calls as possible.
void TfrmSickListOverView::ShowPreview()
{
    const int id = FocusedDataRowID();
    // Forgetting the row along with clearing makes the preview fill again when the slide is opened
    // on the same certificate.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        m_lastShownRowId = 0;
        return;
    }
    // Moving between a certificate and its periods keeps the id, so the preview is not loaded
    // again.
    if (id == m_lastShownRowId)
        return;
    m_lastShownRowId = id;
    // -1 asks for the newest version, whatever version the list row was loaded with.
    SickListModuleOf(*this).FillPreview(*m_preview, id, -1);
}

// Can be null when nothing is selected; users of the row test it or check FocusedDataRowID first.
const TZVTreeListRow* TfrmSickListOverView::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Below 0 when the focus is on no certificate, as on a group row. On a period row it is the id of
// the certificate above.
int TfrmSickListOverView::FocusedDataRowID() const
{
    return DataRowIdOf(FocusedRow(), colDataRowID);
}

void TfrmSickListOverView::UpdateToolBar()
{
    // The rights come from the party, so without one the buttons are left as they are.
    if (!Party())
        return;
    // The two group rows are always there and do not count as certificates.
    const bool hasRows = m_list->GetRowCount() > 2;
    const TZVTreeListRow* row = FocusedRow();
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miSickList;
    input.canEdit = hasRows && row && row->GetEnabled();
    input.rowId = hasRows ? FocusedDataRowID() : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    ApplyToolButtonStates(*ToolBar(), state);
    // Only a certificate row has an owner, so a link can be copied from it but not from a period
    // or group row.
    SetCanCopyLink(hasRows && FocusedDataRowID() >= 0 && !CellText(row, colOwnedBy).isEmpty());
}

// Puts the request into a command text and executes it, so this frame does not need to know the
// frame that opens. A dataRowId of -1 stands for no row.
void TfrmSickListOverView::Run(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miSickList));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowId);
    command.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, command.ToString());
}

void TfrmSickListOverView::NewCertificate()
{
    Run(TModuleCommand::mcNew, TViewState::vsNew, -1, QString());
}

void TfrmSickListOverView::EditCertificate()
{
    // Past this check the focused row exists and is not a group, which the use of the row and its
    // parent below depends on.
    if (FocusedDataRowID() < 0)
        return;
    TZVParamList params;
    const TZVTreeListRow* row = FocusedRow();
    // A period row stands for the certificate above it.
    const TZVTreeListRow* certificate = CellText(row, colOwnedBy).isEmpty() ? row->GetParent() : row;
    // Only the certificate row holds the form version; the cell of a period row is empty, so the
    // parent is asked instead.
    params.AddParam(QStringLiteral("XSLVersion"), CellText(certificate, colCertificateVersion));
    Run(TModuleCommand::mcEdit, TViewState::vsEdit, FocusedDataRowID(), params.GetText());
}

void TfrmSickListOverView::ViewCertificate()
{
    if (FocusedDataRowID() >= 0)
        Run(TModuleCommand::mcView, TViewState::vsView, FocusedDataRowID(), QString());
}

void TfrmSickListOverView::ExtendCertificate()
{
    // Runs the command for a new certificate, but with the id of the old one and the word
    // "Extend"; a plain new one passes -1 and no parameter.
    if (FocusedDataRowID() >= 0)
        Run(TModuleCommand::mcNew, TViewState::vsNew, FocusedDataRowID(), QStringLiteral("Extend"));
}

// One row per checked certificate: a checked period row stands for its certificate.
QList<const TZVTreeListRow*> TfrmSickListOverView::CheckedRows() const
{
    // These point into the list, so they are valid only until LoadList clears it.
    QList<const TZVTreeListRow*> rows;
    QSet<QString> ids;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        const QString id = CellText(row, colDataRowID);
        // Group rows drop out for want of an id. If certificate 17 and its 75 % row are both
        // checked, the first one met is taken and the second is skipped, so nothing is signed or
        // deleted twice.
        if (row->GetChecked() && !id.isEmpty() && !ids.contains(id)) {
            ids.insert(id);
            rows << row;
        }
    }
    return rows;
}

void TfrmSickListOverView::SignCertificates()
{
    QList<const TZVTreeListRow*> rows = CheckedRows();
    // Check marks go before the focus: the focused row counts only when nothing is checked. With
    // neither, the loop has nothing to do.
    if (rows.isEmpty() && FocusedDataRowID() >= 0)
        rows << FocusedRow();
    const FacadeSession session = SessionFrameData().Facade();
    for (const TZVTreeListRow* row : std::as_const(rows)) {
        const int id = CellText(row, colDataRowID).toInt();
        // Names the version the user saw in the list, which need not be the newest in the store by
        // now.
        FacadeProxy::Call(session, kRows.SignDataRow, id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    Reload();
}

void TfrmSickListOverView::DeleteCertificates()
{
    // As with signing, the focused certificate is deleted only when none is checked.
    const QList<const TZVTreeListRow*> rows = CheckedRows();
    if (!rows.isEmpty())
        DeleteChecked(rows);
    else if (FocusedDataRowID() >= 0)
        DeleteFocused();
}

void TfrmSickListOverView::DeleteChecked(const QList<const TZVTreeListRow*>& rows)
{
    // Cancel is the default button, so a hasty Enter deletes nothing.
    if (MessageDlgDefault(tr("Do you want to delete %1 registrations?").arg(rows.size()), MsgDlgType::mtConfirmation, mbOKCancel,
                          mbCancel, 0) != mrOk)
        return;
    // Works on a fresh set of rows. A certificate that has gone since the list was loaded is not
    // found, is skipped and is not announced as deleted either.
    FacadeDataSet all = Certificates();
    QList<int> deleted;
    for (const TZVTreeListRow* row : rows) {
        const int id = CellText(row, colDataRowID).toInt();
        if (!all->Locate(QStringLiteral("DataRowID"), id))
            continue;
        // Removes the row from the dataset only; the store learns of all the deletions in the one
        // SaveRecordset call below.
        all->Delete();
        deleted << id;
    }
    FacadeProxy::Call(SessionFrameData().Facade(), kRows.SaveRecordset, *all);
    // Announced once the store took them.
    for (int id : std::as_const(deleted))
        PostDataRowDeleted(id);
    Reload();
}

void TfrmSickListOverView::DeleteFocused()
{
    if (MessageDlgDefault(tr("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation, mbOKCancel, mbCancel,
                          0) != mrOk)
        return;
    // Read after the dialog has closed, so it is the certificate focused at that moment.
    const int id = FocusedDataRowID();
    FacadeDataSet row = FacadeProxy::Call(SessionFrameData().Facade(), kRows.GetDataRow, id);
    // The certificate is already gone, so there is nothing to save or announce.
    if (row->IsEmpty())
        return;
    row->Delete();
    FacadeProxy::Call(SessionFrameData().Facade(), kRows.SaveRecordset, *row);
    PostDataRowDeleted(id);
    Reload();
}

void TfrmSickListOverView::Print()
{
    // Prints all the party's certificates, not just the checked ones. They are fetched again, so
    // the sort order set in LoadList does not apply to them. The false leaves the choice of
    // printout to the user.
    FacadeDataSet rows = Certificates();
    SickListModuleOf(*this).PrintSickLeaveCertificates(kSickListListReport, false, *rows);
}

void TfrmSickListOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // The base class adds its links first; the focused certificate comes after them.
    TZVSlideFrame::GetDataRowLinks(links, param);
    const TZVTreeListRow* row = FocusedRow();
    if (!row || CellText(row, colDataRowID).isEmpty())
        return;
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = CellText(row, colDataRowID).toInt();
    link.JournalTypeID = CellText(row, colJournalTypeID).toInt();
}

void TfrmSickListOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

// Module and row are ignored here and in the two handlers below: any such notice loads the whole
// list again, since a changed date or period can move a certificate to another place or group.
void TfrmSickListOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmSickListOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmSickListOverView::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmSickListOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // Without this ShowPreview would see the same id and leave the preview in the old style.
    m_lastShownRowId = 0;
    ReportingFailures([this] { ShowPreview(); });
}

void TfrmSickListOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // Another party can bring other rights, and the buttons follow them.
    UpdateToolBar();
}

// Installs this class as the maker of the overview frame, so the module can create it without
// knowing the type. Until this has run, the overview command gives no frame. The result is always
// true.
bool RegisterSickListOverviewFrame()
{
    SickListFrameMakers::SetClass<TfrmSickListOverView>(TSickListFrame::OverView);
    return true;
}

} // namespace qor
