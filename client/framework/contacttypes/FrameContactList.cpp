/*
 * Shows contact types in a tree list and tells which one is focused. LoadContactTypes walks the
 * dataset twice, first for the favourites and then for all types, and each row carries its term id
 * as text in a column of its own. Selecting and reading go through that column, so a row is known
 * by its id and not by its name or position.
 */
#include "FrameContactList.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// These indexes must match the order of the columns given to SetColumns in the constructor.
constexpr int kNameColumn = 0;
constexpr int kCommentColumn = 1;
constexpr int kTermIdColumn = 2;

const QString kTermId = QStringLiteral("TermId");
const QString kTermName = QStringLiteral("TermName");
const QString kDescription = QStringLiteral("Description");
const QString kFavorite = QStringLiteral("Favorite");

} // namespace

TZvFrameContacts::TZvFrameContacts(QWidget* owner)
    : QFrame(owner), m_contacts(new TZVTreeList(this)), m_remember(new QCheckBox(tr("Set as default contact type"), this))
{
    setObjectName(QStringLiteral("ZvFrameContacts"));
    resize(302, 280);
    m_contacts->setObjectName(QStringLiteral("cxTLContacts"));
    m_remember->setObjectName(QStringLiteral("cbxRemember"));
    m_contacts->SetColumns({{tr("Contact type"), 226}, {tr("Descr"), 94}, {QString(), 20, false}});
    // The description takes what the name leaves of the list's width.
    m_contacts->GetColumn(1)->SetAutoWidth(true);
    m_contacts->GetGrid().SetSelectRowTimer(false);
    // The handler is looked up when a row is selected, so SetOnChange may be called at any time
    // after construction. The test is needed because calling an empty std::function throws.
    m_contacts->SetOnSelectRow([this](int) {
        if (m_onChange)
            m_onChange();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contacts, 1);
    layout->addWidget(m_remember);
}

void TZvFrameContacts::SetOnClick(Handler handler)
{
    m_contacts->SetOnClick(std::move(handler));
}

void TZvFrameContacts::SetOnDblClick(Handler handler)
{
    m_contacts->SetOnDblClick(std::move(handler));
}

// Reads the dataset's current record and does not move it; the caller steps through the rows.
void TZvFrameContacts::AddTypeRow(int level, const DataSet& types)
{
    TZVTreeListRow* row = m_contacts->AddRow(level, false, types.FieldByName(kTermName).AsString());
    row->GetCell(kCommentColumn)->SetText(types.FieldByName(kDescription).AsString());
    row->GetCell(kTermIdColumn)->SetText(types.FieldByName(kTermId).AsString());
}

void TZvFrameContacts::LoadContactTypes()
{
    if (!m_contactTypes || m_contactTypes->IsEmpty())
        return;
    DataSet& types = *m_contactTypes;
    {
        // Lives only to the end of this block, so the update is over before the marked rows are
        // expanded.
        const TZVTreeListUpdate update(*m_contacts);
        types.SetFilter([](const Record& record) { return record[kFavorite].AsBoolean(); });
        types.SetFiltered(true);
        types.First();
        // Under the filter, being at the end right after First means there is no favourite, and
        // the list stays flat without group rows.
        const bool favorites = !types.Eof();
        if (favorites) {
            m_contacts->AddRow(0, true, tr("Favorites"))->SetIsGroup(true);
            for (; !types.Eof(); types.Next())
                AddTypeRow(1, types);
        }
        // Filtering is switched off before the filter is removed, and the second pass then sees
        // every type. The dataset is left unfiltered and at its end.
        types.SetFiltered(false);
        types.SetFilter({});
        if (favorites)
            m_contacts->AddRow(0, true, tr("All"))->SetIsGroup(true);
        // A favourite gets a second row here: three types with one favourite make six rows, two of
        // them group rows.
        for (types.First(); !types.Eof(); types.Next())
            AddTypeRow(favorites ? 1 : 0, types);
        m_contacts->GetGrid().setRootIsDecorated(favorites);
    }
    m_contacts->ExpandMarkedRows();
}

void TZvFrameContacts::AddContactType(int termId, const QString& name)
{
    TZVTreeListRow* row = m_contacts->AddRow(0, false, name);
    row->GetCell(kTermIdColumn)->SetText(QString::number(termId));
}

int TZvFrameContacts::GetSelectedTermID() const
{
    const TZVTreeListCell* cell = m_contacts->GetCell(kTermIdColumn, m_contacts->GetSelectedIndex());
    // A missing cell counts as 0, and so does a group row, whose id cell was never filled, because
    // toInt gives 0 for text that is no number. Both end as -1.
    const int termId = cell ? cell->GetText().toInt() : 0;
    return termId > 0 ? termId : -1;
}

QString TZvFrameContacts::GetSelectedName() const
{
    // A valid term id proves that a row is focused, so its name cell is used without a null test.
    return GetSelectedTermID() < 0 ? QString() : m_contacts->GetCell(kNameColumn, m_contacts->GetSelectedIndex())->GetText();
}

void TZvFrameContacts::SelectTermID(int termId)
{
    if (m_contacts->GetRowCount() == 0)
        return;
    // The id is compared as text, in the form in which the rows were filled. If no row has it, the
    // invalid index takes the focus away and GetSelectedTermID gives -1.
    const int row = m_contacts->FindRow(kTermIdColumn, QString::number(termId));
    if (row >= 0)
        m_contacts->SetSelectedIndex(row);
    else
        m_contacts->GetGrid().setCurrentIndex({});
}

} // namespace qor
