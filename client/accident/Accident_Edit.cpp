#include "Accident_Edit.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"
#include "frmNotatInfo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

constexpr int kNoTerm = -1;
const QDate kEarliestDate(1752, 9, 14);

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

void AddTerms(QComboBox& list, DataSet& terms)
{
    for (terms.First(); !terms.Eof(); terms.Next())
        list.addItem(Text(terms, TermFields::kTermName), terms.FieldByName(TermFields::kTermID).AsInteger());
}

// The term's name from the session's term cache; empty for an unknown term.
QString CachedTermName(int termId)
{
    TzvTerm* term = SessionFrameData().GetTerm(termId);
    return term ? term->termName : QString();
}

// The index of the last item carrying the term in the combo box, the term appended when none does.
int IndexOfTerm(QComboBox& list, int termId)
{
    for (int index = list.count() - 1; index >= 0; --index)
        if (list.itemData(index).toInt() == termId)
            return index;
    list.addItem(CachedTermName(termId), termId);
    return list.count() - 1;
}

QListWidgetItem* BodyPartItem(QListWidget& list, int termId)
{
    for (int index = list.count() - 1; index >= 0; --index)
        if (list.item(index)->data(Qt::UserRole).toInt() == termId)
            return list.item(index);
    auto* item = new QListWidgetItem(CachedTermName(termId), &list);
    item->setData(Qt::UserRole, termId);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// The chosen term of the combo box into its id and text fields; null for none or the empty item.
void StoreTerm(DataSet& row, const QComboBox& list, const QString& idField, const QString& textField)
{
    if (list.currentIndex() < 0 || list.currentData().toInt() == kNoTerm) {
        row.FieldByName(idField).Clear();
        row.FieldByName(textField).Clear();
        return;
    }
    row.FieldByName(idField).SetAsInteger(list.currentData().toInt());
    row.FieldByName(textField).SetAsString(list.currentText());
}

} // namespace

TfrmAccidentEdit::TfrmAccidentEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus),
      m_btnAvbryt(AddTextToolButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"))),
      m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_cboDateOfAccident(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("cboDateOfAccident"))),
      m_cboEvent(Named(new QComboBox(this), QStringLiteral("cboEvent"))),
      m_cboSiteOfAccident(Named(new QComboBox(this), QStringLiteral("cboSiteOfAccident"))),
      m_cboCircumstance(Named(new QComboBox(this), QStringLiteral("cboCircumstance"))),
      m_chkBodyPart(Named(new QListWidget(this), QStringLiteral("chkBodyPart"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment")))
{
    SetModuleId(TModuleID::miAccident);
    SetCaption(tr("New accident"));
    SetHelpContext(this, kHelpContext);
    SetNoteButtons(m_btnSave, m_btnSign);
    SaveAndCloseOn(m_btnSave);
    m_btnSave->setEnabled(false);
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    (new QVBoxLayout(BackPanel()))->addWidget(BuildEntries());
    connect(m_btnAvbryt, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignClicked(); }); });
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { VersionSelected(); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmAccidentEdit::~TfrmAccidentEdit() = default;

QWidget* TfrmAccidentEdit::BuildEntries()
{
    auto* entries = new QWidget(this);
    auto* form = new QFormLayout(entries);
    m_cboDateOfAccident->Calendar()->setMinimumDate(kEarliestDate);
    form->addRow(tr("Date of accident:"), m_cboDateOfAccident);
    form->addRow(tr("Event:"), m_cboEvent);
    form->addRow(tr("Scene of accident:"), m_cboSiteOfAccident);
    form->addRow(tr("Circumstance:"), m_cboCircumstance);
    form->addRow(tr("Body part:"), m_chkBodyPart);
    form->addRow(tr("Comment:"), m_memComment);
    connect(m_cboDateOfAccident, &TZVDropDownMonthCalendar::OnChange, this, &TfrmAccidentEdit::Changed);
    for (QComboBox* list : {m_cboEvent, m_cboSiteOfAccident, m_cboCircumstance})
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmAccidentEdit::Changed);
    connect(m_chkBodyPart, &QListWidget::itemChanged, this, &TfrmAccidentEdit::Changed);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, &TfrmAccidentEdit::Changed);
    return entries;
}

TZVAccidentData& TfrmAccidentEdit::Module() const
{
    return AccidentModuleOf(*this);
}

void TfrmAccidentEdit::Changed()
{
    if (!m_filling && IsIdle())
        MarkModified();
}

bool TfrmAccidentEdit::NoteButtonsAllowed() const
{
    return m_cboEvent->currentIndex() >= 0;
}

std::optional<NoteStripInput> TfrmAccidentEdit::NoteStrip() const
{
    if (ViewState() != TViewState::vsEdit)
        return std::nullopt;
    return m_strip->ToolBarInput();
}

void TfrmAccidentEdit::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    AutoCorrection().Attach(m_memComment);
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    if (ViewState() == TViewState::vsEdit) {
        LoadLists();
        LoadRow(-1);
        SetCaption(tr("Edit accident"));
        CaptionLabel()->setText(Caption());
        m_strip->show();
        m_strip->SetEditMode(true);
    } else if (ViewState() == TViewState::vsNew) {
        m_row = std::get<0>(FacadeProxy::Call(Module().Session(), GetNewAccident));
        LoadLists();
    }
    UpdateNoteButtons();
    if (m_cboDateOfAccident->isEnabled())
        m_cboDateOfAccident->setFocus();
}

void TfrmAccidentEdit::LoadLists()
{
    const FacadeSession session = Module().Session();
    const FacadeDataSet events = FacadeProxy::Call(session, GetEvents);
    const FacadeDataSet bodyParts = FacadeProxy::Call(session, GetBodyParts);
    const FacadeDataSet sites = FacadeProxy::Call(session, GetSitesOfAccident);
    const FacadeDataSet circumstances = FacadeProxy::Call(session, GetCircumstances);
    m_filling = true;
    AddTerms(*m_cboEvent, *events);
    m_cboEvent->setCurrentIndex(-1);
    for (bodyParts->First(); !bodyParts->Eof(); bodyParts->Next())
        BodyPartItem(*m_chkBodyPart, bodyParts->FieldByName(TermFields::kTermID).AsInteger())
            ->setText(Text(*bodyParts, TermFields::kTermName));
    for (const auto& [list, terms] : {std::pair{m_cboSiteOfAccident, sites.get()}, std::pair{m_cboCircumstance, circumstances.get()}}) {
        list->addItem(QString(), kNoTerm);
        AddTerms(*list, *terms);
        list->setCurrentIndex(0);
    }
    m_filling = false;
}

void TfrmAccidentEdit::LoadRow(int version)
{
    auto [row, bodyParts] = Module().Accident(m_dataRowId, version);
    if (row->IsEmpty())
        throw Exception(tr("The accident does not exist"));
    m_row = std::move(row);
    m_row->First();
    const TZVFrameBusyScope busy(*this);
    m_filling = true;
    SelectTerms(*bodyParts);
    m_memComment->setPlainText(Text(*m_row, kComment));
    m_cboDateOfAccident->SetDate(m_row->FieldByName(kDateOfAccident).AsDateTime().date());
    m_strip->LoadFromRow(*m_row);
    m_version = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
    m_filling = false;
}

void TfrmAccidentEdit::SelectTerms(DataSet& bodyParts)
{
    for (const auto& [list, field] : {std::pair{m_cboEvent, &kEvent}, std::pair{m_cboSiteOfAccident, &kSiteOfAccident},
                                      std::pair{m_cboCircumstance, &kCircumstance}}) {
        const int termId = m_row->FieldByName(*field).AsInteger();
        if (termId > 0)
            list->setCurrentIndex(IndexOfTerm(*list, termId));
    }
    for (int index = 0; index < m_chkBodyPart->count(); ++index)
        m_chkBodyPart->item(index)->setCheckState(Qt::Unchecked);
    for (bodyParts.First(); !bodyParts.Eof(); bodyParts.Next()) {
        const int termId = bodyParts.FieldByName(BodyPartFields::kBodyPart).AsInteger();
        if (termId <= 0)
            continue;
        QListWidgetItem* item = BodyPartItem(*m_chkBodyPart, termId);
        item->setCheckState(Qt::Checked);
        m_chkBodyPart->setCurrentItem(item);
    }
}

void TfrmAccidentEdit::VersionSelected()
{
    LoadRow(m_strip->IsLatestVersion() ? -1 : m_strip->GetVersion());
    UpdateNoteButtons();
}

void TfrmAccidentEdit::FillRow()
{
    if (m_cboDateOfAccident->IsDateEmpty())
        throw Exception(tr("The date of accident is not a date"));
    TZVParty& party = *Party();
    if (m_row->IsEmpty())
        m_row->Append();
    else
        m_row->Edit();
    const auto set = [this](const char* field, const QVariant& value) {
        m_row->FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    if (ViewState() == TViewState::vsNew) {
        set("PatientID", party.Patient().ID());
        set("JournalTypeID", party.JournalTypeID());
        set("UnitID", SessionFrameData().UnitID());
        set("OwnedBy", party.CareLiable().DataID());
        set("DataDate", party.GetDataDate());
        set("UseTime", party.UseTime());
        set("Private", party.NewRowsPrivate());
    } else if (m_strip->IsChanged()) {
        set("OwnedBy", m_strip->GetCareLiableID());
        set("DataDate", m_strip->GetDataDate());
        set("UseTime", m_strip->UseTime());
    }
    m_row->FieldByName(kDateOfAccident).SetAsDateTime(m_cboDateOfAccident->GetDate().startOfDay());
    m_row->FieldByName(kEvent).SetAsInteger(m_cboEvent->currentData().toInt());
    m_row->FieldByName(kEventText).SetAsString(m_cboEvent->currentText());
    StoreTerm(*m_row, *m_cboSiteOfAccident, kSiteOfAccident, kSiteOfAccidentText);
    StoreTerm(*m_row, *m_cboCircumstance, kCircumstance, kCircumstanceText);
    m_row->FieldByName(kComment).SetAsString(m_memComment->toPlainText().trimmed());
    m_row->Post();
    // A change of the body parts alone makes a version too.
    m_row->MarkModified();
}

bool TfrmAccidentEdit::Save()
{
    TZVNoteEditFrame::Save();
    FillRow();
    const FacadeSession session = Module().Session();
    const FacadeDataSet bodyParts = std::get<1>(FacadeProxy::Call(session, GetNewAccident));
    for (int index = 0; index < m_chkBodyPart->count(); ++index) {
        const QListWidgetItem& item = *m_chkBodyPart->item(index);
        if (item.checkState() != Qt::Checked)
            continue;
        bodyParts->Append();
        bodyParts->FieldByName(BodyPartFields::kBodyPart).SetAsInteger(item.data(Qt::UserRole).toInt());
        bodyParts->FieldByName(BodyPartFields::kBodyPartText).SetAsString(item.text());
        bodyParts->Post();
    }
    m_dataRowId = FacadeProxy::Call(session, SaveAccident, *m_row, *bodyParts);
    if (m_signRequested) {
        auto [saved, parts] = Module().Accident(m_dataRowId);
        saved->First();
        FacadeProxy::Call(session, SignAccident, m_dataRowId, saved->FieldByName(QStringLiteral("Version")).AsInteger());
    }
    PostRowSaved(m_dataRowId);
    ClearModified();
    return true;
}

void TfrmAccidentEdit::SignClicked()
{
    m_signRequested = true;
    if (IsModified()) {
        Save();
    } else {
        FacadeProxy::Call(Module().Session(), SignAccident, m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
    }
    CloseFrame();
}

} // namespace qor
