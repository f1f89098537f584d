/*
 * Runs the shared edit frame for one data row, from opening it to saving and signing.
 * InitializeFrame goes to StartNew or OpenRow by the view state, and both leave the row in m_row,
 * which Save stamps, fills through StoreRow and hands to StoreAndSign. LoadRow also notes the id
 * and version with which an unmodified row is signed. The strip is hidden for a new row; for a
 * stored one it shows the version and calls LoadRow when another is picked.
 */
#include "ZVDataRowEditFrame.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVDRFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

// A new row takes its values from the party, as the strip is hidden then. A stored row is stamped
// just when the strip was changed and otherwise keeps its owner and date; its Private field is not
// touched here in either case.
void StampSavedRow(DataSet& row, const TZVParty& party, const TfrmNotatInfo& strip, bool newRow)
{
    if (newRow) {
        row.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        row.FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    } else if (strip.IsChanged()) {
        row.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(strip.GetCareLiableID());
        row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(strip.GetDataDate());
        row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(strip.UseTime());
    }
}

TZVDataRowEditFrame::TZVDataRowEditFrame(QWidget* owner, TModuleID moduleId, const QString& newCaption,
                                         const QString& editCaption, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_editCaption(editCaption),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(newCaption);
    SetModuleId(moduleId);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    QToolButton* save = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    QToolButton* sign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    save->setEnabled(false);
    SetNoteButtons(save, sign);
    connect(save, &QToolButton::clicked, this, [this] { Act(&TZVDataRowEditFrame::btnSaveClick); });
    connect(sign, &QToolButton::clicked, this, [this] { Act(&TZVDataRowEditFrame::btnSignClick); });
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            LoadRow(m_dataRowID, m_strip->GetVersion());
            UpdateNoteButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TZVDataRowEditFrame::~TZVDataRowEditFrame() = default;

IDataRowFrameModule& TZVDataRowEditFrame::Module() const
{
    return DataRowFrameModuleOf(*this);
}

void TZVDataRowEditFrame::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsEdit)
        OpenRow(params.DataRowID());
    else if (ViewState() == TViewState::vsNew)
        StartNew();
    UpdateNoteButtons();
}

void TZVDataRowEditFrame::StartNew()
{
    m_row = Module().Facade().NewDataRow();
    m_row->First();
    m_strip->hide();
    const TZVFrameBusyScope busy(*this);
    ShowRow(*m_row);
}

void TZVDataRowEditFrame::OpenRow(int dataRowID)
{
    LoadRow(dataRowID, -1);
    SetCaption(m_editCaption);
    m_strip->SetEditMode(true);
    m_strip->show();
    UpdateNoteButtons();
}

// Does nothing here. LoadRow calls it before the strip and the controls read the row, so a change
// made to the row at this point shows in both.
void TZVDataRowEditFrame::PrepareLoadedRow(DataSet&, bool) {}

void TZVDataRowEditFrame::LoadRow(int dataRowID, int version)
{
    const TZVDRFacade& facade = Module().Facade();
    // A version picked in the strip is shown there already.
    const bool newest = version == -1 || m_strip->IsLatestVersion();
    m_dataRowID = dataRowID;
    // The latest version picked in the strip is fetched in the same way as -1, without a version
    // number.
    m_row = newest ? facade.GetDataRow(dataRowID) : facade.GetDataRowVersion(dataRowID, version);
    m_row->First();
    // An empty answer leaves the strip and m_version as they were, and Save refuses to store such
    // a row.
    if (m_row->IsEmpty())
        return;
    const TZVFrameBusyScope busy(*this);
    PrepareLoadedRow(*m_row, newest);
    m_strip->LoadFromRow(*m_row);
    m_version = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
    SetControlMaxLengths(*m_row, this);
    ShowRow(*m_row);
}

std::optional<NoteStripInput> TZVDataRowEditFrame::NoteStrip() const
{
    // isHidden asks for the strip's own state; isVisible would also be false while a parent is not
    // on screen.
    if (m_strip->isHidden())
        return std::nullopt;
    return m_strip->ToolBarInput();
}

bool TZVDataRowEditFrame::Save()
{
    TZVNoteEditFrame::Save();
    if (!m_row || m_row->IsEmpty())
        return false;
    m_row->First();
    m_row->Edit();
    // Stamped before StoreRow, so that for a field both of them set, StoreRow's value stands.
    StampSavedRow(*m_row, *Party(), *m_strip, ViewState() == TViewState::vsNew);
    StoreRow(*m_row);
    m_row->Post();
    StoreAndSign(*m_row, m_signWhenSaving);
    // The notice for a new row carries no id; for a stored row it names the row that changed.
    if (ViewState() == TViewState::vsNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(m_dataRowID);
    // Not reached when storing throws, so the frame then still counts as modified.
    ClearModified();
    return true;
}

void TZVDataRowEditFrame::StoreAndSign(DataSet& row, bool sign)
{
    SaveAndSign(Module().Facade(), row, sign);
}

// Gives both buttons one path: a failure is either handled by ReportingFailures or passes out to
// the caller.
void TZVDataRowEditFrame::Act(void (TZVDataRowEditFrame::*click)())
{
    if (ReportsFailures())
        ReportingFailures([this, click] { (this->*click)(); });
    else
        (this->*click)();
}

void TZVDataRowEditFrame::btnSaveClick()
{
    if (Save())
        CloseFrame();
}

void TZVDataRowEditFrame::btnSignClick()
{
    // Save reads the flag when it calls StoreAndSign, so it has to be set first.
    m_signWhenSaving = true;
    if (IsModified()) {
        // A save the frame refused keeps the frame and what was entered.
        if (!Save()) {
            // The frame stays open, and a later press of Save would otherwise sign as well.
            m_signWhenSaving = false;
            return;
        }
    } else {
        // With nothing modified no new version is stored; the one LoadRow noted is signed.
        Module().Facade().SignDataRow(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
    }
    CloseFrame();
}

} // namespace qor
