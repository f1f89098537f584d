#pragma once

#include "EDkAdminFacade.h"
#include "QorAdminUtils.h"

#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

class TFormRegExport;

// The catalogue's texts, translated in one context.
QString EDkText(const char* text);
// The node's caption with the folder images.
void ShowEDkFolder(TZVScopeItem& node, const QString& caption);

// A node's own context menu: commands that find their node in the menu's tag (the node itself
// when there is none) and show their failures.
class TEDkMenu {
public:
    explicit TEDkMenu(const char* name);
    ~TEDkMenu();

    QAction* Add(const char* name, const QString& caption, TZVScopeItem& owner, std::function<void(TZVScopeItem& node)> run);
    QMenu* Menu() const { return m_menu.get(); }

private:
    std::unique_ptr<QMenu> m_menu;
};

// The export and the import of a register node's menu: the register's export operation on the
// node's server, and the import of a chosen file followed by the node's refresh.
void AddExchangeCommands(TEDkMenu& menu, TZVScopeItem& owner, const char* exportName, const QString& exportCaption,
                         const char* importName, const QString& importCaption, void (TFormRegExport::*exportRegister)());

// "Registers" of "Economy (DK)": the code registers, the referral types and their lists, the
// articles and the article codes; "Import" brings in any of them from a file.
class TEDkRegisterRoot : public TZVScopeItem {
public:
    explicit TEDkRegisterRoot(TScopeItems& collection);
    void Populate() override;

    TEDkMenu pmRegister{"pmRegister"};
};

// What tells one code register from the others.
struct TEDkCodeRegister {
    const EDkAdminFacade::CodeRegisterOps& ops;
    const char* caption;
    QString codeField;
    int codeLength;
    const char* addCaption;
    const char* descriptionLabel; // nullptr: the register has no descriptions
    const char* removeQuestion;
    const char* menuName;
    const char* addName;
    const char* exportName;
    const char* importName;
    void (TFormRegExport::*exportRegister)();
};

// A code register's row, keyed by its code.
class TEDkCodeItem : public TZVResultItem {
public:
    TEDkCodeItem(TResultItems& collection, const QString& code, const QString& description, bool withDescription);
    const QString& Code() const { return m_code; }

private:
    QString m_code;
};

// A code register: its rows, "Add ..." in its dialog, export and import, and the removal of a
// row after the register's question.
class TEDkCodeRegisterRoot : public TZVScopeItem {
public:
    TEDkCodeRegisterRoot(TScopeItems& collection, const TEDkCodeRegister& kind);
    void Populate() override;
    void AddEntry(TZVScopeItem& node);
    void RemoveEntry(TResultItem& row);

    const TEDkCodeRegister& Kind() const { return m_kind; }
    TEDkMenu menu;

private:
    const TEDkCodeRegister& m_kind;
};

class TEDkArticleGroupRoot final : public TEDkCodeRegisterRoot {
public:
    explicit TEDkArticleGroupRoot(TScopeItems& collection);
};
class TEDkPatientGroupRoot final : public TEDkCodeRegisterRoot {
public:
    explicit TEDkPatientGroupRoot(TScopeItems& collection);
};
class TEDkHealthInsuranceGroupRoot final : public TEDkCodeRegisterRoot {
public:
    explicit TEDkHealthInsuranceGroupRoot(TScopeItems& collection);
};
class TEDkInvoiceTypeRoot final : public TEDkCodeRegisterRoot {
public:
    explicit TEDkInvoiceTypeRoot(TScopeItems& collection);
};
class TEDkOrganizationTypeRoot final : public TEDkCodeRegisterRoot {
public:
    explicit TEDkOrganizationTypeRoot(TScopeItems& collection);
};

// "Articles" and "Article codes": the price list, read only, with export and import.
class TEDkArticleRoot : public TZVScopeItem {
public:
    explicit TEDkArticleRoot(TScopeItems& collection);
    void Populate() override;

    TEDkMenu pmArticle{"pmArticle"};
};

class TEDkArticleCodeRoot : public TZVScopeItem {
public:
    explicit TEDkArticleCodeRoot(TScopeItems& collection);
    void Populate() override;

    TEDkMenu pmArticleCode{"pmArticleCode"};
};

} // namespace qor
