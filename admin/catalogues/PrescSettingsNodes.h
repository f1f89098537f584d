#pragma once

#include "AdminFacades.h"
#include "AdminPrescFacade.h"
#include "CodeSys.h"
#include "QorAdminUtils.h"

#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace qor {

// A prescription edition's settings on the server: its co-class and operations.
struct TPrescEdition {
    const TAdminCoClass& coClass;
    const AdminPrescFacade::TPrescSettingsOps& ops;
};
extern const TPrescEdition kPrescSVEdition;
extern const TPrescEdition kPrescDKEdition;

// The code-system node's facade on an edition's settings of one server, kept with the ticket.
class TCodeSysFacadePresc final : public ICodeSysFacade {
public:
    TCodeSysFacadePresc(const TPrescEdition& edition, const QString& serverName, const QString& ticket);

    FacadeDataSet GetSettings() override;
    void UpdateSettings(DataSet& settings) override;
    FacadeDataSet GetUserCodeSystems() override;
    FacadeDataSet GetUnitCodeSystems() override;

private:
    const TPrescEdition& m_edition;
    TRemoteFacade m_remote;
    QString m_ticket;
};

// A pharmacy of a list: its address, named by the address's name.
class TPrescPharmacyItem : public TZVResultItem {
public:
    TPrescPharmacyItem(TResultItems& collection, int addressId, const QString& name);
    int AddressID() const { return m_addressId; }

private:
    int m_addressId;
};

// "Central mailbox" (list kind 0) or "Delegate pharamacy" (1): the pharmacies of the edition's
// settings field, one address id a line; "Add pharmacy" adds one, Delete removes one.
class TPrescPharmacyRoot : public TZVScopeItem {
public:
    TPrescPharmacyRoot(TScopeItems& collection, const TPrescEdition& edition, int listKind);
    ~TPrescPharmacyRoot() override;

    void SetListKind(int kind);
    // The settings field of the list kind; empty for another kind.
    QString ListFieldName() const;
    void Populate() override;
    // The address picker; OK adds the address to the list, stored in text order once.
    void AddPharmacy();
    // Asks, then removes the row's address from the list and the row. Failures are shown.
    void RemovePharmacy(TPrescPharmacyItem& row);
    QAction* ActionAddPharmacy() const { return m_addPharmacy; }

protected:
    // The name of the address; none when there is no such address.
    virtual std::optional<QString> PharmacyName(const TRemoteFacade& settings, int addressId) const = 0;

private:
    const TPrescEdition& m_edition;
    int m_listKind = 0;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_addPharmacy = nullptr;
};

// The Swedish lists, named through the edition's own pharmacy look-up.
class TPrescSVPharmacyRoot : public TPrescPharmacyRoot {
public:
    TPrescSVPharmacyRoot(TScopeItems& collection, int listKind);

protected:
    std::optional<QString> PharmacyName(const TRemoteFacade& settings, int addressId) const override;
};

// The Danish lists, named through the address register.
class TPrescDKPharmacyRoot : public TPrescPharmacyRoot {
public:
    TPrescDKPharmacyRoot(TScopeItems& collection, int listKind);

protected:
    std::optional<QString> PharmacyName(const TRemoteFacade& settings, int addressId) const override;
};

// The one row of "Settings": whether e-prescription asks for the password.
class TPrescSVSettingItem : public TZVResultItem {
public:
    TPrescSVSettingItem(TResultItems& collection, bool passwordRequired);
};

// "Settings" of "Prescription (SV)": "Alternate value" on the row turns the setting.
class TPrescSVSetting : public TZVScopeItem {
public:
    explicit TPrescSVSetting(TScopeItems& collection);
    ~TPrescSVSetting() override;

    void Populate() override;
    // Stores the opposite of the stored value (none counts as No) and refreshes the node.
    void TogglePasswordRequired();
    QAction* ActionAlternate() const { return m_alternate; }

private:
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_alternate = nullptr;
};

// Adds "Code systems" of the fields on the edition's settings, then "Central mailbox" and
// "Delegate pharamacy".
template <typename PharmacyRoot>
TCodeSys& AddCodeSysAndPharmacyNodes(TZVScopeItem& node, const TPrescEdition& edition, const QList<TListItem>& fields)
{
    auto& codeSystems = node.ScopeItems().Add<TCodeSys>(
        std::make_shared<TCodeSysFacadePresc>(edition, node.GetServerName(), node.GetSessionTicket()));
    for (const TListItem& field : fields)
        codeSystems.AddCodeSysField(field.Caption, field.FieldName);
    node.ScopeItems().Add<PharmacyRoot>(0);
    node.ScopeItems().Add<PharmacyRoot>(1);
    return codeSystems;
}

// "Prescription (DK)" below "Settings": the Danish prescription settings' nodes.
class TPrescDKItem : public TZVScopeItem {
public:
    explicit TPrescDKItem(TScopeItems& collection);
    void Populate() override;
};

} // namespace qor
