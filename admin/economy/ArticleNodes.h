#pragma once

#include "EconomyNodes.h"

namespace qor {

// "Articles" of an application: "Inactive" first, then one node per active article. "New
// article" runs the article wizard over the item types and opens the article dialog on the items
// picked.
class TEcArticleRootItem : public TEcScopeItem {
public:
    explicit TEcArticleRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;

protected:
    TEcArticleRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool Lists(bool active) const { return active; }
};

// "Inactive": the inactive articles; no menu.
class TInactiveEcArticleRootItem : public TEcArticleRootItem {
public:
    explicit TInactiveEcArticleRootItem(TScopeItems& collection);

private:
    bool Lists(bool active) const override { return !active; }
};

// One article: its items as rows with the article's prices; its dialog as properties; delete
// after a question, or inactivate when it is in use.
class TEcArticleItem : public TZVScopeItem {
public:
    TEcArticleItem(TScopeItems& collection, int ecArticleId, const QString& name);
    int EcArticleID() const { return m_ecArticleId; }
    void Populate() override;

private:
    int m_ecArticleId;
};

// "Combined articles": one node per combined article.
class TEcStructArticleRootItem : public TEcScopeItem {
public:
    explicit TEcStructArticleRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;
};

// One combined article: its articles as rows; its dialog as properties; delete after a question
// unless an article list holds it.
class TEcStructArticleItem : public TZVScopeItem {
public:
    TEcStructArticleItem(TScopeItems& collection, int ecStructureArticleId, const QString& name);
    int EcStructureArticleID() const { return m_id; }
    void Populate() override;

private:
    // True when it was deleted; an article list holding it, or a refused delete, is reported.
    bool Delete();

    int m_id;
};

// "Article lists": one node per article list, active or not.
class TEcCategoryRootItem : public TEcScopeItem {
public:
    explicit TEcCategoryRootItem(TScopeItems& collection);
    void Populate() override;
    void NewItem() override;
};

// One article list: its articles, then its combined articles marked "(Combined)", as rows; its
// dialog as properties; delete after a question, or inactivate when it is in use (it then stays
// listed).
class TEcCategoryItem : public TZVScopeItem {
public:
    TEcCategoryItem(TScopeItems& collection, int ecCategoryId, const QString& name);
    int EcCategoryID() const { return m_id; }
    void Populate() override;

private:
    int m_id;
};

// Renames every article of the application that has exactly one item whose name (trimmed)
// differs to that item's name, after the question how many; No renames none.
void UpdateOneItemArticleNames(int ecModuleId, const QString& serverName, const QString& ticket);

} // namespace qor
