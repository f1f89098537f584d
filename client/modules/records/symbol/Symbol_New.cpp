/*
 * Creates symbol rows by picking from the catalogue. m_catalogue holds the entries on offer and
 * m_chosen the rows to be saved; the list widgets mirror them in the same order, so a list index
 * is also a record position, reached by First and MoveBy. Typing in the name and comment fields
 * writes straight into m_chosen, and Save adds the party's data and passes the rows to the facade.
 * m_showing is set while code fills the chosen side, so that signals from the widgets do not write
 * back or move the record position. InitializeFrame creates both data sets, and handlers that can
 * run earlier test for them.
 */
#include "Symbol_New.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "Symbol_Data.h"
#include "SymbolFacade.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace SymbolFacade::Fields;

constexpr int kRowHeight = 40;

QListWidget* SymbolList(QWidget* parent, const QString& name)
{
    auto* list = Named(new QListWidget(parent), name);
    list->setIconSize(QSize(SymbolFacade::kPictureSize, SymbolFacade::kPictureSize));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Holds because AddSymbolItem gives its items the same size hint; Qt can then lay out the list
    // without measuring each one.
    list->setUniformItemSizes(true);
    return list;
}

void AddSymbolItem(QListWidget& list, const DataSet& row)
{
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(SymbolImage(row))), row.FieldByName(kName).AsString(), &list);
    item->setSizeHint(QSize(0, kRowHeight));
}

} // namespace

TfrmSymbolNew::TfrmSymbolNew(QWidget* owner, TZVBusDispatcher& bus) : TZVNoteEditFrame(owner, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("New symbol"));
    SetModuleId(TModuleID::miSymbol);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    QToolButton* save = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    QToolButton* sign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    save->setEnabled(false);
    SetNoteButtons(save, sign);
    connect(save, &QToolButton::clicked, this, [this] {
        // Save answers false when no symbol is chosen, and the frame then stays open.
        if (Save())
            CloseFrame();
    });
    connect(sign, &QToolButton::clicked, this, &TfrmSymbolNew::btnSignClick);
    auto* paper = new QGridLayout(BackPanel());
    // Must come before the button column is filled, since CreateCatalogueSide creates m_btnAdd and
    // m_btnRemove.
    paper->addWidget(CreateCatalogueSide(), 0, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnRemove);
    buttons->addStretch();
    paper->addLayout(buttons, 0, 1);
    paper->addWidget(CreateChosenSide(), 0, 2);
}

TfrmSymbolNew::~TfrmSymbolNew() = default;

QWidget* TfrmSymbolNew::CreateCatalogueSide()
{
    auto* side = new QWidget(BackPanel());
    m_catalogueList = SymbolList(side, QStringLiteral("cxSymbollistGrid"));
    m_description = Named(new QPlainTextEdit(side), QStringLiteral("mSymbollistDescr"));
    m_description->setReadOnly(true);
    // Both buttons belong to the back panel, not to this side, because the constructor puts them
    // in a column between the two sides.
    m_btnAdd = Named(new QPushButton(tr("&Add"), BackPanel()), QStringLiteral("btnAdd"));
    m_btnRemove = Named(new QPushButton(tr("&Delete"), BackPanel()), QStringLiteral("btnRemove"));
    m_btnRemove->setEnabled(false);
    connect(m_btnAdd, &QPushButton::clicked, this, &TfrmSymbolNew::btnAddClick);
    connect(m_btnRemove, &QPushButton::clicked, this, &TfrmSymbolNew::btnRemoveClick);
    connect(m_catalogueList, &QListWidget::currentRowChanged, this, &TfrmSymbolNew::ShowCatalogueEntry);
    connect(m_catalogueList, &QListWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
    m_catalogueList->installEventFilter(this);
    auto* layout = new QVBoxLayout(side);
    auto* label = NewFieldLabel(tr("S&ymbols:"), *m_catalogueList);
    layout->addWidget(label);
    layout->addWidget(m_catalogueList);
    layout->addWidget(new QLabel(tr("Description:"), side));
    layout->addWidget(m_description);
    return side;
}

QWidget* TfrmSymbolNew::CreateChosenSide()
{
    auto* side = new QWidget(BackPanel());
    m_chosenList = SymbolList(side, QStringLiteral("cxChoosenSymbolGrid"));
    m_chosenName = Named(new QLineEdit(side), QStringLiteral("edtChoosenName"));
    m_chosenName->setMaxLength(SymbolFacade::kNameSize);
    m_chosenComment = Named(new QPlainTextEdit(side), QStringLiteral("mChoosenComment"));
    connect(m_chosenList, &QListWidget::currentRowChanged, this, &TfrmSymbolNew::ShowChosen);
    // textEdited fires for typing but not for setText. QPlainTextEdit has no such signal, and its
    // textChanged also fires when ShowChosen fills the field, which is why StoreChosen tests
    // m_showing.
    connect(m_chosenName, &QLineEdit::textEdited, this, &TfrmSymbolNew::StoreChosen);
    connect(m_chosenComment, &QPlainTextEdit::textChanged, this, &TfrmSymbolNew::StoreChosen);
    m_chosenList->installEventFilter(this);
    m_chosenComment->installEventFilter(this);
    AutoCorrection().Attach(m_chosenComment);
    auto* layout = new QVBoxLayout(side);
    const auto addLabelled = [side, layout](const QString& caption, QWidget* control) {
        auto* label = NewFieldLabel(caption, *control);
        layout->addWidget(label);
        layout->addWidget(control);
    };
    addLabelled(tr("&Selected symbols:"), m_chosenList);
    addLabelled(tr("&Name:"), m_chosenName);
    addLabelled(tr("C&omment:"), m_chosenComment);
    return side;
}

void TfrmSymbolNew::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    TZVSymbolData& module = SymbolModuleOf(*this);
    m_catalogue = module.SymbolCatalogue();
    FillCatalogue();
    // The new row is wanted for its field layout: deleting it leaves an empty data set to which
    // btnAddClick can append.
    m_chosen = module.Facade().NewDataRow();
    m_chosen->First();
    m_chosen->Delete();
    // With no rows yet, this also empties and disables the name and comment fields.
    FillChosenList();
    UpdateNoteButtons();
}

void TfrmSymbolNew::FillCatalogue()
{
    m_catalogueList->clear();
    for (m_catalogue->First(); !m_catalogue->Eof(); m_catalogue->Next())
        AddSymbolItem(*m_catalogueList, *m_catalogue);
    m_btnAdd->setEnabled(!m_catalogue->IsEmpty());
    if (!m_catalogue->IsEmpty()) {
        // Selecting the row fires currentRowChanged, which loads the first entry's description.
        m_catalogueList->setCurrentRow(0);
        m_catalogueList->setFocus();
    }
}

// An index of -1, which Qt sends when no row is current, clears the description. Otherwise
// m_catalogue is left standing on the entry, and btnAddClick depends on that.
void TfrmSymbolNew::ShowCatalogueEntry(int index)
{
    if (index < 0 || !m_catalogue || index >= m_catalogue->RecordCount()) {
        m_description->clear();
        return;
    }
    m_catalogue->First();
    m_catalogue->MoveBy(index);
    m_description->setPlainText(m_catalogue->FieldByName(kDescription).AsString());
}

void TfrmSymbolNew::btnAddClick()
{
    if (!m_catalogue || m_catalogue->IsEmpty() || !m_chosen)
        return;
    // Called for the record position more than for the display: the fields copied below come from
    // the entry it moves to. Without a current row the first entry is taken.
    ShowCatalogueEntry(qMax(0, m_catalogueList->currentRow()));
    m_chosen->Append();
    m_chosen->FieldByName(kImage).SetAsBytes(m_catalogue->FieldByName(kImage).AsBytes());
    m_chosen->FieldByName(kName).SetAsString(m_catalogue->FieldByName(kName).AsString().trimmed());
    m_chosen->Post();
    FillChosenList();
    // The appended row is expected last, so with two rows index 1 is selected and its fields are
    // ready for typing.
    SelectChosen(m_chosen->RecordCount() - 1);
    m_btnRemove->setEnabled(true);
    MarkModified();
}

void TfrmSymbolNew::btnRemoveClick()
{
    const int index = m_chosenList->currentRow();
    if (!m_chosen || m_chosen->IsEmpty() || index < 0)
        return;
    m_chosen->First();
    m_chosen->MoveBy(index);
    m_chosen->Delete();
    FillChosenList();
    // With the last row gone there is nothing left to save, so the modified mark goes too.
    if (m_chosen->IsEmpty()) {
        ClearModified();
        m_btnRemove->setEnabled(false);
        return;
    }
    // Keeps the selection near the removed row. Removing index 2 of three leaves two rows and
    // selects min(2, 1) = 1; removing index 0 selects the new first row.
    SelectChosen(qMin(index, m_chosen->RecordCount() - 1));
}

// Rebuilds the list from m_chosen and ends with no symbol shown, so a caller that wants a
// selection has to call SelectChosen afterwards.
void TfrmSymbolNew::FillChosenList()
{
    // Changes to the list can fire currentRowChanged; without the flag ShowChosen would react and
    // could move m_chosen during the loop.
    m_showing = true;
    m_chosenList->clear();
    for (m_chosen->First(); !m_chosen->Eof(); m_chosen->Next())
        AddSymbolItem(*m_chosenList, *m_chosen);
    m_showing = false;
    ShowChosen(-1);
}

void TfrmSymbolNew::SelectChosen(int index)
{
    m_chosenList->setCurrentRow(index);
    // Called directly as well, since Qt emits currentRowChanged only when the row really changes;
    // showing the same row twice does no harm.
    ShowChosen(index);
}

void TfrmSymbolNew::ShowChosen(int index)
{
    if (m_showing)
        return;
    // Without the flag, setPlainText would run StoreChosen, which would write to the row and mark
    // the frame modified although the user changed nothing.
    m_showing = true;
    const bool has = m_chosen && index >= 0 && index < m_chosen->RecordCount();
    if (has) {
        m_chosen->First();
        m_chosen->MoveBy(index);
    }
    m_chosenName->setText(has ? m_chosen->FieldByName(kName).AsString() : QString());
    m_chosenComment->setPlainText(has ? m_chosen->FieldByName(kComment).AsString() : QString());
    // Without a row there is nowhere to store input, so the emptied fields are also disabled.
    m_chosenName->setEnabled(has);
    m_chosenComment->setEnabled(has);
    m_showing = false;
}

// Writes both fields to the selected row on a change in either one. The name is kept as typed,
// outer spaces included; Save trims it.
void TfrmSymbolNew::StoreChosen()
{
    const int index = m_chosenList->currentRow();
    if (m_showing || !m_chosen || index < 0 || index >= m_chosen->RecordCount())
        return;
    m_chosen->First();
    m_chosen->MoveBy(index);
    m_chosen->Edit();
    m_chosen->FieldByName(kName).SetAsString(m_chosenName->text());
    m_chosen->FieldByName(kComment).SetAsString(m_chosenComment->toPlainText());
    m_chosen->Post();
    // Keeps the list text in step with the name without a rebuild, which would lose the selection.
    m_chosenList->item(index)->setText(m_chosenName->text());
    MarkModified();
}

// Answers true once the rows were handed over and false when there are none. It needs a party as
// soon as a row is chosen.
bool TfrmSymbolNew::Save()
{
    TZVNoteEditFrame::Save();
    if (!m_chosen || m_chosen->IsEmpty())
        return false;
    const TZVParty& party = *Party();
    // Owner, date, privacy, casebook type, unit and patient are set here rather than on adding, so
    // the rows share the values in force at saving.
    for (m_chosen->First(); !m_chosen->Eof(); m_chosen->Next()) {
        m_chosen->Edit();
        m_chosen->FieldByName(kName).SetAsString(m_chosen->FieldByName(kName).AsString().trimmed());
        m_chosen->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        m_chosen->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        m_chosen->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        m_chosen->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
        m_chosen->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
        m_chosen->FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
        m_chosen->FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        m_chosen->Post();
    }
    // Comes before the notice and the clearing of the mark: if it throws, no added row is
    // announced and the frame stays modified.
    SaveAndSign(SymbolModuleOf(*this).Facade(), *m_chosen, m_signWhenSaving);
    PostDataRowAdded();
    ClearModified();
    return true;
}

void TfrmSymbolNew::btnSignClick()
{
    // Set before Save, which passes the flag on to SaveAndSign.
    m_signWhenSaving = true;
    Save();
    CloseFrame();
}

bool TfrmSymbolNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_chosenList && key == Qt::Key_Delete) {
            btnRemoveClick();
            return true;
        }
        // Return is the main key and Enter the one on the keypad; both add the current entry, as a
        // double click does.
        if (watched == m_catalogueList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            btnAddClick();
            return true;
        }
        if (watched == m_chosenComment && key == Qt::Key_Escape) {
            CloseFrame();
            return true;
        }
    }
    // Keys not handled above and other events keep the base class's treatment.
    return TZVNoteEditFrame::eventFilter(watched, event);
}

} // namespace qor
