#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TEcCodeValuePanel;

// One answered step of the article wizard: the item picked for the item type, 0 when skipped.
struct TEcWizardItem {
    int ecItemId = 0;
    int ecItemTypeId = 0;
    bool operator==(const TEcWizardItem&) const = default;
};
using TEcWizardItems = QList<TEcWizardItem>;

inline constexpr int kWizardGoOn = 1;
inline constexpr int kWizardStop = 2;

// "Create article": one step of the article wizard, the active items of one item type.
class TFormEcArticleWiz : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum class Choice { Next, Skip, Back };

    // mainType: the step's item type is the application's main one (its code columns shown).
    TFormEcArticleWiz(const QString& itemTypeName, bool mainType, DataSet& items, QWidget* owner = nullptr);
    Choice Chosen() const { return m_choice; }
    // The item of the selected row; 0 for none.
    int SelectedItem() const;

    QLabel* LabelItemType = nullptr;
    QTreeWidget* GridItems = nullptr;
    QPushButton* ButtonBack = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonSkip = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void Choose(Choice choice);

    Choice m_choice = Choice::Next;
};

// One wizard step for the item type: Next (or a double click) appends the picked item, Skip the
// item type with item 0, Back removes the last pair; each answers kWizardGoOn. Cancel empties the
// set and answers kWizardStop.
int RunEcArticleWizardStep(int ecItemTypeId, const QString& itemTypeName, const QString& ticket, const QString& serverName,
                           TEcWizardItems& items, int mainItemTypeId);

// "Edit article": the article's name, search code, VAT rate, number, account, paying party and
// active flag, and its items.
class TZVEditArticle : public TZVStoredPosForm {
    Q_OBJECT

public:
    // catalogue: the application's items (GetEcItems); itemTypes its item types; mainItemTypeId
    // 0 when it has none.
    TZVEditArticle(DataSet& catalogue, DataSet& itemTypes, int mainItemTypeId, QWidget* owner = nullptr);

    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    // A row of the item table for the catalogue's item, which is left current; false for an
    // unknown item.
    bool AddItem(int ecItemId);
    QList<int> ItemIds() const;
    // The rate the dialog holds now, as the VAT field shows it.
    void SetTaxRate(double rate);
    // "&Add": the picker of the catalogue's items not in the table; then the suggested rate.
    void AddItems();

    void accept() override;

    QLineEdit* DBEditEcArticleName = nullptr;
    QLineEdit* DBEditShortName = nullptr;
    QLineEdit* MaskEditpercentage = nullptr;
    QLineEdit* DBEditEcArticleCode = nullptr;
    QLineEdit* DBEditAccount = nullptr;
    QCheckBox* cxDBCheckBoxOtherPayingParty = nullptr;
    QCheckBox* cxDBCheckBoxActive = nullptr;
    // Checked: an article saved without number is numbered by its id.
    QCheckBox* CheckBoxGenerateCode = nullptr;
    QTreeWidget* GridItems = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* ButtonNameAsItem = nullptr;
    // The article's code values; OK refuses a missing mandatory one.
    TEcCodeValuePanel* CodeValues = nullptr;

private:
    // Locates the item in the catalogue.
    bool FindItem(int ecItemId) const;
    QString ItemTypeName(int ecItemTypeId) const;
    void SuggestTaxRate();

    DataSet& m_catalogue;
    DataSet& m_itemTypes;
    double m_rate = 0;
};

// The article dialog on a new article of the application with the wizard's items (isNew) or on
// the stored one; true when "Finish" saved it. A new article whose items another article has
// already is only created after Yes to the question. Failures are shown and answer false.
bool EditEcArticle(int& ecArticleId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                   const TEcWizardItems& items);

} // namespace qor
