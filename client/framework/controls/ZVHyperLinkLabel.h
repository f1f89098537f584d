#pragma once

#include <QLabel>

namespace qor {

// A label showing a link. A click emits Click; without a receiver the label opens its URL.
class TZVHyperLinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit TZVHyperLinkLabel(QWidget* parent = nullptr);

    QString Url() const { return m_url; }
    void SetUrl(const QString& url) { m_url = url; }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    // An HTML anchor gives the URL from its href and the caption from its trimmed text (the URL
    // when that is empty); any other text becomes the URL and, while there is no caption, the
    // caption; an empty value clears URL and caption.
    void SetHtmlATag(const QString& value);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_url;
};

} // namespace qor
