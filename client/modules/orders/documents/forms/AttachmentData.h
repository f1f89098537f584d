#pragma once

#include <QList>
#include <QString>

namespace qor {

// The values typed into a filled-in form: the document "AttachmentData", one ReportPage per
// page of the form (the main report first, then each subreport placed in its bands), each a
// list of Data with the component's Name and its Value. A component without value has no Data.
class TXMLAttachmentDataType {
public:
    struct TXMLDataType {
        QString Name;
        QString Value;
        bool operator==(const TXMLDataType&) const = default;
    };
    struct TXMLReportPageType {
        QList<TXMLDataType> Data;
        void Add(const QString& name, const QString& value) { Data.append({name, value}); }
        // The value of the first Data of that name (exact); nullptr when there is none.
        const QString* Find(const QString& name) const;
        bool operator==(const TXMLReportPageType&) const = default;
    };

    QList<TXMLReportPageType>& ReportPages() { return m_pages; }
    const QList<TXMLReportPageType>& ReportPages() const { return m_pages; }
    TXMLReportPageType& AddReportPage();

    // XML version "1.0", encoding "UTF-8"; line breaks in values are kept exactly.
    QString ToXml() const;

    bool operator==(const TXMLAttachmentDataType&) const = default;

private:
    QList<TXMLReportPageType> m_pages;
};

TXMLAttachmentDataType NewAttachmentData();
// An empty text gives an empty document; text that is not an AttachmentData document throws
// the XML layer's error (XmlError), or Exception for another root.
TXMLAttachmentDataType GetAttachmentData(const QString& text);

} // namespace qor
