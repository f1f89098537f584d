#pragma once

#include "SilRichStyles.h"

#include <QString>

#include <memory>

class QTextBrowser;
class QWidget;

namespace qor {

class TZVTempFile;

// What the product-text panes show of one text of either edition's drug database.
struct TFassTextContent {
    QString tradeName;
    QString companyName;
    QString formText;
    bool prescriptionRequired = false;
    QString characteristic;
    QString atcCode;
    QString html;
};

// The panes of a product text: a head ("RichView1") with the trade name and a table of
// manufacturer, form, prescription requirement, characteristic and ATC code, above the text
// ("WebBrowser1"), which loads nothing it refers to. The shown text is kept in a temporary
// "html" file (UTF-16 little-endian, no byte-order mark) until the next one.
class TFassTextPanes {
public:
    // Lays the panes out in parent.
    explicit TFassTextPanes(QWidget& parent);
    ~TFassTextPanes();

    QTextBrowser& Browser() const { return *m_browser; }
    QString ShownFileName() const;

    void ShowText(const TFassTextContent& text, const QString& anchor);
    // "No items found in FASS." and an empty text.
    void ShowNoText();

private:
    void ShowDocument(const QString& html, const QString& anchor);

    SilRichStyles m_styles;
    QTextBrowser* m_head;
    QTextBrowser* m_browser;
    std::unique_ptr<TZVTempFile> m_file;
};

} // namespace qor
