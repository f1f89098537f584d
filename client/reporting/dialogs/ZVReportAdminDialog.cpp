/*
 * Lists forms or printouts and lets the user design, edit, copy, create, delete and print them.
 * The mode picks the facade calls and field names, so it must be set before SetReportName loads
 * the list. Each action reads the selected row through Current, fetches that record afresh by id,
 * changes it and hands it to Save. It then reloads the list and selects a row by position. Layouts
 * are edited outside, by the run callback, which returns them as bytes.
 */
#include "ZVReportAdminDialog.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "ReportDesigner.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"
#include "ZVRepoPropDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace fields = ReportFacade::Fields;

namespace {

const QString kActive = fields::kActive;
// Item data role under which LoadList keeps a row's id and Current finds it again.
constexpr int kIdRole = Qt::UserRole;

// Asks a yes/no question; any answer other than Yes counts as no. The default button is the one
// Enter presses, so callers choose the harmless answer for it.
bool Confirm(const QString& question, MsgDlgBtn defaultButton)
{
    return MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbYesNo, defaultButton, 0) == mrYes;
}

} // namespace

TZVReportAdminDialog::TZVReportAdminDialog(FacadeSession session, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVReportAdminDialog")), m_session(std::move(session)),
      m_list(new QTreeWidget(this)), m_hideInactive(new QCheckBox(QStringLiteral("Hide inactive"), this))
{
    SetHelpContext(102);
    m_list->setObjectName(QStringLiteral("lvRepo"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("State"), QStringLiteral("Changed")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setColumnWidth(2, 75);
    m_hideInactive->setObjectName(QStringLiteral("cbxHideInactive"));

    auto* close = AddButton(QStringLiteral("btnClose"), QStringLiteral("Close"));
    m_design = AddButton(QStringLiteral("btnDesign"), QStringLiteral("&Design"));
    m_change = AddButton(QStringLiteral("btnChange"), QStringLiteral("&Edit"));
    m_print = AddButton(QStringLiteral("btnPrint"), QStringLiteral("Print"));
    m_new = AddButton(QStringLiteral("btnNew"), QStringLiteral("&New"));
    m_newFrom = AddButton(QStringLiteral("btnNewFrom"), QStringLiteral("New &copy"));
    m_delete = AddButton(QStringLiteral("btnDelete"), QStringLiteral("&Delete"));
    auto* help = AddButton(QStringLiteral("btnHelp"), QStringLiteral("Help"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {close, m_design, m_change, m_print, m_new, m_newFrom, m_delete, help})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addWidget(m_hideInactive);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(520, 360);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_design, &QPushButton::clicked, this, &TZVReportAdminDialog::Design);
    connect(m_change, &QPushButton::clicked, this, &TZVReportAdminDialog::Change);
    connect(m_print, &QPushButton::clicked, this, &TZVReportAdminDialog::Print);
    // An id of -1 stands for no source and gives an empty new entry.
    connect(m_new, &QPushButton::clicked, this, [this] { CreateFrom(-1); });
    connect(m_newFrom, &QPushButton::clicked, this, [this] { CreateFrom(Current().id); });
    connect(m_delete, &QPushButton::clicked, this, &TZVReportAdminDialog::Delete);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    // Uses clicked, which only a user's action emits, so setting the box from code doesn't reload
    // the list. The index is read first because LoadList clears the list and the current item with
    // it.
    connect(m_hideInactive, &QCheckBox::clicked, this, [this] {
        const int index = Current().index;
        LoadList();
        SelectIndex(index);
    });
    AfterConstruction();
}

QPushButton* TZVReportAdminDialog::AddButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then
    // trigger one of them, such as Delete.
    button->setAutoDefault(false);
    return button;
}

// Loads the list in both modes, though the name only narrows the printouts. No row is selected
// yet; the first showEvent does that.
void TZVReportAdminDialog::SetReportName(const QString& reportName)
{
    m_reportName = reportName;
    LoadList();
}

void TZVReportAdminDialog::showEvent(QShowEvent* event)
{
    setWindowTitle(m_mode == Mode::Forms ? QStringLiteral("Forms design") : QStringLiteral("Edit printouts"));
    // Looked up at each showing, so the button follows whether a report designer is installed at
    // that time.
    m_design->setVisible(InstalledReportDesigner() != nullptr);
    TZVStoredPosForm::showEvent(event);
    // Only the first showing selects the top row; later ones keep the user's selection.
    if (m_firstActivation) {
        m_firstActivation = false;
        SelectIndex(0);
    }
}

// Name and layout live in differently named fields for forms and printouts. NameField and
// LayoutField hide this, so the editing methods need no branch for it.
QString TZVReportAdminDialog::NameField() const
{
    return m_mode == Mode::Forms ? QString(fields::kFormName) : QString(fields::kName);
}

QString TZVReportAdminDialog::LayoutField() const
{
    return m_mode == Mode::Forms ? QString(fields::kForm) : QString(fields::kTemplate);
}

// Fetches the rows again and rebuilds the list, sorted by name. It leaves no current item and
// doesn't touch the buttons, so callers follow it with SelectIndex.
void TZVReportAdminDialog::LoadList()
{
    m_list->clear();
    std::unique_ptr<DataSet> rows = m_mode == Mode::Forms
                                        ? FacadeProxy::Call(m_session, ReportFacade::GetDocForms)
                                        : FacadeProxy::Call(m_session, ReportFacade::GetReportDefinitions, m_reportName);
    rows->SetSort(NameField() + QStringLiteral(" ASC"));
    // Inactive rows are filtered out here, after the fetch; the facade is asked for the same rows
    // either way.
    if (!rows->IsEmpty() && m_hideInactive->isChecked()) {
        rows->SetFilter([](const Record& row) { return row[kActive].AsBoolean(); });
        rows->SetFiltered(true);
    }
    const QString idField = m_mode == Mode::Forms ? QString(fields::kDocFormId) : QString(fields::kReportDefId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, rows->FieldByName(NameField()).AsString());
        // The state column doubles as data: Current compares this text with kActive to tell
        // whether the row is active, so both places must change together.
        item->setText(1, rows->FieldByName(kActive).AsBoolean() ? kActive : QString());
        item->setText(2, DateToShortStr(false, rows->FieldByName(fields::kModified).AsDateTime()));
        item->setData(0, kIdRole, rows->FieldByName(idField).AsInteger());
    }
}

// Selects the row nearest to the index and enables the buttons that need a row. With 5 rows, index
// 7 becomes 4 and -1 becomes 0. In an empty list those buttons are disabled and nothing is
// selected, while New stays usable.
void TZVReportAdminDialog::SelectIndex(int index)
{
    const bool any = m_list->topLevelItemCount() > 0;
    for (QPushButton* button : {m_design, m_change, m_print, m_newFrom, m_delete})
        button->setEnabled(any);
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (!any)
        return;
    QTreeWidgetItem* item = m_list->topLevelItem(std::clamp(index, 0, m_list->topLevelItemCount() - 1));
    m_list->setCurrentItem(item);
    m_list->setFocus();
}

// Takes a snapshot of the current row by value, so it stays valid after LoadList has deleted the
// items. Without a current row the index and the id are -1, which the actions check.
TZVReportAdminDialog::Selected TZVReportAdminDialog::Current() const
{
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return {-1, -1, QString(), false};
    return {m_list->indexOfTopLevelItem(item), item->data(0, kIdRole).toInt(), item->text(0), item->text(1) == kActive};
}

bool TZVReportAdminDialog::AskToSave() const
{
    return Confirm(QStringLiteral("Do you want to save changes?"), mbYes);
}

// Both parameters carry the starting values in and the answers out. If the dialog is cancelled
// they stay unchanged and the result is false.
bool TZVReportAdminDialog::AskProperties(QString& name, bool& active)
{
    // When this callback is set, it answers in place of the dialog.
    if (m_properties)
        return m_properties(name, active);
    TZVRepoPropDlg dialog(this);
    dialog.NameEdit()->setText(name);
    dialog.ActiveBox()->setChecked(active);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.NameEdit()->text();
    active = dialog.ActiveBox()->isChecked();
    return true;
}

// Fetches the single record by id with the call for the current mode, so an edit starts from the
// stored record and not from the list's texts.
std::unique_ptr<DataSet> TZVReportAdminDialog::FetchRow(int id)
{
    return m_mode == Mode::Forms ? FacadeProxy::Call(m_session, ReportFacade::GetDocForm, id)
                                 : FacadeProxy::Call(m_session, ReportFacade::GetReportDefinition, id);
}

// Hands the whole data set to the facade. Callers post their edits first; an exception from the
// facade passes through to them.
void TZVReportAdminDialog::Save(DataSet& rows)
{
    if (m_mode == Mode::Forms)
        FacadeProxy::Call(m_session, ReportFacade::SaveDocForms, rows);
    else
        FacadeProxy::Call(m_session, ReportFacade::SaveReportDefinitions, rows);
}

// Runs the designer first and asks about saving afterwards. If the callback returns false, nothing
// is fetched, saved or reloaded.
void TZVReportAdminDialog::Design()
{
    const Selected selected = Current();
    if (selected.id < 0 || !m_run)
        return;
    QByteArray layout;
    if (!m_run(selected.id, selected.caption, false, &layout))
        return;
    if (AskToSave()) {
        // Fetched only after the designer has closed, so the new layout goes into the record as it
        // is stored then.
        std::unique_ptr<DataSet> row = FetchRow(selected.id);
        row->Edit();
        row->FieldByName(LayoutField()).SetAsBytes(layout);
        row->Post();
        Save(*row);
    }
    LoadList();
    SelectIndex(selected.index);
}

// Changes name and state but leaves the layout alone. Cancelling skips both the save and the
// reload and only puts the selection and focus back.
void TZVReportAdminDialog::Change()
{
    const Selected selected = Current();
    if (selected.id < 0)
        return;
    QString name = selected.caption;
    bool active = selected.active;
    if (AskProperties(name, active)) {
        std::unique_ptr<DataSet> row = FetchRow(selected.id);
        row->Edit();
        row->FieldByName(NameField()).SetAsString(name.trimmed());
        row->FieldByName(kActive).SetAsBoolean(active);
        row->Post();
        Save(*row);
        LoadList();
    }
    SelectIndex(selected.index);
}

// Serves both New and New copy. Properties are asked first, then the layout is designed, and a
// record is created only if the user agrees to save; leaving at an earlier step stores nothing.
void TZVReportAdminDialog::CreateFrom(int sourceId)
{
    const Selected selected = Current();
    // A copy needs a source id and a filled list. It starts with the source's name and state,
    // while a new entry starts with an empty name and inactive.
    const bool copy = sourceId >= 0 && m_list->topLevelItemCount() > 0;
    QString name = copy ? selected.caption : QString();
    bool active = copy && selected.active;
    if (!AskProperties(name, active) || !m_run) {
        SelectIndex(selected.index);
        return;
    }
    name = name.trimmed();
    QByteArray layout;
    // The callback gets the source's id, so the design starts from its layout, or 0 when there is
    // no source.
    if (!m_run(copy ? sourceId : 0, name, false, &layout)) {
        SelectIndex(selected.index);
        return;
    }
    if (AskToSave()) {
        std::unique_ptr<DataSet> rows = m_mode == Mode::Forms ? FacadeProxy::Call(m_session, ReportFacade::NewDocForm)
                                                              : FacadeProxy::Call(m_session, ReportFacade::NewReportDefinition);
        rows->Append();
        // Ties the new printout to the report whose list is shown, so that GetReportDefinitions
        // finds it under that name. Forms have no such link.
        if (m_mode == Mode::Printouts)
            rows->FieldByName(fields::kReportName).SetAsString(m_reportName);
        rows->FieldByName(NameField()).SetAsString(name);
        rows->FieldByName(kActive).SetAsBoolean(active);
        rows->FieldByName(LayoutField()).SetAsBytes(layout);
        rows->Post();
        Save(*rows);
    }
    LoadList();
    SelectIndex(m_list->topLevelItemCount() - 1);
}

void TZVReportAdminDialog::Delete()
{
    const Selected selected = Current();
    // No is the default answer, so pressing Enter at once doesn't delete anything.
    if (selected.id < 0 || !Confirm(QStringLiteral("Do you want to delete selected printout?"), mbNo))
        return;
    std::unique_ptr<DataSet> row = FetchRow(selected.id);
    // The row may have gone since the list was loaded; an empty result is then saved without a
    // deletion. Otherwise the row is removed from the fetched data set, and Save passes that on.
    if (!row->IsEmpty())
        row->Delete();
    if (m_mode == Mode::Forms) {
        // For a form, a failed save becomes a message, and the reload below shows what is still
        // stored. For a printout the exception leaves this method before the list is reloaded.
        try {
            Save(*row);
        } catch (const Exception&) {
            ShowMessageDlg(QStringLiteral("Cannot delete form"), MsgDlgType::mtError, mbOK);
        }
    } else {
        Save(*row);
    }
    LoadList();
    SelectIndex(0);
}

// Calls the same callback as Design, but with true as the third argument and no buffer, since no
// layout is taken back. The list isn't reloaded because nothing was changed here.
void TZVReportAdminDialog::Print()
{
    const Selected selected = Current();
    if (selected.id >= 0 && m_run)
        m_run(selected.id, selected.caption, true, nullptr);
}

} // namespace qor
