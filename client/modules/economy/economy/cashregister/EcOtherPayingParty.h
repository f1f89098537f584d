#pragma once

#include "ZVStoredPosForm.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace qor {

class TThisEcSession;

// "Relative": one of the patient's relatives chosen by name.
class TFormSelectRelative final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormSelectRelative(const QStringList& names, QWidget* owner = nullptr);

    // The row of the chosen name, -1 for none.
    int ChosenRow() const;
    QListWidget& RelativeList() const { return *m_list; }

private:
    QListWidget* m_list;
};

// "Other paying party" of the cash register view: the company and relative the patient pays with
// by default, stored for the patient at once, and the company chosen from the address list.
class TEcOtherPayingParty final : public QGroupBox {
    Q_OBJECT

public:
    enum TPayer { pyCompany, pyRelative };

    TEcOtherPayingParty(TThisEcSession& session, QWidget* parent = nullptr);

    // The address list: on OK its address becomes the session's company (the patient's preset
    // or not); false on Cancel.
    bool ChooseFromAddressList(bool preset);
    // "Select company": a new preset company is stored as the patient's default payer.
    void ChoosePresetCompany();
    // "Select relative": a new relative is stored as the patient's default payer.
    void ChoosePresetRelative();
    // The patient's relative becomes the session's: the only one, or the one chosen in
    // "Relative"; the session relative's name.
    QString SelectPresetRelative();
    // The patient's default payer row added or changed; an id of 0 leaves the stored one.
    void StoreDefaultPayer(int addressId, int relativeId);
    // "Clear": the company or the relative taken from the patient's default payer.
    void ClearDefaultPayer(TPayer payer);
    void ShowPresetCompany();
    void ShowPresetRelative();
    // The four buttons are enabled while a patient is loaded.
    void EnablePresetButtons();

    // The address chosen in the address list "Addresslist"; none on Cancel.
    std::function<std::optional<int>()> ChooseAddress;
    // A preset company became the session's company.
    std::function<void()> OnCompanyChanged;
    // The session's preset company is to be cleared from the session.
    std::function<void()> OnClearSessionCompany;
    // The preset company's name was clicked.
    std::function<void()> OnPresetCompanyClicked;

    QLabel& PresetCompanyLabel() const { return *m_companyName; }
    QLabel& PresetCompanyAddress1() const { return *m_companyAddress1; }
    QLabel& PresetCompanyAddress2() const { return *m_companyAddress2; }
    // Name, address, zip code, city and phone of the relative.
    const QList<QLabel*>& RelativeLabels() const { return m_relativeLabels; }

protected:
    // A click on the preset company's name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TThisEcSession& m_session;
    QLabel* m_companyName;
    QLabel* m_companyAddress1;
    QLabel* m_companyAddress2;
    QList<QLabel*> m_relativeLabels;
    QList<QPushButton*> m_buttons;
};

} // namespace qor
