/*
 * Lets the user pick a keyword from one of two catalogues, narrowed by a search box whose keys
 * also steer the list. Init has to come first: it takes the catalogues, which stay the caller's
 * and must outlive their use here, and decides which one shows. ShownCatalogue follows the check
 * box, ApplySearch rebuilds the list from it, and the current list item is the choice that
 * CurrentTermID and CurrentTermName report. The widget doesn't close itself; it signals Chosen or
 * CancelRequested and leaves the rest to its owner.
 */
#include "TermKeywordChooser.h"

#include "DataSet.h"
#include "ZVTypedADODataSet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

const auto kTermId = QStringLiteral("TermID");
const auto kTermName = QStringLiteral("TermName");

// The search box read as a name pattern with "%" appended: "%" and "*" stand for any text and
// may lead or trail the pattern; a wildcard inside it makes the pattern unusable, and then every
// name shows. Letters compare without regard to case.
class NameSearch {
public:
    // Strips the wildcards at both ends: "%pain*" gives start 1 and end 5, so the text is "pain"
    // and is sought anywhere. "pain*" is sought at the start, the same as "pain", because a prefix
    // search is the default. In "bl%od" the wildcard stays inside and makes the pattern unusable.
    explicit NameSearch(const QString& search)
    {
        qsizetype start = 0;
        while (start < search.size() && IsWildcard(search[start]))
            ++start;
        qsizetype end = search.size();
        // Stopping at start matters for a search of wildcards alone: "%%" ends with start and end
        // both 2 and an empty text, not a negative length.
        while (end > start && IsWildcard(search[end - 1]))
            --end;
        m_anywhere = start > 0;
        m_text = search.mid(start, end - start);
        m_usable = std::none_of(m_text.cbegin(), m_text.cend(), IsWildcard);
    }

    bool Matches(const QString& name) const
    {
        if (!m_usable)
            return true;
        return m_anywhere ? name.contains(m_text, Qt::CaseInsensitive) : name.startsWith(m_text, Qt::CaseInsensitive);
    }

private:
    static bool IsWildcard(QChar c) { return c == QLatin1Char('%') || c == QLatin1Char('*'); }

    QString m_text;
    bool m_anywhere = false;
    bool m_usable = true;
};

} // namespace

TFrameTermPopup::TFrameTermPopup(QWidget* parent)
    : QWidget(parent), m_search(new QLineEdit(this)), m_terms(new QListWidget(this)),
      m_showAll(new QCheckBox(QStringLiteral("Show &all keywords"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    m_search->setObjectName(QStringLiteral("edtSearchTerm"));
    m_terms->setObjectName(QStringLiteral("dbgTerms"));
    m_showAll->setObjectName(QStringLiteral("cbShowAll"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_search);
    layout->addWidget(m_terms, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showAll);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    resize(220, 260);

    m_search->installEventFilter(this);
    m_terms->installEventFilter(this);
    // textEdited and clicked fire for the user's actions, not for setText or setChecked, so Init
    // can set both widgets without rebuilding the list each time.
    connect(m_search, &QLineEdit::textEdited, this, &TFrameTermPopup::ApplySearch);
    connect(m_terms, &QListWidget::currentRowChanged, this, &TFrameTermPopup::CurrentChanged);
    connect(m_terms, &QListWidget::itemDoubleClicked, this, &TFrameTermPopup::Chosen);
    connect(m_showAll, &QCheckBox::clicked, this, [this] {
        ApplySearch();
        // Focus returns to the box so that the user can go on typing.
        m_search->setFocus();
    });
    connect(m_cancel, &QPushButton::clicked, this, &TFrameTermPopup::CancelRequested);
}

// The second catalogue may be null, and a termId of 0 or less means that no keyword is
// preselected.
void TFrameTermPopup::Init(TdsTerm& availableKeywords, TdsTerm* journalTypeKeywords, int termId, const QString& searchText)
{
    m_available = &availableKeywords;
    m_journalType = journalTypeKeywords;
    for (TdsTerm* catalogue : {m_available, m_journalType}) {
        // A filter left on by an earlier use would hide rows from the search.
        if (catalogue)
            catalogue->Rows().SetFiltered(false);
    }
    m_search->setText(searchText);
    // Without keywords for the journal type there is nothing to choose between: the box is hidden
    // and ticked, so ShownCatalogue can't return the null or empty catalogue.
    const bool hasJournalTypeKeywords = m_journalType && !m_journalType->Rows().IsEmpty();
    m_showAll->setVisible(hasJournalTypeKeywords);
    m_showAll->setChecked(!hasJournalTypeKeywords);
    m_termId = termId;
    // A preselected keyword missing from the journal type's catalogue switches to all keywords, as
    // it couldn't be marked otherwise. The catalogue isn't null here, since an unticked box means
    // that it has rows.
    if (termId > 0 && !m_showAll->isChecked() && !ShownCatalogue()->LocateKey(termId))
        m_showAll->setChecked(true);
    ApplySearch();
    // ApplySearch blocks the list's signals, so the first choice is announced here.
    emit CurrentChanged();
}

TdsTerm* TFrameTermPopup::ShownCatalogue() const
{
    return m_showAll->isChecked() ? m_available : m_journalType;
}

void TFrameTermPopup::ApplySearch()
{
    // Clearing and refilling would otherwise send a change for rows that are current just for a
    // moment.
    const QSignalBlocker quiet(m_terms);
    m_terms->clear();
    TdsTerm* catalogue = ShownCatalogue();
    if (!catalogue)
        return;
    const NameSearch search(m_search->text());
    DataSet& rows = catalogue->Rows();
    // The loop moves the catalogue's cursor and leaves it at the end, so no position in it
    // survives a search.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString name = rows.FieldByName(kTermName).AsString();
        if (!search.Matches(name))
            continue;
        // Giving the list as parent both adds the item and hands over its ownership.
        auto* item = new QListWidgetItem(name, m_terms);
        item->setData(Qt::UserRole, rows.FieldByName(kTermId).AsInteger());
    }
    m_terms->setCurrentRow(m_terms->count() > 0 ? 0 : -1);
    // The keyword given to Init takes precedence over the first row for as long as it matches the
    // search; if it is filtered out, the first row stays current.
    if (m_termId > 0)
        Locate(m_termId);
}

void TFrameTermPopup::Locate(int termId)
{
    for (int row = 0; row < m_terms->count(); ++row) {
        if (m_terms->item(row)->data(Qt::UserRole).toInt() == termId) {
            m_terms->setCurrentRow(row);
            return;
        }
    }
}

int TFrameTermPopup::CurrentTermID() const
{
    // An empty list has no current item, and 0 then stands for no keyword.
    const QListWidgetItem* item = m_terms->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

QString TFrameTermPopup::CurrentTermName() const
{
    const QListWidgetItem* item = m_terms->currentItem();
    return item ? item->text() : QString();
}

bool TFrameTermPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The owner's handler sees each key first and can take it away from the popup. The cast holds
    // because the filter is installed on two widgets, the box and the list.
    if (m_keyHandler && m_keyHandler(static_cast<QWidget*>(watched), key))
        return true;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_terms->count() > 0)
            emit Chosen();
        // The key is used up even when the list is empty, so it doesn't travel on to a parent.
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // At the last of 3 rows, Down gives 3 and is held at 2. In an empty list count - 1 is -1,
        // and the inner max keeps the upper bound at 0, since clamp needs bounds in order.
        m_terms->setCurrentRow(
            std::clamp(m_terms->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1), 0, std::max(int(m_terms->count()) - 1, 0)));
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (watched == m_search) {
            // The copy passes through this filter again, now with the list as watched, and the
            // false below lets the list page by itself. The key handler therefore sees a forwarded
            // key twice.
            QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(m_terms, &forwarded);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace qor
