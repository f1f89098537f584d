/*
 * Leads the user through up to three choices in one grid: the cash register unit, then the care
 * provider and the Qor unit belonging to it. Prepare fills the unit list and decides which steps
 * are asked, Choose records the current row and calls Next, and Next shows the first step still
 * open or accepts. Back reopens the latest step. The cursor of the dataset on show follows the
 * grid's current row, and the result is read from that cursor, so grid and dataset must keep the
 * same row order.
 */
#include "EconomySelectWhomAndWhere.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The same EcUnitID name is used for the dialog's own unit list and for the filter on the owners
// and Qor units, so all three datasets must carry that field.
const QString kEcUnitID = QStringLiteral("EcUnitID");
const QString kEcUnitName = QStringLiteral("EcUnitName");
const QString kUserID = QStringLiteral("UserID");
const QString kName = QStringLiteral("Name");
constexpr int kEcUnitNameSize = 50;

} // namespace

// The unit list gets its fields here because Prepare appends rows to it. Owners and Qor units are
// held by reference and must outlive the dialog.
TFormWhoAndWhere::TFormWhoAndWhere(const IXMLEcModuleCommonSettings& settings, DataSet& owners, DataSet& qorUnits, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormWhoAndWhere")), m_settings(settings), m_owners(owners), m_qorUnits(qorUnits),
      m_units(std::make_unique<DataSet>()), m_listPrompt(Named(new QLabel(this), QStringLiteral("LabelListPrompt"))),
      m_grid(new QTreeWidget(this)), m_unitPromptLabel(Named(new QLabel(this), QStringLiteral("LabelUnitPrompt"))),
      m_unitName(Named(new QLabel(this), QStringLiteral("LabelUnit"))),
      m_ownerPrompt(Named(new QLabel(tr("Resp. care provider:"), this), QStringLiteral("LabelOwnerPrompt"))),
      m_ownerName(Named(new QLabel(this), QStringLiteral("LabelOwner"))),
      m_qorUnitPrompt(Named(new QLabel(tr("Qor unit:"), this), QStringLiteral("LabelQorUnitPrompt"))),
      m_qorUnitName(Named(new QLabel(this), QStringLiteral("LabelQorUnit")))
{
    setWindowTitle(tr("By whom and where"));
    SetHelpContext(kHelpContext);
    m_units->AddFieldDef({kEcUnitName, FieldType::String, kEcUnitNameSize});
    m_units->AddFieldDef({kEcUnitID, FieldType::Integer});
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({tr("Descr")});
    m_grid->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listPrompt);
    layout->addWidget(m_grid, 1);
    auto* selected = new QGroupBox(tr("Selected"), this);
    auto* form = new QFormLayout(selected);
    form->addRow(m_unitPromptLabel, m_unitName);
    form->addRow(m_ownerPrompt, m_ownerName);
    form->addRow(m_qorUnitPrompt, m_qorUnitName);
    layout->addWidget(selected);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    // OK becomes the default button only when Next shows the last list.
    m_ok->setDefault(false);
    auto* back = buttons.box->addButton(tr("Back"), QDialogButtonBox::ActionRole);
    back->setObjectName(QStringLiteral("ButtonBack"));
    // Push buttons in a dialog are auto-default in Qt; with that off, Back does not become the
    // default button by taking the focus.
    back->setAutoDefault(false);
    layout->addWidget(buttons.box);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &TFormWhoAndWhere::Back);
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &TFormWhoAndWhere::Choose);
    connect(m_grid, &QTreeWidget::currentItemChanged, this, &TFormWhoAndWhere::GridRowChanged);
}

// Defined here because the header only declares DataSet, and unique_ptr needs the full type to
// delete it.
TFormWhoAndWhere::~TFormWhoAndWhere() = default;

// Appends without emptying the unit list, so call it once per dialog, before exec.
void TFormWhoAndWhere::Prepare(const QList<TWhoAndWhereUnit>& units, int defaultUserId)
{
    m_defaultUserId = defaultUserId;
    for (const TWhoAndWhereUnit& unit : units) {
        m_units->Append();
        // Cut to the 50 characters the field is defined with.
        m_units->FieldByName(kEcUnitName).SetAsString(unit.Text.left(kEcUnitNameSize));
        m_units->FieldByName(kEcUnitID).SetAsInteger(unit.EcUnitID);
        m_units->Post();
    }
    m_units->First();
    m_unitChosen = false;
    m_askQorUnit = m_settings->ShowQorUnit() && m_settings->ResetAndPopQorUnit();
    // A step that is not asked counts as chosen from the start, so Next passes over it.
    m_ownerChosen = !m_settings->ShowLiable();
    m_ownerPrompt->setVisible(m_settings->ShowLiable());
    m_ownerName->setVisible(m_settings->ShowLiable());
    m_qorUnitChosen = !m_askQorUnit;
    m_qorUnitPrompt->setVisible(m_askQorUnit);
    m_qorUnitName->setVisible(m_askQorUnit);
    m_unitPrompt = CashRegisterUnitCaption(m_settings->EcUnitCaption(), false) + u':';
    m_unitPromptLabel->setText(m_unitPrompt);
    for (QLabel* label : {m_unitName, m_ownerName, m_qorUnitName})
        label->clear();
    ShowList(*m_units, m_unitPrompt);
}

// Depends on the unit list's cursor, which stays on the chosen unit while the later lists are
// shown.
int TFormWhoAndWhere::ChosenEcUnitID() const
{
    return m_units->IsEmpty() ? 0 : m_units->FieldByName(kEcUnitID).AsInteger();
}

// Fills the grid from the list and restores the list's row, since the loop runs the cursor to the
// end. RecNo counts from 1 and grid rows from 0: at RecNo 3 the cursor moves 2 on from the first
// row and grid row 2 becomes current.
void TFormWhoAndWhere::ShowList(DataSet& list, const QString& prompt)
{
    m_shown = &list;
    m_listPrompt->setText(prompt);
    const QString field = &list == m_units.get() ? kEcUnitName : kName;
    const int current = list.RecNo();
    // Clearing and refilling would otherwise signal a new current item, and GridRowChanged would
    // move the cursor of the list being read.
    const QSignalBlocker blocker(m_grid);
    m_grid->clear();
    for (list.First(); !list.Eof(); list.Next())
        new QTreeWidgetItem(m_grid, {list.FieldByName(field).AsString()});
    list.First();
    if (current > 1)
        list.MoveBy(current - 1);
    if (current > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(current - 1));
}

// Grid row n is the n-th record after the first, which holds as long as the list's filter and
// order are those it was shown with.
void TFormWhoAndWhere::GridRowChanged()
{
    if (!m_shown || !m_grid->currentItem())
        return;
    m_shown->First();
    m_shown->MoveBy(m_grid->indexOfTopLevelItem(m_grid->currentItem()));
}

void TFormWhoAndWhere::ShowChosen(QLabel& label, const QString& name)
{
    QFont font = label.font();
    font.setBold(!name.isEmpty());
    label.setFont(font);
    label.setText(name);
}

// Takes the shown list's current record; which step it answers follows from the address of that
// dataset.
void TFormWhoAndWhere::Choose()
{
    if (!m_shown || m_shown->IsEmpty())
        return;
    if (m_shown == m_units.get()) {
        ShowChosen(*m_unitName, m_units->FieldByName(kEcUnitName).AsString());
        m_unitChosen = true;
    } else if (m_shown == &m_owners) {
        ShowChosen(*m_ownerName, m_owners.FieldByName(kName).AsString());
        m_ownerChosen = true;
    } else {
        ShowChosen(*m_qorUnitName, m_qorUnits.FieldByName(kName).AsString());
        m_qorUnitChosen = true;
    }
    Next();
}

// The conditions run left to right, and the Offer calls come last because they filter and move
// their dataset. A step with nothing to offer is passed over: with no owners for the unit and no
// Qor unit asked, choosing the unit accepts at once.
void TFormWhoAndWhere::Next()
{
    if (!m_unitChosen) {
        ShowList(*m_units, m_unitPrompt);
    } else if (m_settings->ShowLiable() && !m_ownerChosen && OfferOwners()) {
        ShowList(m_owners, tr("Resp. care provider:"));
        if (!m_askQorUnit)
            m_ok->setDefault(true);
    } else if (m_askQorUnit && !m_qorUnitChosen && OfferQorUnits()) {
        ShowList(m_qorUnits, tr("Qor unit:"));
        m_ok->setDefault(true);
    } else {
        accept();
    }
}

// The unit's number is copied into the filter, so choosing another unit takes effect only when
// this runs again.
void TFormWhoAndWhere::FilterOnChosenUnit(DataSet& list)
{
    list.SetFilter([ecUnitId = ChosenEcUnitID()](const Record& row) { return row[kEcUnitID].AsInteger() == ecUnitId; });
    list.SetFiltered(true);
    list.First();
}

// The filter is set before the checks, so the owners are left filtered even when false is
// returned. The default user is preselected if found among the unit's owners, otherwise the first
// row, and ShowList keeps that position.
bool TFormWhoAndWhere::OfferOwners()
{
    FilterOnChosenUnit(m_owners);
    if (m_defaultUserId <= 0 || m_owners.IsEmpty())
        return false;
    if (!m_owners.Locate(kUserID, m_defaultUserId))
        m_owners.First();
    return true;
}

bool TFormWhoAndWhere::OfferQorUnits()
{
    FilterOnChosenUnit(m_qorUnits);
    return !m_qorUnits.IsEmpty();
}

// Steps back by one choice: from the Qor unit list to the owners if one was chosen there,
// otherwise to the units. At the unit list nothing is undone and the list is just shown again. A
// chosen Qor unit needs no case, since choosing it closes the dialog.
void TFormWhoAndWhere::Back()
{
    m_ok->setDefault(false);
    if (m_ownerChosen && m_settings->ShowLiable()) {
        ShowChosen(*m_ownerName, QString());
        m_ownerChosen = false;
    } else if (m_unitChosen) {
        ShowChosen(*m_unitName, QString());
        m_unitChosen = false;
    }
    Next();
    m_grid->setFocus();
}

// Returning true keeps the key from the grid and the dialog, so Enter chooses a row instead of
// also pressing a default button. Key_Enter is the one on the number pad.
bool TFormWhoAndWhere::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose();
            return true;
        case Qt::Key_Backspace:
            Back();
            return true;
        default:
            break;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

// Without an accepted dialog ecUnitId is set to 0, so a caller's earlier value survives only the
// early return.
bool SelectWhoAndWhere(const IXMLEcModuleCommonSettings& settings, DataSet& owners, DataSet& qorUnits, int& ecUnitId,
                       const QList<TWhoAndWhereUnit>& unitList, int defaultUserId, QWidget* owner)
{
    if (!settings->ShowLiable() && !settings->ShowQorUnit())
        return false;
    TFormWhoAndWhere dialog(settings, owners, qorUnits, owner);
    dialog.Prepare(unitList, defaultUserId);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    ecUnitId = chosen ? dialog.ChosenEcUnitID() : 0;
    return chosen;
}

} // namespace qor
