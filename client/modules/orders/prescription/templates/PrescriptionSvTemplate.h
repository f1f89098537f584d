#pragma once

#include "PrescSvArticleDataXML.h"

#include <QString>

#include <memory>

namespace qor {

class DataSet;

// A stored drug line: the choices a prescriber applies to a new line. ItemID 0 or less: not
// stored. Common: it lies in a list common to all users.
class TZVPrescTemplate {
public:
    TZVPrescTemplate() : m_articles(NewPrescSvArticleData()) {}

    QString AtcCode;
    QString Description;
    QString Dosage;
    QString DrugID;
    QString Form;
    int ItemID = 0;
    QString IterationIntervalPeriod; // "D", "W", "M"
    int IterationInterval = 0;
    QString Name;
    QString NplID;
    QString QuantityText;
    QString ShortDosage;
    bool StartPackage = false;
    QString Strength;
    QString StrengthText;
    bool Substitute = false;
    bool WhenNecessary = false;
    int ParentItemID = 0;
    QString DrugName;
    bool Common = false;

    // The number of dispenses: 1 whenever it was set to 1 or less.
    int Iteration() const { return m_iteration <= 1 ? 1 : m_iteration; }
    void SetIteration(int iteration) { m_iteration = iteration; }

    // The chosen packages; a new template has an empty document.
    IXMLPrescSvArticleData& Articles() { return m_articles; }
    const IXMLPrescSvArticleData& Articles() const { return m_articles; }
    void SetArticles(IXMLPrescSvArticleData articles) { m_articles = std::move(articles); }

private:
    int m_iteration = 0;
    IXMLPrescSvArticleData m_articles;
};

// Held by reference; freed with the last reference.
using IZVPrescTemplate = std::shared_ptr<TZVPrescTemplate>;

struct CoPrescTemplate {
    static IZVPrescTemplate Create() { return std::make_shared<TZVPrescTemplate>(); }
};

// The template of the item row current in items (the store's item fields, UserID of its list):
// Articles from the field Article when it is not empty; Common when UserID is null or 0.
// XmlError when Article holds no article data document.
IZVPrescTemplate TemplateFromItemRow(const DataSet& items);

// Writes the template into the item row being edited or appended: NplID, DrugID, Name, DrugName,
// Strength, Form, Dosage, ShortDosage, WhenNecessary, AtcCode, StartPackage, Substitute, Iteration,
// IterationInterval, IterationIntervalPeriod, StrengthText, QuantityText, Description, and Article
// only when Articles holds an Article. ListID, ParentItemID and Folder are the caller's.
void WriteTemplateToItemRow(const TZVPrescTemplate& prescTemplate, DataSet& items);

} // namespace qor
