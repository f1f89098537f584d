/*
 * Implements dialogs that offer the entries a target list box lacks and append the chosen ones to
 * it. The base class builds the list, the buttons and an empty head area; each derived class fills
 * the head and supplies Refill, which rebuilds the choices. Because Refill is virtual and reads
 * derived members, the base constructor never calls it; each derived constructor triggers the
 * first fill once its own controls exist. Target list and data sets are held by reference and must
 * outlive the dialog.
 */
#include "ConditionPickers.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "IdListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TConditionPicker::TConditionPicker(QWidget* owner, const QString& name, const QString& caption, const QString& listCaption,
                                   QListWidget& target)
    : TZVStoredPosForm(owner), m_choices(new QListWidget(this)), m_target(target), m_head(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    m_choices->setObjectName(QStringLiteral("ListBoxChoices"));
    m_choices->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_choices->setSortingEnabled(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_head);
    auto* label = new QLabel(listCaption, this);
    label->setBuddy(m_choices);
    layout->addWidget(label);
    layout->addWidget(m_choices, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TConditionPicker::AppendSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click takes the same path as "OK", so other entries selected at that moment are
    // appended too.
    connect(m_choices, &QListWidget::itemDoubleClicked, this, &TConditionPicker::AppendSelected);
}

QCheckBox& TConditionPicker::AddActiveOnly()
{
    auto* activeOnly = new QCheckBox(tr("Active only"), this);
    activeOnly->setObjectName(QStringLiteral("CheckBoxActiveOnly"));
    // Checked before the signal is connected, so this does not call Refill while the derived
    // constructor is still at work and its members are unset.
    activeOnly->setChecked(true);
    connect(activeOnly, &QCheckBox::toggled, this, [this] { Refill(); });
    return *activeOnly;
}

void TConditionPicker::AppendSelected()
{
    // Walks the rows instead of asking for the selected items, whose sequence need not be the
    // displayed one. With nothing selected the dialog still closes as accepted and the target is
    // unchanged.
    for (int i = 0; i < m_choices->count(); ++i) {
        const QListWidgetItem& entry = *m_choices->item(i);
        if (entry.isSelected())
            AddIdEntry(m_target, entry.text(), EntryId(entry));
    }
    accept();
}

TFormAddItem::TFormAddItem(QWidget* owner, const DataSet& items, const DataSet& itemTypes, QListWidget& target)
    : TConditionPicker(owner, QStringLiteral("FormAddItem"), tr("Add item"), tr("Items:"), target), m_items(items),
      m_itemTypes(itemTypes), m_itemType(new QComboBox(this))
{
    m_itemType->setObjectName(QStringLiteral("ComboBoxItemType"));
    // Has to be set before FillItemTypes, whose closing Refill reads this checkbox.
    m_activeOnly = &AddActiveOnly();
    auto* head = new QFormLayout(Head());
    head->setContentsMargins(0, 0, 0, 0);
    head->addRow(tr("Item type:"), m_itemType);
    head->addRow(m_activeOnly);
    FillItemTypes();
    // Connected after the first fill; from here on a change of type rebuilds the choices.
    connect(m_itemType, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
}

// Offers "All items" with the value 0, then the active types. Items of an inactive type can
// therefore be found only under "All items".
void TFormAddItem::FillItemTypes()
{
    // Without this, clearing and refilling the combo box would signal index changes once it is
    // connected; the single Refill at the end replaces them.
    const QSignalBlocker quiet(m_itemType);
    m_itemType->clear();
    m_itemType->addItem(tr("All items"), 0);
    // A clone is walked so that the loop does not move the shared data set itself.
    std::unique_ptr<DataSet> types = m_itemTypes.Clone();
    for (types->First(); !types->Eof(); types->Next())
        if (types->FieldByName(QStringLiteral("Active")).AsBoolean())
            m_itemType->addItem(types->FieldByName(QStringLiteral("Name")).AsString().trimmed(),
                                types->FieldByName(QStringLiteral("EcItemTypeID")).AsInteger());
    m_itemType->setCurrentIndex(0);
    Refill();
}

// An entry must pass three tests: it has the chosen type (0 admits every type), the target does
// not hold it, and it is active if "Active only" is checked. Clearing first also drops the user's
// selection.
void TFormAddItem::Refill()
{
    Choices().clear();
    const int itemType = m_itemType->currentData().toInt();
    std::unique_ptr<DataSet> items = m_items.Clone();
    for (items->First(); !items->Eof(); items->Next()) {
        const int id = items->FieldByName(QStringLiteral("EcItemID")).AsInteger();
        if (itemType != 0 && itemType != items->FieldByName(QStringLiteral("EcItemTypeID")).AsInteger())
            continue;
        if (HoldsId(Target(), id))
            continue;
        if (m_activeOnly->isChecked() && !items->FieldByName(QStringLiteral("Active")).AsBoolean())
            continue;
        AddIdEntry(Choices(),
                   QStringLiteral("%1 (%2) (%3)")
                       .arg(items->FieldByName(QStringLiteral("EcItemName")).AsString().trimmed(), QString::number(id),
                            items->FieldByName(QStringLiteral("EcItemTypeName")).AsString().trimmed()),
                   id);
    }
}

TFormAddEcArticle::TFormAddEcArticle(QWidget* owner, const DataSet& articles, QListWidget& target)
    : TConditionPicker(owner, QStringLiteral("FormAddEcArticle"), tr("Add article"), tr("Articles:"), target),
      m_articles(articles)
{
    // Refill reads this checkbox, so it must exist before the call at the end of the constructor.
    m_activeOnly = &AddActiveOnly();
    auto* head = new QVBoxLayout(Head());
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(m_activeOnly);
    Refill();
}

// Same tests as for items, but without a type. Short name "D1", name "Day" and ID 7 read "D1  Day
// (7)"; the ID keeps articles with equal names apart.
void TFormAddEcArticle::Refill()
{
    Choices().clear();
    std::unique_ptr<DataSet> articles = m_articles.Clone();
    for (articles->First(); !articles->Eof(); articles->Next()) {
        const int id = articles->FieldByName(QStringLiteral("EcArticleID")).AsInteger();
        if (HoldsId(Target(), id))
            continue;
        if (m_activeOnly->isChecked() && !articles->FieldByName(QStringLiteral("Active")).AsBoolean())
            continue;
        AddIdEntry(Choices(),
                   QStringLiteral("%1  %2 (%3)")
                       .arg(articles->FieldByName(QStringLiteral("ShortName")).AsString().trimmed(),
                            articles->FieldByName(QStringLiteral("Name")).AsString().trimmed(), QString::number(id)),
                   id);
    }
}

TFormAddPaymentType::TFormAddPaymentType(QWidget* owner, QListWidget& target, std::function<QString(int)> paymentTypeName)
    : TConditionPicker(owner, QStringLiteral("FormAddPaymentType"), tr("Add paymenttype"), tr("Paymenttypes:"), target),
      m_paymentTypeName(std::move(paymentTypeName))
{
    // There is nothing to filter by, so the empty head is hidden and takes no room.
    Head()->hide();
    Refill();
}

void TFormAddPaymentType::Refill()
{
    Choices().clear();
    // The choices are sorted by text, so the names, not this sequence of codes, decide the
    // displayed order. The name function is called for each code offered and must be set.
    for (const int code : {1, 3, 2, 4})
        if (!HoldsId(Target(), code))
            AddIdEntry(Choices(), m_paymentTypeName(code), code);
}

} // namespace qor
