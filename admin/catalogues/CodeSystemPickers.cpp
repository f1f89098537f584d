/*
 * Provides the dialogs in which a code system is chosen, either from a user and a unit list
 * switched by radio buttons or from one list. Callers fill the lists, preselect an id, run the
 * dialog and then ask for the id and name. The order matters, because filling a list clears its
 * selection. Each entry keeps its TermID as item data, and -1 with an empty name means nothing is
 * chosen. The dialogs own their widgets as Qt children, so nothing is deleted by hand.
 */
#include "CodeSystemPickers.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace qor {

namespace {

QComboBox* NewList(const char* name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

QDialogButtonBox* NewOkCancel(QDialog& dialog)
{
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* ok = box->addButton(QObject::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    box->addButton(QObject::tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    // The box emits accepted or rejected according to the role of the clicked button; these
    // connections turn that into the result exec returns.
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

int SelectedId(const QComboBox& list)
{
    // The index is tested first because the data of an empty selection converts to 0, which would
    // look like a real id.
    return list.currentIndex() < 0 ? -1 : list.currentData().toInt();
}

} // namespace

void FillCodeSystems(QComboBox& list, DataSet& terms)
{
    list.clear();
    for (terms.First(); !terms.Eof(); terms.Next())
        list.addItem(terms.FieldByName(QStringLiteral("TermName")).AsString(),
                     terms.FieldByName(QStringLiteral("TermID")).AsInteger());
    // A combo box selects its first entry by itself when items are added to an empty list.
    // Resetting the index keeps that entry from being taken for the user's choice.
    list.setCurrentIndex(-1);
}

// Compares with the TermID that FillCodeSystems stored as item data. An unknown id returns false
// and leaves the current selection alone.
bool SelectCodeSystemItem(QComboBox& list, int termId)
{
    const int index = list.findData(termId);
    if (index < 0)
        return false;
    list.setCurrentIndex(index);
    return true;
}

TFormEditCodeSys::TFormEditCodeSys(QWidget* owner)
    : TFormEditCodeSys(owner, QStringLiteral("FormEditCodeSys"), TKindLayout::ListBeside)
{
}

TFormEditCodeSys::TFormEditCodeSys(QWidget* owner, const QString& formName, TKindLayout kindLayout)
    : TZVStoredPosForm(owner, formName)
{
    setWindowTitle(tr("Code system"));
    rbUser = new QRadioButton(tr("User code system"), this);
    rbUser->setObjectName(QStringLiteral("rbUser"));
    rbUnit = new QRadioButton(tr("Unit code system"), this);
    rbUnit->setObjectName(QStringLiteral("rbUnit"));
    cbUser = NewList("cbUser", this);
    cbUnit = NewList("cbUnit", this);
    // Both lists start disabled because neither radio button is checked yet. The toggled signal
    // carries the new state, and as the buttons share a parent, checking one unchecks the other,
    // so only the chosen kind's list is enabled.
    cbUser->setEnabled(false);
    cbUnit->setEnabled(false);
    connect(rbUser, &QRadioButton::toggled, cbUser, &QWidget::setEnabled);
    connect(rbUnit, &QRadioButton::toggled, cbUnit, &QWidget::setEnabled);
    auto* kinds = new QGridLayout();
    const bool below = kindLayout == TKindLayout::ListBelow;
    const std::pair<QRadioButton*, QComboBox*> kindRows[] = {{rbUser, cbUser}, {rbUnit, cbUnit}};
    for (int kind = 0; kind < 2; ++kind) {
        const auto [radio, list] = kindRows[kind];
        // With the list below, each kind takes two rows: user button 0 and list 1, unit button 2
        // and list 3. Beside each other, the kinds take rows 0 and 1, with the lists in column 1.
        const int row = below ? 2 * kind : kind;
        kinds->addWidget(radio, row, 0);
        kinds->addWidget(list, below ? row + 1 : row, below ? 0 : 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    m_buttons = NewOkCancel(*this);
    layout->addWidget(m_buttons);
}

// The base constructor has already built the lists and the button box, so this one only replaces
// the title and adds a button to m_buttons.
TFormEditPrescSVCodeSys::TFormEditPrescSVCodeSys(QWidget* owner)
    : TFormEditCodeSys(owner, QStringLiteral("FormEditPrescSVCodeSys"), TKindLayout::ListBelow)
{
    setWindowTitle(tr("Prescription (SV) code system"));
    QPushButton* help = m_buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TFormEditCodeSys::SetUserCodeSystems(DataSet& terms)
{
    FillCodeSystems(*cbUser, terms);
}

void TFormEditCodeSys::SetUnitCodeSystems(DataSet& terms)
{
    FillCodeSystems(*cbUnit, terms);
}

// Both lists are tried, with the unit list last. An id found in both ends with the unit button
// checked, which agrees with the name the node's row shows. An id in neither list checks no
// button.
void TFormEditCodeSys::SelectCodeSystem(int termId)
{
    if (SelectCodeSystemItem(*cbUser, termId))
        rbUser->setChecked(true);
    if (SelectCodeSystemItem(*cbUnit, termId))
        rbUnit->setChecked(true);
}

// A choice needs both a checked button and a selected entry in that button's list. A selection
// left in the other list is ignored, and null means no choice.
const QComboBox* TFormEditCodeSys::ChosenList() const
{
    const QComboBox* list = rbUnit->isChecked() ? cbUnit : rbUser->isChecked() ? cbUser : nullptr;
    return list && list->currentIndex() >= 0 ? list : nullptr;
}

// OK can be pressed with nothing chosen; the result is then -1, which WriteCodeSystemChoice turns
// into a cleared field.
int TFormEditCodeSys::GetCodeSystemID() const
{
    const QComboBox* list = ChosenList();
    return list ? SelectedId(*list) : -1;
}

QString TFormEditCodeSys::GetCodeSystemName() const
{
    const QComboBox* list = ChosenList();
    return list ? list->currentText() : QString();
}

TfrmCodeSystem::TfrmCodeSystem(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmCodeSystem"))
{
    setWindowTitle(tr("Code system"));
    cbCodeSystem = NewList("cbCodeSystem", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Code system"), this));
    layout->addWidget(cbCodeSystem);
    layout->addWidget(NewOkCancel(*this));
}

void TfrmCodeSystem::SetCodeSystems(DataSet& terms)
{
    FillCodeSystems(*cbCodeSystem, terms);
}

// The search result is not needed here: after filling, an unknown id simply leaves the list
// without a selection, and GetCodeSystemID then returns -1.
void TfrmCodeSystem::SelectCodeSystem(int termId)
{
    SelectCodeSystemItem(*cbCodeSystem, termId);
}

int TfrmCodeSystem::GetCodeSystemID() const
{
    return SelectedId(*cbCodeSystem);
}

QString TfrmCodeSystem::GetCodeSystemName() const
{
    return cbCodeSystem->currentIndex() < 0 ? QString() : cbCodeSystem->currentText();
}

} // namespace qor
