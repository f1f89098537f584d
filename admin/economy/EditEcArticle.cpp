/*
 * Lets the user build an article from items, first in wizard steps that each pick one item of an
 * item type, then in an editor for the article's fields and its table of items.
 * RunEcArticleWizardStep keeps the answers in the caller's list; EditEcArticle turns that list, or
 * the stored article, into editor rows and saves the result through the remote facade. Item ids
 * travel in the rows' user data. The editor and EditEcArticle share the catalogue's cursor:
 * AddItem leaves it on the item it found, and the code that follows reads that item's fields.
 */
#include "EditEcArticle.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeValues.h"
#include "EcRecordCommands.h"
#include "EconomyFunctions.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// Zero-based position of "Ext. code" in the editor grid's captions and in the texts AddItem
// builds; a column inserted before it has to move this number too.
constexpr int kExtCodeColumn = 5;
// The article's item list is this many text lines high, its header included.
constexpr int kShownItemRows = 7;

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// Both dialogs build their table here, so both tables carry the object name GridItems. The
// captions fix the columns, and rows added later have to list their texts in the same order.
QTreeWidget* NewGrid(QWidget* parent, const QStringList& captions)
{
    auto* grid = new QTreeWidget(parent);
    grid->setObjectName(QStringLiteral("GridItems"));
    grid->setRootIsDecorated(false);
    grid->setHeaderLabels(captions);
    return grid;
}

QString Money(DataSet& rows, const QString& field)
{
    return EcAmountText(rows.FieldByName(field).AsCurrencyRaw());
}

void ShowSaveInformation(const QString& text)
{
    MessageDlgWithCaption(QObject::tr("Save Article"), text, MsgDlgType::mtInformation, mbOK, mbOK, 0);
}

// The name of an article other than the new one with exactly these items; empty when none.
QString ArticleWithItems(DataSet& refs, DataSet& articles, const QList<int>& itemIds)
{
    // One article's items can be spread over several rows, so they are grouped first: the article
    // and item pairs (5, 3), (8, 3), (5, 7) give article 5 the items 3 and 7 and article 8 the
    // item 3. An article without references gets no entry, so an empty itemIds matches nothing.
    std::map<int, QList<int>> itemsOf;
    for (refs.First(); !refs.Eof(); refs.Next())
        itemsOf[refs.FieldByName(kEcArticleID).AsInteger()].append(refs.FieldByName(kEcItemID).AsInteger());
    for (const auto& [articleId, items] : itemsOf) {
        // Length first, then membership, so the order of the items does not matter: 7, 3 matches
        // an article with 3, 7 but not one with 3, 7, 9.
        const bool same = items.size() == itemIds.size() &&
                          std::all_of(itemIds.begin(), itemIds.end(), [&](int id) { return items.contains(id); });
        if (!same)
            continue;
        // A matching id that is not among the articles yields no name; the search then goes on
        // with the next group.
        for (articles.First(); !articles.Eof(); articles.Next()) {
            if (articles.FieldByName(kEcArticleID).AsInteger() == articleId)
                return articles.FieldByName(kName).AsString().trimmed();
        }
    }
    return {};
}

// The stored article, when the server returns it, takes its id as its number.
void NumberArticleById(const TRemoteFacade& facade, const QString& ticket, int ecArticleId)
{
    // The article is fetched afresh, by the id that a new article has only after it was saved. Any
    // record count but 1 ends the numbering without a message; otherwise id 512 becomes the number
    // "512".
    const FacadeDataSet article = facade.Call(ticket, EcAdminFacade::GetEcArticle, ecArticleId);
    if (article->RecordCount() != 1)
        return;
    article->First();
    article->Edit();
    article->FieldByName(kEcArticleCode).SetAsString(QString::number(ecArticleId));
    article->Post();
    facade.Call(ticket, EcAdminFacade::SaveEcArticleUnnumbered, FacadeDelta(*article));
}

} // namespace

TFormEcArticleWiz::TFormEcArticleWiz(const QString& itemTypeName, bool mainType, DataSet& items, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEcArticleWiz"))
{
    setWindowTitle(tr("Create article"));
    auto* intro = new QLabel(tr("Create new article by selecting an item from each itemtype."), this);
    LabelItemType = new QLabel(tr("Select item for itemtype:") + QLatin1Char(' ') + itemTypeName, this);
    LabelItemType->setObjectName(QStringLiteral("LabelItemType"));
    QStringList captions{tr("NameX"), tr("FeeX"), tr("Reimb.")};
    // For the main item type the captions and each row's texts grow by the same three columns in
    // the same order. Changing one list without the other would put values under the wrong
    // heading.
    if (mainType)
        captions << tr("Ext code") << tr("Level") << tr("Filter");
    GridItems = NewGrid(this, captions);
    for (items.First(); !items.Eof(); items.Next()) {
        if (!items.FieldByName(kActive).AsBoolean())
            continue;
        QStringList texts{items.FieldByName(kName).AsString(), Money(items, kFee), Money(items, kCompensation)};
        if (mainType)
            texts << items.FieldByName(kExternalCode).AsString() << QString::number(items.FieldByName(kCompLevel).AsInteger())
                  << items.FieldByName(kExtFilterValue).AsString();
        auto* row = new QTreeWidgetItem(GridItems, texts);
        row->setData(0, Qt::UserRole, items.FieldByName(kEcItemID).AsInteger());
    }
    // With the first row preselected, Next works at once. When the type has no active item there
    // is no current row, Next is disabled, and Skip, Back and Cancel remain.
    if (GridItems->topLevelItemCount() > 0)
        GridItems->setCurrentItem(GridItems->topLevelItem(0));
    FitColumnsWhole(*GridItems);
    ButtonBack = NewButton(this, QStringLiteral("ButtonBack"), tr("< Back"));
    ButtonNext = NewButton(this, QStringLiteral("ButtonNext"), tr("Next >"));
    ButtonNext->setDefault(true);
    ButtonNext->setEnabled(GridItems->topLevelItemCount() > 0);
    ButtonSkip = NewButton(this, QStringLiteral("ButtonSkip"), tr("Skip"));
    ButtonCancel = NewButton(this, QStringLiteral("ButtonCancel"), tr("Cancel"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    for (QPushButton* button : {ButtonBack, ButtonNext, ButtonSkip, ButtonCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(LabelItemType);
    layout->addWidget(GridItems);
    layout->addLayout(buttons);
    connect(ButtonBack, &QPushButton::clicked, this, [this] { Choose(Choice::Back); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { Choose(Choice::Next); });
    connect(ButtonSkip, &QPushButton::clicked, this, [this] { Choose(Choice::Skip); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridItems, &QTreeWidget::itemDoubleClicked, this, [this] { Choose(Choice::Next); });
}

int TFormEcArticleWiz::SelectedItem() const
{
    const QTreeWidgetItem* row = GridItems->currentItem();
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

// Next, Skip and Back all close the dialog through accept(), so the result of exec() only
// separates an answer from a cancel; Chosen() tells which answer it was.
void TFormEcArticleWiz::Choose(Choice choice)
{
    // Next without a current row is ignored and the dialog stays open, because item 0 in the
    // answers means a skipped step.
    if (choice == Choice::Next && SelectedItem() == 0)
        return;
    m_choice = choice;
    accept();
}

// Example with one earlier answer, item 4 of type 1, and a step for type 2: picking item 9 gives
// (4, 1), (9, 2); Skip gives (4, 1), (0, 2); Back leaves the list empty. As all three return the
// same value, the caller has to read the direction from the list. Nothing is caught here, so an
// exception from the server call reaches the caller.
int RunEcArticleWizardStep(int ecItemTypeId, const QString& itemTypeName, const QString& ticket, const QString& serverName,
                           TEcWizardItems& items, int mainItemTypeId)
{
    const FacadeDataSet typeItems =
        CoEcAdmin::CreateRemote(serverName).Call(ticket, EcAdminFacade::GetEcItemsOfType, ecItemTypeId);
    TFormEcArticleWiz step(itemTypeName, ecItemTypeId == mainItemTypeId, *typeItems, QApplication::activeWindow());
    if (step.exec() != QDialog::Accepted) {
        // Cancel drops the answers of all earlier steps too, not just this one.
        items.clear();
        return kWizardStop;
    }
    switch (step.Chosen()) {
    case TFormEcArticleWiz::Choice::Next:
        items.append({step.SelectedItem(), ecItemTypeId});
        break;
    case TFormEcArticleWiz::Choice::Skip:
        items.append({0, ecItemTypeId});
        break;
    case TFormEcArticleWiz::Choice::Back:
        // On the first step there is nothing to take back, and removeLast() must not be called on
        // an empty QList.
        if (!items.isEmpty())
            items.removeLast();
        break;
    }
    return kWizardGoOn;
}

// The dialog keeps references to both data sets, not copies, and its lookups move their cursors.
// Both have to outlive the dialog, and a caller must not expect a cursor to stay put across its
// methods.
TZVEditArticle::TZVEditArticle(DataSet& catalogue, DataSet& itemTypes, int mainItemTypeId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditArticle")), m_catalogue(catalogue), m_itemTypes(itemTypes)
{
    setWindowTitle(tr("Edit article"));
    DBEditEcArticleName = NewEdit(this, QStringLiteral("DBEditEcArticleName"), 100);
    DBEditShortName = NewEdit(this, QStringLiteral("DBEditShortName"), 10);
    MaskEditpercentage = NewEdit(this, QStringLiteral("MaskEditpercentage"), 3);
    // Two digits and a fixed percent sign; the character after the semicolon makes a space the
    // placeholder for an empty position.
    MaskEditpercentage->setInputMask(QStringLiteral("99%; "));
    DBEditEcArticleCode = NewEdit(this, QStringLiteral("DBEditEcArticleCode"), 20);
    DBEditAccount = NewEdit(this, QStringLiteral("DBEditAccount"), 20);
    cxDBCheckBoxOtherPayingParty = new QCheckBox(tr("Other paying party"), this);
    cxDBCheckBoxOtherPayingParty->setObjectName(QStringLiteral("cxDBCheckBoxOtherPayingParty"));
    cxDBCheckBoxActive = new QCheckBox(tr("Active"), this);
    cxDBCheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));
    CheckBoxGenerateCode = new QCheckBox(tr("Generate article code"), this);
    CheckBoxGenerateCode->setObjectName(QStringLiteral("CheckBoxGenerateCode"));
    // Checked at each opening, but it only matters when the article number is blank at saving.
    CheckBoxGenerateCode->setChecked(true);
    GridItems = NewGrid(this, {tr("EcItemIDX"), tr("Name"), tr("Item type"), tr("FeeX"), tr("Reimb."), tr("Ext. code")});
    // The column is hidden rather than left out, so AddItem can fill the same six texts with or
    // without a main item type.
    GridItems->setColumnHidden(kExtCodeColumn, mainItemTypeId < 1);
    GridItems->setMinimumHeight(GridItems->fontMetrics().height() * kShownItemRows);
    FitColumnsWhole(*GridItems);
    ButtonAdd = NewButton(this, QStringLiteral("ButtonAdd"), tr("&Add"));
    ButtonRemove = NewButton(this, QStringLiteral("ButtonRemove"), tr("&Remove"));
    ButtonNameAsItem = NewButton(this, QStringLiteral("ButtonNameAsItem"), tr("Name as item"));

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), DBEditEcArticleName);
    fields->addRow(tr("Search code:"), DBEditShortName);
    fields->addRow(tr("VAT rate (added on net):"), MaskEditpercentage);
    fields->addRow(tr("Article no:"), DBEditEcArticleCode);
    fields->addRow(QString(), CheckBoxGenerateCode);
    fields->addRow(tr("Account:"), DBEditAccount);
    fields->addRow(QString(), cxDBCheckBoxOtherPayingParty);
    fields->addRow(QString(), cxDBCheckBoxActive);
    auto* itemButtons = new QHBoxLayout();
    itemButtons->addWidget(ButtonAdd);
    itemButtons->addWidget(ButtonRemove);
    itemButtons->addWidget(ButtonNameAsItem);
    itemButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(GridItems, 1);
    layout->addLayout(itemButtons);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonFinish"));
    buttons.ok->setText(tr("Finish"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditArticle::accept);
    connect(ButtonAdd, &QPushButton::clicked, this, &TZVEditArticle::AddItems);
    // Deleting a QTreeWidgetItem also takes it out of its tree. Without a current row this deletes
    // a null pointer, which does nothing.
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { delete GridItems->currentItem(); });
    connect(ButtonNameAsItem, &QPushButton::clicked, this, [this] {
        if (const QTreeWidgetItem* row = GridItems->currentItem())
            DBEditEcArticleName->setText(row->text(1));
    });
}

void TZVEditArticle::LoadRow(DataSet& row)
{
    DBEditEcArticleName->setText(row.FieldByName(kName).AsString());
    DBEditShortName->setText(row.FieldByName(kShortName).AsString());
    DBEditEcArticleCode->setText(row.FieldByName(kEcArticleCode).AsString());
    DBEditAccount->setText(row.FieldByName(kAccount).AsString());
    cxDBCheckBoxOtherPayingParty->setChecked(row.FieldByName(kPayingPart).AsInteger() != 0);
    cxDBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    // Goes through SetTaxRate instead of setting the text, so that m_rate and the field start out
    // with the same rate.
    SetTaxRate(row.FieldByName(kTaxPercentage).AsFloat());
}

// The caller puts the row into edit mode before this and posts it afterwards. The article number
// is trimmed, so one made of blanks is stored as empty, in line with the test EditEcArticle uses
// before numbering by id.
void TZVEditArticle::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(DBEditEcArticleName->text());
    row.FieldByName(kShortName).SetAsString(DBEditShortName->text());
    row.FieldByName(kEcArticleCode).SetAsString(DBEditEcArticleCode->text().trimmed());
    row.FieldByName(kAccount).SetAsString(DBEditAccount->text());
    row.FieldByName(kPayingPart).SetAsInteger(cxDBCheckBoxOtherPayingParty->isChecked() ? 1 : 0);
    row.FieldByName(kActive).SetAsBoolean(cxDBCheckBoxActive->isChecked());
    // The field's text still holds the mask's percent sign: "25%" is stored as 25, and an empty
    // field, where only the sign is left, as 0.
    const QString rate = MaskEditpercentage->text().remove(QLatin1Char('%')).trimmed();
    row.FieldByName(kTaxPercentage).SetAsFloat(rate.isEmpty() ? 0 : rate.toInt());
}

// Walks the catalogue from the start and stops on the hit, leaving the cursor there; AddItem and
// EditEcArticle read the item's fields from that position. After a miss the cursor is at the end,
// so no field may be read then.
bool TZVEditArticle::FindItem(int ecItemId) const
{
    for (m_catalogue.First(); !m_catalogue.Eof(); m_catalogue.Next()) {
        if (m_catalogue.FieldByName(kEcItemID).AsInteger() == ecItemId)
            return true;
    }
    return false;
}

QString TZVEditArticle::ItemTypeName(int ecItemTypeId) const
{
    for (m_itemTypes.First(); !m_itemTypes.Eof(); m_itemTypes.Next()) {
        if (m_itemTypes.FieldByName(kEcItemTypeID).AsInteger() == ecItemTypeId)
            return m_itemTypes.FieldByName(kName).AsString();
    }
    return {};
}

bool TZVEditArticle::AddItem(int ecItemId)
{
    if (!FindItem(ecItemId))
        return false;
    // The catalogue fields below belong to the row FindItem has just reached. ItemTypeName can be
    // called in between because it moves the cursor of the item types only.
    const Field& tax = m_catalogue.FieldByName(kTaxPercentage);
    auto* row = new QTreeWidgetItem(GridItems,
                                    {QString::number(ecItemId), m_catalogue.FieldByName(kName).AsString(),
                                     ItemTypeName(m_catalogue.FieldByName(kEcItemTypeID).AsInteger()), Money(m_catalogue, kFee),
                                     Money(m_catalogue, kCompensation), m_catalogue.FieldByName(kExternalCode).AsString()});
    row->setData(0, Qt::UserRole, ecItemId);
    // An invalid QVariant keeps an item without a rate apart from one with rate 0; SuggestTaxRate
    // passes over both.
    row->setData(1, Qt::UserRole, tax.IsNull() ? QVariant() : QVariant(tax.AsFloat()));
    GridItems->setCurrentItem(row);
    FitColumnsWhole(*GridItems);
    return true;
}

QList<int> TZVEditArticle::ItemIds() const
{
    QList<int> ids;
    for (int i = 0; i < GridItems->topLevelItemCount(); ++i)
        ids.append(GridItems->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    return ids;
}

// m_rate is the value SuggestTaxRate compares an item's rate with, so code that sets the rate has
// to come through here and not write to the field directly.
void TZVEditArticle::SetTaxRate(double rate)
{
    m_rate = rate;
    MaskEditpercentage->setText(QString::number(rate, 'g'));
}

void TZVEditArticle::AddItems()
{
    TZVAddItems picker(QStringLiteral("AddArticleItems"), tr("Add menuitem"), tr("Menuitem"), this);
    picker.SetSorted(false);
    TNamedIds present;
    for (const int id : ItemIds())
        present.append({QString(), id});
    picker.Offer(NamedIdsOf(m_catalogue, kName, kEcItemID), present);
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const TNamedId& item : picker.Selected())
        AddItem(item.id);
    // Called once after all additions, so the user gets at most one question however many items
    // were picked.
    SuggestTaxRate();
}

// Searches from the last row upwards, and the first rate above 0 decides. With rows of 25, 12 and
// no rate, the last is passed over and 12 is offered, unless m_rate is 12 already; 25 is not
// looked at, even when the user answers No.
void TZVEditArticle::SuggestTaxRate()
{
    for (int i = GridItems->topLevelItemCount() - 1; i >= 0; --i) {
        const QVariant rate = GridItems->topLevelItem(i)->data(1, Qt::UserRole);
        if (!rate.isValid() || rate.toDouble() <= 0)
            continue;
        if (rate.toDouble() != m_rate &&
            MessageDlgWithCaption(tr("Edit article"),
                                  tr("Do you want to change current tax rate to suggested rate, %1 %2?")
                                      .arg(QString::number(rate.toDouble(), 'g'), QStringLiteral("%")),
                                  MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes)
            SetTaxRate(rate.toDouble());
        return;
    }
}

// The checks stop at the first one that fails and leave the dialog open with its entries.
// CodeValues is set from outside after construction; while it is null, the check for mandatory
// values is left out.
void TZVEditArticle::accept()
{
    if (GridItems->topLevelItemCount() == 0)
        return ShowSaveInformation(tr("An article must have at least one item."));
    if (DBEditEcArticleName->text().trimmed().isEmpty())
        return ShowSaveInformation(tr("An article need to have a name."));
    if (CodeValues && !CodeValues->CheckMandatory())
        return;
    TZVStoredPosForm::accept();
}

// Loads, prefills, asks, edits and saves, in this order. For a new article ecArticleId is written
// as soon as the row is saved, so if a later call fails, the answer is false with the new id
// already set.
bool EditEcArticle(int& ecArticleId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                   const TEcWizardItems& items)
{
    try {
        const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
        const int mainType =
            facade.Call(ticket, EcAdminFacade::GetEcModule, ecModuleId)->FieldByName(kMainEcItemTypeID).AsInteger();
        const FacadeDataSet catalogue = facade.Call(ticket, EcAdminFacade::GetEcItems, ecModuleId);
        const FacadeDataSet itemTypes = facade.Call(ticket, EcAdminFacade::GetEcItemTypes, ecModuleId);
        const FacadeDataSet row = RecordToEdit(
            facade, ticket, {EcAdminFacade::GetNewEcArticle, EcAdminFacade::GetEcArticle, EcAdminFacade::SaveEcArticle},
            ecArticleId, isNew, ecModuleId, QObject::tr("Article not found!"));
        TZVEditArticle dialog(*catalogue, *itemTypes, mainType, QApplication::activeWindow());
        TEcCodeValueData codeValues;
        // A new article has no id yet, so 0 stands in for it. The panel has to be attached before
        // exec(), as accept() consults it.
        LoadEcCodeValues(codeValues, EcCodeObjectKind::eokArticle, serverName, ticket, isNew ? 0 : ecArticleId, ecModuleId);
        dialog.CodeValues = AddCodeValuePanel(dialog, codeValues.shown, TZVEditArticle::tr("Code value:"));
        // Comes before the wizard's values, which replace the row's name, number and rate; in the
        // opposite order the row would overwrite them.
        dialog.LoadRow(*row);
        if (isNew) {
            QString onlyItemName;
            int picked = 0;
            // Skipped steps (item 0) and items the catalogue lacks are passed over. Later items
            // win: with rates 25, none and 6 the dialog ends up with 6. The number comes only from
            // an item of the main type that has an external code.
            for (const TEcWizardItem& item : items) {
                if (item.ecItemId <= 0 || !dialog.AddItem(item.ecItemId))
                    continue;
                ++picked;
                // Reads the item just added, because AddItem left the catalogue's cursor on it;
                // moving the cursor in between would take another item's name, code and rate.
                onlyItemName = catalogue->FieldByName(kName).AsString();
                const QString code = catalogue->FieldByName(kExternalCode).AsString();
                if (mainType > 0 && item.ecItemTypeId == mainType && !code.isEmpty())
                    dialog.DBEditEcArticleCode->setText(code);
                if (!catalogue->FieldByName(kTaxPercentage).IsNull())
                    dialog.SetTaxRate(catalogue->FieldByName(kTaxPercentage).AsFloat());
            }
            // With two or more items no single name fits, so the name loaded from the row stays.
            if (picked == 1)
                dialog.DBEditEcArticleName->setText(onlyItemName);
            const FacadeDataSet refs = facade.Call(ticket, EcAdminFacade::GetEcArticleItemRefs, ecModuleId);
            const FacadeDataSet articles = facade.Call(ticket, EcAdminFacade::GetEcArticles, ecModuleId);
            // Compares the rows really added, so skipped steps and unknown items do not count.
            const QString same = ArticleWithItems(*refs, *articles, dialog.ItemIds());
            if (!same.isEmpty() &&
                MessageDlgWithCaption(QObject::tr("Save Article"),
                                      QObject::tr("The article %1, with the same items, already exists. Do you want "
                                                  "to proceed anyway?")
                                          .arg(same),
                                      MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
                return false;
        } else {
            const FacadeDataSet stored = facade.Call(ticket, EcAdminFacade::GetEcArticleItems, ecArticleId);
            for (stored->First(); !stored->Eof(); stored->Next())
                dialog.AddItem(stored->FieldByName(kEcItemID).AsInteger());
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        row->Edit();
        dialog.StoreRow(*row);
        row->Post();
        // A stored article's items are saved before its row, a new one's after it (they need its id).
        if (!isNew)
            facade.Call(ticket, EcAdminFacade::SaveEcArticleItems, ecArticleId, dialog.ItemIds());
        // The call returns the article's id, which only a new article needs; a stored one keeps
        // the id it came with.
        const int saved = facade.Call(ticket, EcAdminFacade::SaveEcArticleUnnumbered, FacadeDelta(*row));
        if (isNew) {
            ecArticleId = saved;
            facade.Call(ticket, EcAdminFacade::SaveEcArticleItems, ecArticleId, dialog.ItemIds());
        }
        // From here on ecArticleId is valid for both cases; a new article's code values could not
        // be attached to it earlier.
        SaveEcCodeValues(codeValues, EcCodeObjectKind::eokArticle, serverName, ticket, ecArticleId, kEcArticleID);
        // A number typed by hand or taken from the main item is kept even when the box is checked;
        // only a blank field leads to numbering by id.
        if (dialog.CheckBoxGenerateCode->isChecked() && dialog.DBEditEcArticleCode->text().trimmed().isEmpty())
            NumberArticleById(facade, ticket, ecArticleId);
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
