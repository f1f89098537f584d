/*
 * Lets the user change a procedure and stores the result as a new version, optionally signed.
 * InitializeFrame fetches the row into m_row and fills the controls; from then on edits mark the
 * frame modified. Save copies the controls back into that same m_row and sends it, so it depends
 * on LoadRow having run. Signing goes through Save when there are changes and otherwise signs the
 * loaded version directly.
 */
#include "Measure_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "HelpService.h"
#include "MeasureFacade.h"
#include "Measure_Data.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVAutoCorrection.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MeasureFacade::Fields;

constexpr int kListNameWidth = 305;

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

} // namespace

TfrmMeasureEdit::TfrmMeasureEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus),
      m_btnAvbryt(AddTextToolButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"))),
      m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_edtMeasureCode(Named(new QLineEdit(this), QStringLiteral("edtMeasureCode"))),
      m_memMeasureName(Named(new QPlainTextEdit(this), QStringLiteral("memMeasureName"))),
      m_memMeasure(Named(new QPlainTextEdit(this), QStringLiteral("memMeasure"))),
      m_lblMesaureListName(Named(new QLabel(this), QStringLiteral("lblMesaureListName")))
{
    SetModuleId(TModuleID::miMeasure);
    SetCaption(tr("Edit procedure"));
    SetHelpContext(this, kHelpContext);
    SetNoteButtons(m_btnSave, m_btnSign);
    SaveAndCloseOn(m_btnSave);
    // Starts disabled, as nothing has been changed yet.
    m_btnSave->setEnabled(false);
    // Stays hidden until InitializeFrame has loaded a row in the vsEdit state.
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    (new QVBoxLayout(BackPanel()))->addWidget(BuildEntries());
    connect(m_btnAvbryt, &QToolButton::clicked, this, [this] { CloseFrame(); });
    // An exception in SignClicked skips its CloseFrame call, so the frame stays open with the
    // user's input.
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignClicked(); }); });
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmMeasureEdit::~TfrmMeasureEdit() = default;

QWidget* TfrmMeasureEdit::BuildEntries()
{
    auto* entries = new QWidget(this);
    auto* form = new QFormLayout(entries);
    m_lblMesaureListName->setMaximumWidth(kListNameWidth);
    form->addRow(tr("Code:"), m_edtMeasureCode);
    form->addRow(tr("Name:"), m_memMeasureName);
    form->addRow(tr("C&omment:"), m_memMeasure);
    form->addRow(tr("Register:"), m_lblMesaureListName);
    connect(m_edtMeasureCode, &QLineEdit::textChanged, this, &TfrmMeasureEdit::Changed);
    for (QPlainTextEdit* memo : {m_memMeasureName, m_memMeasure})
        connect(memo, &QPlainTextEdit::textChanged, this, &TfrmMeasureEdit::Changed);
    return entries;
}

TZVMeasureData& TfrmMeasureEdit::Module() const
{
    return MeasureModuleOf(*this);
}

void TfrmMeasureEdit::Changed()
{
    // textChanged also fires when the program sets the text. Without this test, LoadRow would mark
    // a freshly opened procedure as modified.
    if (!m_filling && IsIdle())
        MarkModified();
}

std::optional<NoteStripInput> TfrmMeasureEdit::NoteStrip() const
{
    return m_strip->ToolBarInput();
}

void TfrmMeasureEdit::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    // The strip gets its party, and m_dataRowId is parsed, before LoadRow uses them.
    m_strip->SetParty(Party());
    AutoCorrection().Attach(m_memMeasure);
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    if (ViewState() == TViewState::vsEdit) {
        LoadRow();
        m_strip->show();
        m_strip->SetEditMode(true);
    }
    UpdateNoteButtons();
    m_memMeasure->setFocus();
    m_memMeasure->moveCursor(QTextCursor::End);
}

void TfrmMeasureEdit::LoadRow()
{
    // Held in a local first: m_row is replaced only once a row is known to exist.
    std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(m_dataRowId);
    if (row->IsEmpty())
        throw Exception(tr("The procedure does not exist"));
    m_row = std::move(row);
    m_row->First();
    const TZVFrameBusyScope busy(*this);
    m_filling = true;
    m_strip->LoadFromRow(*m_row);
    m_memMeasure->setPlainText(Text(*m_row, kComment));
    // Set before the text so that the limit applies to it. The code is trimmed first, so padding
    // does not use up any of the kCodeSize characters.
    m_edtMeasureCode->setMaxLength(MeasureFacade::kCodeSize);
    m_edtMeasureCode->setText(Text(*m_row, kCode).trimmed());
    m_memMeasureName->setPlainText(Text(*m_row, kName));
    m_lblMesaureListName->setText(Module().MeasureListName(m_row->FieldByName(kMeasureListId).Value()));
    // Remembered for signing without changes. A save makes it outdated, which is why Save reads
    // the version again.
    m_version = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
    m_filling = false;
}

void TfrmMeasureEdit::FillRow()
{
    // Checked before Edit(), so a refused name leaves m_row as it was loaded.
    const QString name = m_memMeasureName->toPlainText().trimmed();
    if (name.isEmpty())
        throw Exception(tr("A procedure needs a name"));
    m_row->First();
    m_row->Edit();
    // Owner, date and use of time are written only if the strip was touched; otherwise the loaded
    // values go back unchanged.
    if (m_strip->IsChanged()) {
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetValue(m_strip->GetCareLiableID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetValue(m_strip->GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetValue(m_strip->UseTime());
    }
    m_row->FieldByName(kComment).SetAsString(m_memMeasure->toPlainText());
    // A code of blanks only is stored as null, not as an empty text. The journal line tests for
    // null to decide whether to show the name alone.
    const QString code = m_edtMeasureCode->text().trimmed();
    if (code.isEmpty())
        m_row->FieldByName(kCode).Clear();
    else
        m_row->FieldByName(kCode).SetAsString(code);
    m_row->FieldByName(kName).SetAsString(name);
    m_row->Post();
}

bool TfrmMeasureEdit::Save()
{
    TZVNoteEditFrame::Save();
    FillRow();
    const TZVDRFacade& facade = Module().Facade();
    facade.SaveDataRows(*m_row);
    if (m_signRequested) {
        // Saving creates a new version, so the row is fetched again to learn its number. If
        // version 3 was loaded and the save made 4, then 4 is signed.
        const std::unique_ptr<DataSet> saved = facade.GetDataRow(m_dataRowId);
        saved->First();
        facade.SignDataRow(m_dataRowId, saved->FieldByName(QStringLiteral("Version")).AsInteger());
    }
    // Reached only when storing and any signing went through. After a failure no message is posted
    // and the frame still counts as modified.
    PostRowSaved(m_dataRowId);
    ClearModified();
    return true;
}

void TfrmMeasureEdit::SignClicked()
{
    // Must be set before Save(), which reads it to decide whether to sign.
    m_signRequested = true;
    if (IsModified()) {
        Save();
    } else {
        // With nothing changed no new version is made; the version read by LoadRow is signed as it
        // is.
        Module().Facade().SignDataRow(m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
    }
    CloseFrame();
}

} // namespace qor
