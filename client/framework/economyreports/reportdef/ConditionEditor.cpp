/*
 * Builds and runs the editor for one report condition. SetCondition copies the condition into list
 * boxes, operator boxes and check boxes, the user changes those, and WriteCondition copies them
 * back. Setup has to come first, since it supplies the rows behind the entry texts and fills the
 * operator boxes. The three item lists form a chain: the add button of the second and third works
 * only while the list before it has entries, and every change to a list is followed by
 * UpdateItemButtons.
 */
#include "ConditionEditor.h"

#include "ConditionPickers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldLabel.h"
#include "IdListBox.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Operator codes of the item conditions' combo boxes.
enum ItemOperator { kAnyOf = 1, kNotAnyOf, kAndAnyOf, kAndNotAnyOf, kOrAnyOf, kOrNotAnyOf };

QString TrimmedText(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QString::fromLatin1(field)).AsString().trimmed();
}

// The text of the row whose key field holds id, else notFound.
QString LookupText(const DataSet* rows, const char* key, int id, const std::function<QString(const DataSet&)>& text,
                   const QString& notFound)
{
    if (!rows)
        return notFound;
    // Searches on a clone so that the caller's dataset keeps its current row.
    std::unique_ptr<DataSet> cursor = rows->Clone();
    for (cursor->First(); !cursor->Eof(); cursor->Next())
        if (cursor->FieldByName(QString::fromLatin1(key)).AsInteger() == id)
            return text(*cursor);
    return notFound;
}

void SelectOperator(QComboBox& box, int code)
{
    // A code the box does not offer gives index -1, which leaves the box without a selection.
    box.setCurrentIndex(box.findData(code));
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// The codes are also stored as the ids of the payment type entries, so a new type needs its case
// here to be shown with a name.
QString PaymentTypeName(int code)
{
    switch (code) {
    case 1:
        return QCoreApplication::translate("TFrameCondition", "Cash");
    case 2:
        return QCoreApplication::translate("TFrameCondition", "Invoice");
    case 3:
        return QCoreApplication::translate("TFrameCondition", "Card");
    case 4:
        return QCoreApplication::translate("TFrameCondition", "Invoice basis");
    default:
        return {};
    }
}

// Both lists exist before the group box does; adding them to its grid makes them its children. The
// item lists, operator boxes and buttons are created in the loop, one column for each condition.
TFrameCondition::TFrameCondition(QWidget* parent)
    : QWidget(parent), m_articles(new QListWidget(this)), m_paymentTypes(new QListWidget(this))
{
    setObjectName(QStringLiteral("FrameCondition"));
    m_articles->setObjectName(QStringLiteral("ListBoxArticle"));
    m_paymentTypes->setObjectName(QStringLiteral("ListBoxPaymentType"));

    auto* group = new QGroupBox(QStringLiteral("Condition"), this);
    auto* grid = new QGridLayout(group);
    // Stacks one column: operator box, label, list, button. Articles and payment types have no
    // operator, so their row 0 stays empty and all lists still line up in row 2.
    auto addList = [&](int column, const QString& caption, QListWidget* list, QPushButton* button, QComboBox* op) {
        if (op)
            grid->addWidget(op, 0, column);
        auto* label = NewFieldLabel(caption, *list);
        grid->addWidget(label, 1, column);
        grid->addWidget(list, 2, column);
        grid->addWidget(button, 3, column);
        // Sends the list's key presses through eventFilter, where Delete is handled.
        list->installEventFilter(this);
    };
    auto* articleButton = new QPushButton(tr("Add"), group);
    articleButton->setObjectName(QStringLiteral("ButtonEditArticle"));
    addList(0, tr("Included articles:"), m_articles, articleButton, nullptr);
    auto* paymentButton = new QPushButton(tr("Add"), group);
    paymentButton->setObjectName(QStringLiteral("ButtonEditPaymentType"));
    addList(1, tr("Payment types:"), m_paymentTypes, paymentButton, nullptr);
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        m_itemLists[i] = new QListWidget(group);
        m_itemLists[i]->setObjectName(QStringLiteral("ListBoxItem") + number);
        m_itemOperators[i] = new QComboBox(group);
        m_itemOperators[i]->setObjectName(QStringLiteral("ComboBoxItemCond") + number);
        m_itemButtons[i] = new QPushButton(i == 2 ? tr("Add ") : tr("Add"), group);
        m_itemButtons[i]->setObjectName(QStringLiteral("ButtonEditItemCond") + number);
        addList(2 + i, tr("Items:"), m_itemLists[i], m_itemButtons[i], m_itemOperators[i]);
        // Captures i by value, since the loop variable is gone when the button is clicked;
        // AddItems counts conditions from 1.
        connect(m_itemButtons[i], &QPushButton::clicked, this, [this, i] { AddItems(i + 1); });
    }
    // All lists start empty, so only the first condition can be given items.
    m_itemButtons[1]->setEnabled(false);
    m_itemButtons[2]->setEnabled(false);

    auto* include = new QGroupBox(QStringLiteral("Include"), group);
    auto* includeLayout = new QVBoxLayout(include);
    m_allOther = NewCheckBox(include, "CheckBoxAllOther", "All other (all but those below)");
    m_refunded = NewCheckBox(include, "CheckBoxRefunded", "Refunded payments");
    m_refunding = NewCheckBox(include, "CheckBoxRefunding", "Refunding transactions");
    m_cancelled = NewCheckBox(include, "CheckBoxCancelled", "Cancelled payments");
    m_cancelling = NewCheckBox(include, "CheckBoxcancelling", "Cancelling transactions");
    for (QCheckBox* box : {m_allOther, m_refunded, m_refunding, m_cancelled, m_cancelling})
        includeLayout->addWidget(box);
    m_allOther->setChecked(true);
    // Hidden but still loaded and written like the others, so a value stored in the condition
    // survives editing.
    m_cancelling->setVisible(false);
    // Spans all four rows, beside the five list columns.
    grid->addWidget(include, 0, 5, 4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    connect(articleButton, &QPushButton::clicked, this, &TFrameCondition::AddArticles);
    connect(paymentButton, &QPushButton::clicked, this, &TFrameCondition::AddPaymentTypes);
}

// Keeps only pointers, so the three datasets must outlive the frame.
void TFrameCondition::Setup(const DataSet& items, const DataSet& articles, const DataSet& itemTypes)
{
    m_items = &items;
    m_articleData = &articles;
    m_itemTypes = &itemTypes;
    // The second and third boxes share the codes for "And", so those codes mean the same in either
    // box; only the third can join with "Or". The number stored with each entry, not its position,
    // is what loading and writing go by.
    const QList<std::pair<int, const char*>> operators[3] = {
        {{kAnyOf, "Any of"}, {kNotAnyOf, "Not any of"}},
        {{kAndAnyOf, "And any of"}, {kAndNotAnyOf, "And not any of"}},
        {{kAndAnyOf, "And any of"}, {kAndNotAnyOf, "And not any of"}, {kOrAnyOf, "Or any of"}, {kOrNotAnyOf, "Or not any of"}}};
    for (int i = 0; i < 3; ++i) {
        m_itemOperators[i]->clear();
        for (const auto& [code, name] : operators[i])
            m_itemOperators[i]->addItem(QString::fromLatin1(name), code);
        m_itemOperators[i]->setCurrentIndex(0);
    }
    // Only a warning: the boxes are filled by now and the editor stays usable. Ids without a
    // matching row then show a "not found" text.
    if (items.IsEmpty() || articles.IsEmpty() || itemTypes.IsEmpty())
        ShowMessageDlg(tr("Configuration not complete!"), MsgDlgType::mtWarning, mbOK);
}

// An item 12 named "Visit" reads "Visit (12)". An id without a row still gets an entry with the
// "not found" text, so it is kept when the condition is written back.
QString TFrameCondition::ItemText(int ecItemID) const
{
    return LookupText(
        m_items, "EcItemID", ecItemID,
        [ecItemID](const DataSet& row) {
            return QStringLiteral("%1 (%2)").arg(TrimmedText(row, "EcItemName"), QString::number(ecItemID));
        },
        tr("EcItemID not found"));
}

QString TFrameCondition::ArticleText(int ecArticleID) const
{
    return LookupText(
        m_articleData, "EcArticleID", ecArticleID,
        [ecArticleID](const DataSet& row) {
            return QStringLiteral("%1 (%2)").arg(TrimmedText(row, "Name"), QString::number(ecArticleID));
        },
        tr("EcArticleID not found"));
}

// Needed before loading because LoadItemConditions leaves the operator of an empty condition
// alone; it would otherwise show the choice of the condition edited before.
void TFrameCondition::ResetOperators()
{
    for (QComboBox* box : m_itemOperators)
        box->setCurrentIndex(0);
}

void TFrameCondition::SetCondition(const TXMLConditionType& condition)
{
    // Must come first, while the controls still hold the edits of the previous condition; the
    // steps below overwrite them. Selecting the same condition again therefore keeps its edits
    // too.
    if (m_condition)
        WriteCondition();
    ResetOperators();
    m_condition = condition;
    LoadArticles();
    LoadPaymentTypes();
    LoadItemConditions();
    LoadRefundCancelFilter();
}

// Compares the XML nodes, since two condition objects can refer to the same one. Without this call
// the next SetCondition would write into the condition being deleted. The controls keep their
// contents until then.
void TFrameCondition::ForgetCondition(const TXMLConditionType& condition)
{
    if (m_condition && m_condition->Node() == condition.Node())
        m_condition.reset();
}

void TFrameCondition::LoadArticles()
{
    m_articles->clear();
    for (const int id : m_condition->EcArticleID().Values())
        AddIdEntry(*m_articles, ArticleText(id), id);
}

void TFrameCondition::LoadPaymentTypes()
{
    m_paymentTypes->clear();
    // A code without a name gets an entry with empty text but keeps its id, so it is not lost on
    // writing.
    for (const int code : m_condition->EcPaymentType().Values())
        AddIdEntry(*m_paymentTypes, PaymentTypeName(code), code);
}

void TFrameCondition::LoadItemConditions()
{
    const TXMLIDItemType first = m_condition->EcItemCond1();
    const TXMLIDItemType second = m_condition->EcItemCond2();
    const TXMLEcItemCond3 third = m_condition->EcItemCond3();
    // Lets the loop treat all three alike; the third also keeps its own type, because only it is
    // asked whether it joins by "or".
    const TXMLIDItemType* conditions[3] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        m_itemLists[i]->clear();
        const QList<int> ids = conditions[i]->IdList().Values();
        if (ids.isEmpty())
            continue;
        const bool negated = conditions[i]->NotOption();
        // Combines two stored values into one code: a third condition that is negated and joined
        // by "or" gives kOrNotAnyOf, "Or not any of". WriteCondition splits it again into the
        // negation flag and the operand "OR".
        int code = 0;
        if (i == 0)
            code = negated ? kNotAnyOf : kAnyOf;
        else if (i == 1)
            code = negated ? kAndNotAnyOf : kAndAnyOf;
        else if (third.JoinsByOr())
            code = negated ? kOrNotAnyOf : kOrAnyOf;
        else
            code = negated ? kAndNotAnyOf : kAndAnyOf;
        SelectOperator(*m_itemOperators[i], code);
        for (const int id : ids)
            AddIdEntry(*m_itemLists[i], ItemText(id), id);
    }
    // Runs after all three lists are filled, because each button depends on the list before it.
    UpdateItemButtons();
}

void TFrameCondition::LoadRefundCancelFilter()
{
    if (!m_condition->HasChild(QStringLiteral("RefundCancelFilter")))
        return;
    const TXMLRefundCancelFilter filter = m_condition->RefundCancelFilter();
    m_allOther->setChecked(filter.AllNoRefundCancel());
    m_refunded->setChecked(filter.Refunded());
    m_refunding->setChecked(filter.Refunds());
    m_cancelled->setChecked(filter.Canceled());
    m_cancelling->setChecked(filter.Cancellations());
}

// Does nothing when no condition is shown, for instance after ForgetCondition. Otherwise it
// replaces each id list as a whole, so entries removed in a list box disappear from the condition
// as well.
void TFrameCondition::WriteCondition()
{
    if (!m_condition)
        return;
    TXMLReportIntList articles = m_condition->EcArticleID();
    articles.Clear();
    for (const int id : EntryIds(*m_articles))
        articles.Add(id);
    TXMLReportPaymentTypeList paymentTypes = m_condition->EcPaymentType();
    paymentTypes.Clear();
    for (const int code : EntryIds(*m_paymentTypes))
        paymentTypes.Add(code);

    auto writeIds = [](TXMLIDItemType condition, const QListWidget& list) {
        TXMLReportIntList ids = condition.IdList();
        ids.Clear();
        for (const int id : EntryIds(list))
            ids.Add(id);
    };
    // A box without a selection gives 0, which is no operator code, as these start at 1; the
    // condition is then written as not negated and, for the third, joined by "AND".
    const int code1 = m_itemOperators[0]->currentData().toInt();
    const int code2 = m_itemOperators[1]->currentData().toInt();
    const int code3 = m_itemOperators[2]->currentData().toInt();
    TXMLIDItemType first = m_condition->EcItemCond1();
    first.SetNotOption(code1 == kNotAnyOf);
    writeIds(first, *m_itemLists[0]);
    TXMLIDItemType second = m_condition->EcItemCond2();
    second.SetNotOption(code2 == kAndNotAnyOf);
    writeIds(second, *m_itemLists[1]);
    TXMLEcItemCond3 third = m_condition->EcItemCond3();
    third.SetNotOption(code3 == kAndNotAnyOf || code3 == kOrNotAnyOf);
    third.SetOperand(code3 == kOrAnyOf || code3 == kOrNotAnyOf ? QStringLiteral("OR") : QStringLiteral("AND"));
    writeIds(third, *m_itemLists[2]);

    TXMLRefundCancelFilter filter = m_condition->RefundCancelFilter();
    filter.SetAllNoRefundCancel(m_allOther->isChecked());
    filter.SetRefunded(m_refunded->isChecked());
    filter.SetRefunds(m_refunding->isChecked());
    filter.SetCanceled(m_cancelled->isChecked());
    filter.SetCancellations(m_cancelling->isChecked());
}

void TFrameCondition::UpdateItemButtons()
{
    m_itemButtons[1]->setEnabled(m_itemLists[0]->count() > 0);
    m_itemButtons[2]->setEnabled(m_itemLists[1]->count() > 0);
}

void TFrameCondition::AddItems(int condition)
{
    TFormAddItem picker(this, *m_items, *m_itemTypes, *m_itemLists[condition - 1]);
    picker.exec();
    // The picker was given the list box itself, and exec returns only once it is closed, so the
    // entry count is final here.
    UpdateItemButtons();
}

void TFrameCondition::AddArticles()
{
    TFormAddEcArticle picker(this, *m_articleData, *m_articles);
    picker.exec();
}

void TFrameCondition::AddPaymentTypes()
{
    TFormAddPaymentType picker(this, *m_paymentTypes, PaymentTypeName);
    picker.exec();
}

// Refusal keeps the chain whole. With one entry in list 1 and some in list 2, the loop stops at i
// = 0 and the message names condition 2. The third item list, the articles and the payment types
// can always be emptied.
void TFrameCondition::DeleteFocusedEntry(QListWidget& list)
{
    QListWidgetItem* focused = list.currentItem();
    if (!focused)
        return;
    for (int i = 0; i < 2; ++i) {
        if (&list == m_itemLists[i] && list.count() == 1 && m_itemLists[i + 1]->count() > 0) {
            ShowMessageDlg(QStringLiteral("Can´t delete last item as long as condition %1 contains items").arg(i + 2),
                           MsgDlgType::mtWarning, mbOK);
            return;
        }
    }
    // Deleting a QListWidgetItem also takes it out of its list, so the count is right when the
    // buttons are updated next.
    delete focused;
}

bool TFrameCondition::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListWidget*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            DeleteFocusedEntry(*list);
            UpdateItemButtons();
            // Ends the handling of Delete here, whether or not an entry was removed; the list box
            // itself never sees the key.
            return true;
        }
        UpdateItemButtons();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
