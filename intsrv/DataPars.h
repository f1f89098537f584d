#pragma once

#include "IntSrvFacade.h"
#include "XmlDocument.h"

#include <QString>
#include <functional>
#include <optional>

namespace qor {

// The state document version the resolver reads.
inline constexpr auto kStateDocVersion = "1.04";

// Fills the template variables of one request from the client's state text, from records the
// facade cache fetches for the ids in it, from the workstation and from fixed texts. Made for one
// request: what it fetches and the temporary file it made live as long as it does.
class TdaDataPars {
public:
    TdaDataPars();

    // Tests the version of the state text and binds it; false (after the notice) for another
    // version. Throws XmlError for a state text that is not well-formed.
    bool LoadState(const QString& stateText);
    // Call only after LoadState accepted.
    QString Parse(const QString& text);

    QString Ticket() const;
    QString Facade() const;

    std::function<void(const QString&)> OnNotice;
    std::function<QString()> OnGetVersion;

    // Every tag the resolver knows, one per line, as the tag LIST_OF_TAGS gives it.
    static QString ListOfTags();

private:
    void ResolveTag(const QString& tagName, const QString& tagParam, QString& replaceText);
    std::optional<QString> StateValue(const QString& tagName) const;
    std::optional<QString> FacadeValue(const QString& tagName);
    std::optional<QString> WorkstationValue(const QString& tagName, const QString& tagParam);
    std::optional<QString> CodeValue(const QString& tagName, const QString& codeSystem);
    QString Element(const QString& path) const;
    int IntElement(const QString& path) const;
    QString GetTempFileName(const QString& extension, bool withFolder);

    std::optional<XmlDocument> m_document;
    TZVIntSrvFacade m_facade;
    QString m_lastTempExt;
    QString m_lastTempName;
};

} // namespace qor
