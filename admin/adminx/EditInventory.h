#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class TLookupBox;

// A unit an item is handled in.
struct TRelatedUnit {
    int uomId = 0;
    QString name;
    QString parentExplanation;
    bool operator==(const TRelatedUnit&) const = default;
};

// "Edit Inventory": one inventory item with its lookups, registrations, related units, options,
// pricing method and pictures. The opener loads it (StartNew or StartExisting), shows it and
// after OK saves what it holds; while it is open it writes only the new lookup entries.
class TZVEditInventory : public TZVStoredPosForm {
    Q_OBJECT
public:
    // The lists the menu of a list works on.
    enum class TMenuList { None, RelatedUnits, Registrations };

    TZVEditInventory(const FacadeSession& session, QWidget* owner = nullptr);
    ~TZVEditInventory() override;

    // A new item: status "A" (not changeable), expiry control on, label printing and OTC off.
    void StartNew();
    // The stored item; false when the server has it no more.
    bool StartExisting(int inventoryId);

    int InventoryID() const { return m_inventoryId; }
    bool ExistingItem() const { return m_existing; }
    // The item's row with the controls' values, once OK closed the editor.
    DataSet& Item() const { return *m_item; }
    DataSet& Pictures() const { return *m_pictures; }
    DataSet& Discontinuation() const { return *m_discontinuation; }
    const QList<TRelatedUnit>& RelatedUnits() const { return m_relatedUnits; }
    const QStringList& Registrations() const { return m_registrations; }

    // The list menu's commands on the list it was last opened on; nothing before that.
    void AddToMenuList();
    void RemoveFromMenuList();
    TMenuList MenuList() const { return m_menuList; }
    // Pictures: "&Add" asks for a file, "&Delete" removes a stored picture, and the moves.
    void AddPicture();
    void DeletePicture();
    void PreviousPicture();
    void NextPicture();
    // The check of "Code:" as the focus leaves it.
    void CheckCode();
    // "Get ATC code": the ATC code the MIMS drug database gives the product of "MIMS:" becomes
    // the item's, once the drug database's data file is found current.
    void TakeMIMSATCCode();

    // OK: the checks; the new brands are saved; the dialog closes only when all pass.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TTermLookup;

    void BuildGeneral(QWidget& page);
    void BuildDetails(QWidget& page);
    void BuildPricing(QWidget& page);
    void BuildPicture(QWidget& page);
    void LoadLookups();
    void LoadPicturesAndDiscontinuation();
    void FormShow();
    void ShowItem();
    void WriteItem();
    void RefillRegistrations();
    void RefillRelatedUnits();
    void NewTerm(TTermLookup& lookup, const QString& text);
    void NewGeneric(const QString& text);
    void NewBrand(const QString& text);
    void StatusChanged();
    void ShowPicture();
    void CommentEdited(const QString& text);
    void EnableComment(bool enabled);
    bool Confirmed(const QString& question) const;

    FacadeSession m_session;
    int m_inventoryId = 0;
    bool m_existing = false;
    bool m_loading = true;
    bool m_newBrandAdded = false;
    bool m_shown = false;
    QString m_lastStatus;
    QString m_loadedCode;
    TMenuList m_menuList = TMenuList::None;
    QList<TRelatedUnit> m_relatedUnits;
    QStringList m_registrations;

    FacadeDataSet m_item;
    FacadeDataSet m_pictures;
    FacadeDataSet m_discontinuation;
    FacadeDataSet m_generics;
    FacadeDataSet m_brands;
    FacadeDataSet m_atcCodes;
    QList<TTermLookup*> m_terms;

    QLineEdit* m_code;
    TLookupBox* m_generic;
    TLookupBox* m_brand;
    TLookupBox* m_form;
    QLineEdit* m_strength;
    QComboBox* m_status;
    TLookupBox* m_category;
    TLookupBox* m_medicationClass;
    TLookupBox* m_route;
    TLookupBox* m_tracking;
    QComboBox* m_pregnancy;
    TLookupBox* m_atc;
    QLineEdit* m_mimsId;
    QListWidget* m_registrationList;
    QListWidget* m_relatedUnitList;
    QPlainTextEdit* m_reason;
    QCheckBox* m_printLabel;
    QCheckBox* m_expiryControl;
    QCheckBox* m_otc;
    QCheckBox* m_useBatch;
    TLookupBox* m_baseUnit;
    TLookupBox* m_salesUnit;
    QComboBox* m_pricingMethod;
    QLabel* m_picture;
    QLabel* m_pictureNumber;
    QLineEdit* m_comment;
    QMenu* m_listMenu;
};

// A picture file as the JPEG the server stores, at most 1024 pixels wide and high; empty when
// the file holds no picture.
QByteArray StoredPictureOf(const QString& fileName);

} // namespace qor
