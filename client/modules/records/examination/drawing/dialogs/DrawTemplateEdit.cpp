/*
 * Lists the drawing templates of a party's journal type and lets the user add, rename and delete
 * them. LoadTemplates fills the list and must run first, as it also sets the party that deleting
 * and reloading need. Add and Rename open the name and comment fields and lock the list; OK passes
 * the input through Commit to the m_onAdd or m_onRename callback, while deletion calls the facade
 * directly. After a save or a deletion the list is read again rather than patched, and m_mode
 * tells Commit which of the two edits is open.
 */
#include "DrawTemplateEdit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PartyServices.h"
#include "ZVAutoCorrection.h"
#include "ZVParty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

constexpr QSize kClientSize{367, 365};
constexpr int kDateWidth = 70;

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QPushButton(caption, parent), name);
}

} // namespace

TDrawTemplateEdit::TDrawTemplateEdit(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("DrawTemplateEdit")), m_list(new QTreeWidget(this)),
      m_btnAdd(Button(this, QStringLiteral("btnAdd"), tr("Add"))),
      m_btnDelete(Button(this, QStringLiteral("btnDelete"), tr("Delete"))),
      m_btnRename(Button(this, QStringLiteral("btnRename"), tr("Rename"))),
      m_btnClose(Button(this, QStringLiteral("btnClose"), tr("Close"))), m_nameComment(new QWidget(this)),
      m_name(new QLineEdit(m_nameComment)), m_comment(new QPlainTextEdit(m_nameComment))
{
    setWindowTitle(tr("Edit templates"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetHelpContext(kHelpContext);
    m_list->setObjectName(QStringLiteral("lvTemplates"));
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({tr("Name"), tr("Init"), tr("Date")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionResizeMode(colName, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_list->setColumnWidth(colInit, 32);
    m_list->setColumnWidth(colDate, kDateWidth);
    // The hidden columns carry the id and the comment as text, so the handlers find what they need
    // in the row without going back to the data set.
    m_list->setColumnHidden(colTemplateID, true);
    m_list->setColumnHidden(colComment, true);
    m_btnAdd->setToolTip(tr("Adds new template with active images"));
    m_btnDelete->setEnabled(false);
    m_btnRename->setEnabled(false);

    auto* listPanel = new QWidget(this);
    listPanel->setObjectName(QStringLiteral("pnlList"));
    auto* listLayout = new QGridLayout(listPanel);
    // The list spans five rows and the buttons take rows 0, 1, 2 and 4; the empty row 3 sets Close
    // apart.
    listLayout->addWidget(m_list, 0, 0, 5, 1);
    listLayout->addWidget(m_btnAdd, 0, 1);
    listLayout->addWidget(m_btnDelete, 1, 1);
    listLayout->addWidget(m_btnRename, 2, 1);
    listLayout->addWidget(m_btnClose, 4, 1);

    m_nameComment->setObjectName(QStringLiteral("pnlNameComment"));
    m_name->setObjectName(QStringLiteral("cxTextName"));
    m_comment->setObjectName(QStringLiteral("cxMemoComment"));
    auto* fields = new QGridLayout(m_nameComment);
    fields->addWidget(new QLabel(tr("Name:"), m_nameComment), 0, 0);
    fields->addWidget(m_name, 0, 1, 1, 3);
    fields->addWidget(new QLabel(tr("Comment:"), m_nameComment), 1, 0);
    fields->addWidget(m_comment, 1, 1, 1, 3);
    QPushButton* save = Button(m_nameComment, QStringLiteral("btnSave"), tr("OK"));
    QPushButton* cancel = Button(m_nameComment, QStringLiteral("btnCancel"), tr("Cancel"));
    QPushButton* help = Button(m_nameComment, QStringLiteral("btnHelp"), tr("Help"));
    fields->addWidget(save, 2, 1);
    fields->addWidget(cancel, 2, 2);
    fields->addWidget(help, 2, 3);
    m_nameComment->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listPanel);
    layout->addWidget(m_nameComment);
    resize(kClientSize);

    AutoCorrection().Attach(m_comment);
    connect(m_list, &QTreeWidget::itemClicked, this, [this] { lvTemplatesClick(); });
    connect(m_btnAdd, &QPushButton::clicked, this, &TDrawTemplateEdit::btnAddClick);
    connect(m_btnRename, &QPushButton::clicked, this, &TDrawTemplateEdit::btnRenameClick);
    // Deleting and saving reach the facade or the callbacks, so these two handlers run inside
    // ReportingFailures; the others just change the dialog.
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnDeleteClick(); }); });
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnSaveClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &TDrawTemplateEdit::btnCancelClick);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

TDrawTemplateEdit::~TDrawTemplateEdit() = default;

void TDrawTemplateEdit::LoadTemplates(const TZVParty& party)
{
    // Just the address is kept, so the party has to outlive the dialog's use of it: btnSaveClick
    // and btnDeleteClick load again through it.
    m_party = &party;
    m_templates = FacadeProxy::Call(party.FrameData()->Facade(), GetTemplateList, party.JournalTypeID());
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (m_templates->First(); !m_templates->Eof(); m_templates->Next()) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(colName, m_templates->FieldByName(kName).AsString());
        item->setText(colInit, InitialsOfUser(m_templates->FieldByName(kCreatedBy).AsInteger()));
        item->setText(colDate, ShortDateOf(*m_templates, kCreated));
        item->setText(colTemplateID, m_templates->FieldByName(kTemplateID).AsString());
        item->setText(colComment, m_templates->FieldByName(kComment).AsString());
    }
    // The date column is never narrower than its dates.
    WidenColumnToContents(*m_list, colDate);
    m_list->setUpdatesEnabled(true);
    // Commit refuses to save in this mode until Add or Rename opens the fields again.
    m_mode = TMode::None;
}

void TDrawTemplateEdit::lvTemplatesClick()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    // Fills the fields even while their panel is hidden. btnDeleteClick also calls this, because
    // selecting a row in code emits no itemClicked.
    m_name->setText(item->text(colName));
    m_comment->setPlainText(item->text(colComment));
    m_btnDelete->setEnabled(true);
    m_btnRename->setEnabled(true);
}

void TDrawTemplateEdit::ShowEditFields(const QString& name, const QString& comment, TMode mode)
{
    m_name->setText(name);
    m_comment->setPlainText(comment);
    m_nameComment->show();
    // Locking the list keeps the current row fixed while the fields are open, which matters
    // because Commit takes the template to rename from the current row at the time of saving.
    EnableListControls(false);
    m_mode = mode;
}

void TDrawTemplateEdit::HideEditFields()
{
    m_nameComment->hide();
    EnableListControls(true);
}

void TDrawTemplateEdit::EnableListControls(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_btnAdd), static_cast<QWidget*>(m_btnDelete),
                             static_cast<QWidget*>(m_btnRename), static_cast<QWidget*>(m_btnClose)})
        control->setEnabled(enabled);
}

void TDrawTemplateEdit::btnAddClick()
{
    ShowEditFields(tr("[New template]"), QString(), TMode::Add);
}

void TDrawTemplateEdit::btnRenameClick()
{
    // HideEditFields enables the button again whether or not a row is current, and a reload clears
    // the current row, so the check is needed here.
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    ShowEditFields(item->text(colName), item->text(colComment), TMode::Rename);
}

void TDrawTemplateEdit::btnCancelClick()
{
    // m_mode keeps its value, but the next ShowEditFields sets it anew before OK can be pressed
    // again.
    HideEditFields();
}

void TDrawTemplateEdit::btnSaveClick()
{
    // On a refused name the fields stay open with the input, ready to be corrected.
    if (!Commit())
        return;
    if (m_party)
        LoadTemplates(*m_party);
    HideEditFields();
}

// True means that the input was accepted, not that something was stored: without a matching
// callback it is passed to nobody and the result is still true.
bool TDrawTemplateEdit::Commit()
{
    if (m_mode == TMode::None)
        return false;
    const QString name = m_name->text();
    // The names are compared exactly, so "Knee" and "knee" count as different.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->text(colName) == name) {
            ShowMessageDlg(tr("Template with that name already exists. Please enter a different name"), MsgDlgType::mtError,
                           mbOK);
            if (m_name->isEnabled() && m_name->isVisibleTo(this))
                m_name->setFocus();
            return false;
        }
    const QTreeWidgetItem* focused = m_list->currentItem();
    // The id comes from the hidden column of the current row. In Rename mode without a row neither
    // branch runs.
    if (m_mode == TMode::Rename && focused && m_onRename)
        m_onRename(name, m_comment->toPlainText(), focused->text(colTemplateID).toInt());
    else if (m_mode == TMode::Add && m_onAdd)
        m_onAdd(name, m_comment->toPlainText());
    return true;
}

void TDrawTemplateEdit::btnDeleteClick()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item || !m_party)
        return;
    if (ShowMessageDlg(tr("Do you want to delete template %1?").arg(item->text(colName)), MsgDlgType::mtConfirmation,
                       mbOKCancel) != mrOk)
        return;
    // Taken before the reload, which clears the list and destroys the rows; item must not be used
    // after LoadTemplates.
    const int index = m_list->indexOfTopLevelItem(m_list->currentItem());
    FacadeProxy::Call(m_party->FrameData()->Facade(), DeleteTemplate, item->text(colTemplateID).toInt());
    LoadTemplates(*m_party);
    // The row above the deleted one becomes current: deleting index 3 selects index 2. Deleting
    // index 0 leaves no current row, even when others remain.
    QTreeWidgetItem* focus = index - 1 >= 0 ? m_list->topLevelItem(index - 1) : nullptr;
    m_list->setCurrentItem(focus);
    if (focus)
        lvTemplatesClick();
}

void TDrawTemplateEdit::resizeEvent(QResizeEvent* event)
{
    TZVStoredPosForm::resizeEvent(event);
    // Moving the window causes no further resize, so this does not call itself again.
    KeepOnScreen();
}

void TDrawTemplateEdit::KeepOnScreen()
{
    if (!screen())
        return;
    // Measured with the window frame and against the area free of taskbars. A frame bottom at 1100
    // with an available bottom at 1040 gives 60, so the dialog moves up by 60; a dialog that fits
    // stays where it is.
    const int below = frameGeometry().bottom() - screen()->availableGeometry().bottom();
    if (below > 0)
        move(x(), y() - below);
}

} // namespace qor
