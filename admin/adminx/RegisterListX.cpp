/*
 * Runs the entry dialog and the add, edit and delete commands of a list of records. Derived forms
 * supply the loading, saving and dialog through virtual methods, and the commands here fix the
 * order of the calls. Edit and delete take only the key from the focused grid row and load that
 * entry anew, so the grid's rows serve for display and lookup. Changes are posted to the separate
 * entry set and saved from there, after which DoRefresh gives the model a new list.
 */
#include "RegisterListX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace qor {

TRegisterEntryDialog::TRegisterEntryDialog(const QString& name, const QString& caption, const QList<TEntryField>& fields,
                                           bool withActive, std::function<void()> apply, QWidget* owner)
    : TZVScreenCentredForm(owner, name), m_fields(fields), m_active(new QCheckBox(tr("Active"), this))
{
    setWindowTitle(caption);
    auto* form = m_form = new QFormLayout;
    for (const TEntryField& field : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edt") + QLatin1String(field.field));
        // UpdateButtons uses m_ok, which is set further down, so no text may be put into an edit
        // before then.
        connect(edit, &QLineEdit::textChanged, this, &TRegisterEntryDialog::UpdateButtons);
        form->addRow(field.label, edit);
        m_edits.append(edit);
    }
    m_active->setObjectName(QStringLiteral("chkActive"));
    // Stays checked when hidden, so a dialog without the box still reads as active.
    m_active->setChecked(true);
    m_active->setVisible(withActive);
    form->addRow(m_active);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    // accept is virtual, so the click reaches the override below and its Validate.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttonRow = new QHBoxLayout;
    if (apply) {
        // Bottom left, apart from OK, Cancel and Help.
        m_apply = new QPushButton(tr("Apply"), this);
        m_apply->setObjectName(QStringLiteral("btnApply"));
        buttonRow->addWidget(m_apply);
        buttonRow->addStretch();
        connect(m_apply, &QPushButton::clicked, this, [this, apply = std::move(apply)] {
            if (!Validate())
                return;
            apply();
            Clear();
        });
    }
    buttonRow->addWidget(buttons.box);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With a required field still blank, OK and Apply start disabled.
    UpdateButtons();
}

void TRegisterEntryDialog::accept()
{
    if (Validate())
        TZVScreenCentredForm::accept();
}

void TRegisterEntryDialog::Clear()
{
    for (QLineEdit* edit : m_edits)
        edit->clear();
    // The "Active" box keeps its state from one entry to the next.
    UpdateButtons();
}

void TRegisterEntryDialog::UpdateButtons()
{
    bool complete = true;
    // m_fields and m_edits run in parallel by index. Blanks do not count: a required field holding
    // only spaces keeps the buttons disabled.
    for (int index = 0; index < m_fields.size(); ++index)
        if (m_fields[index].required && m_edits[index]->text().trimmed().isEmpty())
            complete = false;
    m_ok->setEnabled(complete);
    if (m_apply != nullptr)
        m_apply->setEnabled(complete);
}

TZVRegisterListX::TZVRegisterListX(QWidget* parent, const char* name, QList<TRegisterColumn> columns)
    : TZVArgumentFormX(parent), m_model(new TDataSetGridModel(std::move(columns), this)), m_grid(new QTableView(this))
{
    setObjectName(QLatin1String(name));
    m_grid->setObjectName(QStringLiteral("grdRegister"));
    PlaceRowGrid(
        *m_grid, *m_model, QAbstractItemView::SingleSelection, [this] { DeleteEntry(); }, [this] { EditEntry(); });
}

void TZVRegisterListX::DoRefresh()
{
    FacadeDataSet rows = LoadList();
    // The filter is set before the model gets the rows, so the row count below is taken with it in
    // force.
    if (const RecordFilter filter = ListFilter()) {
        rows->SetFilter(filter);
        rows->SetFiltered(true);
    }
    m_model->Attach(std::move(rows));
    m_model->SetCaptions(Captions());
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

DataSet* TZVRegisterListX::FocusedRow() const
{
    DataSet* rows = m_model->Rows();
    const QModelIndex focused = m_grid->currentIndex();
    if (rows == nullptr || !focused.isValid())
        return nullptr;
    // Grid rows count from 0 and RecNo from 1: grid row 2 with the cursor on record 5 gives 2 + 1
    // - 5 = -2, two records back.
    rows->MoveBy(focused.row() + 1 - rows->RecNo());
    return rows;
}

QVariant TZVRegisterListX::FocusedKey() const
{
    DataSet* row = FocusedRow();
    return row == nullptr ? QVariant() : row->FieldByName(KeyField()).Value();
}

void TZVRegisterListX::SaveNewEntry(const TRegisterEntryDialog& dialog)
{
    FacadeDataSet entry = NewEntry();
    entry->Append();
    WriteEntry(dialog, *entry, true);
    entry->Post();
    SaveEntries(*entry);
}

void TZVRegisterListX::AddEntry()
{
    // Declared before it is assigned because the Apply callback refers to it; the callback runs
    // only once the dialog is open.
    std::unique_ptr<TRegisterEntryDialog> dialog;
    dialog = EntryDialog(true, [this, &dialog] {
        RunCommand([&] { SaveNewEntry(*dialog); });
        RunCommand([this] { DoRefresh(); });
    });
    if (dialog->exec() == QDialog::Accepted)
        RunCommand([&] { SaveNewEntry(*dialog); });
    dialog.reset();
    DoRefresh();
}

void TZVRegisterListX::EditEntry()
{
    const QVariant key = FocusedKey();
    if (!key.isValid())
        return;
    const std::unique_ptr<TRegisterEntryDialog> dialog = EntryDialog(false, {});
    // Reloads on every way out from here, also when loading or saving throws. RunCommand wraps it
    // because an exception leaving a scope guard would end the program.
    const auto reload = qScopeGuard([this] { RunCommand([this] { DoRefresh(); }); });
    FacadeDataSet entry = LoadEntry(key);
    if (entry->IsEmpty())
        return;
    entry->First();
    ShowEntry(*entry, *dialog);
    if (dialog->exec() != QDialog::Accepted)
        return;
    entry->Edit();
    WriteEntry(*dialog, *entry, false);
    entry->Post();
    SaveEntries(*entry);
}

void TZVRegisterListX::DeleteEntry()
{
    DataSet* row = FocusedRow();
    if (row == nullptr || ShowMessageDlg(DeleteQuestion(*row), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    const QVariant key = row->FieldByName(KeyField()).Value();
    try {
        FacadeDataSet entry = LoadEntry(key);
        // Anything but exactly one stored row deletes nothing and falls through to the reload.
        if (entry->RecordCount() == 1) {
            entry->First();
            try {
                DeleteStored(*entry);
            } catch (const std::exception& failure) {
                // Without a text of its own the failure goes on to the outer handler, which shows
                // it.
                if (DeleteFailureText().isEmpty())
                    throw;
                ShowMessageDlg(DeleteFailureText(), MsgDlgType::mtError, mbOK);
            }
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    DoRefresh();
}

} // namespace qor
