/*
 * Two modal pickers for the certificate editor, one for a relative and one for employers. The
 * caller fills a dialog from its data, runs it and reads the choice back from the list widget,
 * which is the one place where the rows are kept. The file also defines the shared helper that
 * puts the buttons under both lists.
 */
#include "CertificateChoiceDialogs.h"

#include "CertificateDialogButtons.h"

#include "DataSet.h"
#include "DialogButtons.h"
#include "DataSetField.h"
#include "SickLeaveLvFacade.h"
#include "ZVFrameData.h"
#include "ZvTerm.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace SickLeaveLvFacade::Fields;

// The values are column indexes from 0, so their order must match the header labels and the texts
// that FillRelatives passes for a line.
enum RelativeColumn { kNameColumn, kKindColumn, kCodeColumn };

// Gives an empty text both without frame data and for an unknown term, so a missing term shows as
// a blank cell.
QString TermText(int termId)
{
    TZVFrameData* frameData = FrameData();
    const TzvTerm* term = frameData ? frameData->GetTerm(termId) : nullptr;
    return term ? term->termName : QString();
}

} // namespace

TFormGetRelative::TFormGetRelative(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormGetRelative")), m_lvRelative(new QTreeWidget(this))
{
    setWindowTitle(tr("Relative"));
    m_lvRelative->setObjectName(QStringLiteral("lvRelative"));
    m_lvRelative->setRootIsDecorated(false);
    m_lvRelative->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvRelative->setHeaderLabels({tr("Name"), tr("Kind"), tr("Code")});
    for (const auto& [column, width] : {std::pair{kNameColumn, 200}, std::pair{kKindColumn, 80}, std::pair{kCodeColumn, 100}})
        m_lvRelative->setColumnWidth(column, width);
    // Double-clicking a line ends the dialog just as OK does; the caller then reads the current
    // line.
    connect(m_lvRelative, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lvRelative);
    AddOkCancel(*this, *layout);
}

// Moves the cursor of the caller's data set and leaves it at the end.
void TFormGetRelative::FillRelatives(DataSet& relatives)
{
    m_lvRelative->clear();
    for (relatives.First(); !relatives.Eof(); relatives.Next()) {
        const int kind = relatives.FieldByName(kRelativeTypeID).AsInteger();
        // Constructing the item with the tree as parent appends it and hands its ownership to the
        // tree, so the pointer is not kept.
        new QTreeWidgetItem(m_lvRelative, {relatives.FieldByName(kName).AsString(), kind > 0 ? TermText(kind) : QString(),
                                           relatives.FieldByName(kCodeNumber).AsString()});
    }
}

QString TFormGetRelative::FocusedName() const
{
    const QTreeWidgetItem* line = m_lvRelative->currentItem();
    return line ? line->text(kNameColumn) : QString();
}

QString TFormGetRelative::FocusedCode() const
{
    const QTreeWidgetItem* line = m_lvRelative->currentItem();
    return line ? line->text(kCodeColumn) : QString();
}

TFormSickLeaveGetEmployer::TFormSickLeaveGetEmployer(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSickLeaveGetEmployer")), m_cxCheckEmployers(new QListWidget(this))
{
    setWindowTitle(tr("Employers"));
    m_cxCheckEmployers->setObjectName(QStringLiteral("cxCheckEmployers"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cxCheckEmployers);
    AddOkCancel(*this, *layout);
}

void TFormSickLeaveGetEmployer::FillEmployers(const QList<TCertificateEmployer>& employers)
{
    m_cxCheckEmployers->clear();
    for (const TCertificateEmployer& employer : employers) {
        // The list widget owns the item from here on and deletes it on the next clear().
        auto* item = new QListWidgetItem(employer.name, m_cxCheckEmployers);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(employer.main ? Qt::Checked : Qt::Unchecked);
        // The id and the main flag travel with the item under two roles; CheckedEmployers reads
        // them back under the same two, so both places must change together.
        item->setData(Qt::UserRole, employer.employerId);
        item->setData(Qt::UserRole + 1, employer.main);
    }
}

QList<TCertificateEmployer> TFormSickLeaveGetEmployer::CheckedEmployers() const
{
    QList<TCertificateEmployer> checked;
    for (int row = 0; row < m_cxCheckEmployers->count(); ++row) {
        const QListWidgetItem* item = m_cxCheckEmployers->item(row);
        if (item->checkState() == Qt::Checked)
            checked << TCertificateEmployer{item->text(), item->data(Qt::UserRole).toInt(),
                                            item->data(Qt::UserRole + 1).toBool()};
    }
    return checked;
}

// Called last in both constructors, because addWidget appends and the buttons belong below the
// list.
void AddOkCancel(QDialog& dialog, QVBoxLayout& layout)
{
    // This is the one-argument overload from DialogButtons.h, not a recursive call.
    const TDialogButtons buttons = qor::AddOkCancel(dialog);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addWidget(buttons.box);
}

} // namespace qor
