#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qor {

// "Aid / Provision register properties": name, description, aid or provision, active. OK stays
// open while the name is empty.
class TZVEditAidProvRegName : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditAidProvRegName(QWidget* owner = nullptr);
    void btnOKClick();

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QRadioButton* RadioAid = nullptr;
    QRadioButton* RadioProvision = nullptr;
    QCheckBox* CheckActive = nullptr;
};

// "Aid / Provision item properties": one article of a register. "&Apply" saves a new article and
// empties the dialog for the next one; OK saves and closes.
class TZVEditAidProvRegItem : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVEditAidProvRegItem(const QString& serverName, const QString& ticket, int aidProvRegId, int aidProvRegItemId,
                          QWidget* owner = nullptr);

    // Fills the controls from the stored article, or empties them for a new one.
    void LoadItem();
    // Writes the article; false without a name or article number, or for a number the register
    // has on another article (shown).
    bool SaveItem();
    void EditNameChange();
    void btnOKClick();
    void btnApplyClick();

    // Raised with the id of an article "&Apply" saved.
    std::function<void(int aidProvRegItemId)> OnItemSaved;

    QLineEdit* EditName = nullptr;
    QLineEdit* EditArticleNo = nullptr;
    QLineEdit* EditSize = nullptr;
    QLineEdit* EditGroupCode = nullptr;
    QLineEdit* EditManufacturer = nullptr;
    QLineEdit* EditCharacteristic = nullptr;
    QDoubleSpinBox* EditPrice = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnApply = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_serverName;
    QString m_ticket;
    int m_aidProvRegId;
    int m_aidProvRegItemId;
    int m_savedLast = 0;
};

} // namespace qor
