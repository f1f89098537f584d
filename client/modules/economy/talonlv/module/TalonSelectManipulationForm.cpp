/*
 * Offers the talon manipulations as a checkable list and hands back the ticked ones as code and
 * name pairs. Prepare has to run before the dialog is shown, since the constructor leaves the list
 * empty; it fills the rows from the shared code table and ends in ApplyFilter. The filter hides
 * rows instead of removing them, so a check mark survives while its row is out of sight, yet
 * Checked counts only rows that are visible when it is called.
 */
#include "TalonSelectManipulationForm.h"

#include "ControlHelpers.h"
#include "TalonCodes.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kFilterLength = 5;
constexpr int kCodeColumnWidth = 80;

} // namespace

TFormSelectManipulations::TFormSelectManipulations(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectManipulations"))
{
    setWindowTitle(tr("Select manipulations"));
    m_editCode = Named(new QLineEdit(this), QStringLiteral("EditCode"));
    m_editCode->setMaxLength(kFilterLength);
    // The pattern also matches empty text, so the filter can be erased again; an empty prefix then
    // matches every code.
    m_editCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_editCode));
    m_list = Named(new QTreeWidget(this), QStringLiteral("lvManipulations"));
    m_list->setHeaderLabels({tr("Code"), tr("Description")});
    m_list->setRootIsDecorated(false);
    m_list->setColumnWidth(0, kCodeColumnWidth);
    // Focus and key events go to the list itself, so the dialog has to watch it to handle them in
    // eventFilter.
    m_list->installEventFilter(this);
    m_labelCount = Named(new QLabel(this), QStringLiteral("LabelCount"));
    m_labelSpeciality = Named(new QLabel(this), QStringLiteral("LabelSpeciality"));
    m_labelDiagnoses = Named(new QLabel(this), QStringLiteral("LabelDiagnoses"));
    m_labelSpeciality->hide();
    m_labelDiagnoses->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textChanged also fires when code sets the text, so a filter set through Filter() takes
    // effect like a typed one. The list and the count label that ApplyFilter uses exist by this
    // point.
    connect(m_editCode, &QLineEdit::textChanged, this, &TFormSelectManipulations::ApplyFilter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Filter:"), this));
    layout->addWidget(m_editCode);
    layout->addWidget(new QLabel(tr("Select from list"), this));
    layout->addWidget(m_list);
    layout->addWidget(m_labelCount);
    layout->addWidget(m_labelSpeciality);
    layout->addWidget(m_labelDiagnoses);
    layout->addWidget(buttons);
}

void TFormSelectManipulations::Prepare(const QString& specialityCode, const QString& diagnosisCodes)
{
    // Has to come before TalonManipulations is used below.
    EnsureTalonManipulations();
    QStringList names;
    QStringList codes;
    TalonManipulations->AddNamesTo(names);
    TalonManipulations->AddValuesTo(codes);
    m_list->clear();
    // Codes and names are paired by position, so the table must deliver both lists in the same
    // order and with the same length.
    for (qsizetype at = 0; at < codes.size(); ++at) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // above also deletes the items of an earlier call together with their check marks.
        auto* item = new QTreeWidgetItem(m_list, {codes[at], names[at]});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    const int count = m_list->topLevelItemCount();
    m_labelSpeciality->setText(tr("Speciality code: %1, Available manipulations: %2").arg(specialityCode).arg(count));
    m_labelDiagnoses->setText(tr("Diagnoses: %1, Available manipulations: %2").arg(diagnosisCodes).arg(count));
    // New rows start out visible while the filter field may still hold digits from before, so the
    // filter is applied again; this also sets the count label.
    ApplyFilter();
}

void TFormSelectManipulations::ApplyFilter()
{
    const QString prefix = m_editCode->text();
    int visible = 0;
    for (int at = 0; at < m_list->topLevelItemCount(); ++at) {
        QTreeWidgetItem* item = m_list->topLevelItem(at);
        // Compares from the start of the code only: "12" keeps "12001" and hides "31200".
        const bool shown = item->text(0).startsWith(prefix);
        item->setHidden(!shown);
        visible += shown ? 1 : 0;
    }
    m_labelCount->setText(tr("Selectable manipulations: %1").arg(visible));
}

QList<TFormSelectManipulations::Choice> TFormSelectManipulations::Checked() const
{
    QList<Choice> checked;
    for (int at = 0; at < m_list->topLevelItemCount(); ++at) {
        const QTreeWidgetItem* item = m_list->topLevelItem(at);
        // A ticked row that the filter hides is left out. With "12001" ticked and the filter at
        // "3" the result lacks it; clearing the filter brings it back, still ticked.
        if (!item->isHidden() && item->checkState(0) == Qt::Checked)
            checked.append({item->text(0), item->text(1)});
    }
    return checked;
}

bool TFormSelectManipulations::eventFilter(QObject* watched, QEvent* event)
{
    // Gives the keyboard a row to start from when the list gets the focus. An existing current row
    // is kept, and the event is still passed on to the base class.
    if (watched == m_list && event->type() == QEvent::FocusIn && m_list->topLevelItemCount() > 0 && !m_list->currentItem())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the list confirms the whole dialog; returning true keeps the key from reaching
        // the list as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
