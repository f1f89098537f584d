#pragma once

#include <QWidget>

class QLabel;

namespace qor {

class DataSet;
class TZVHyperLinkLabel;

// The catalogue's information on one analysis or group: "Code:", "Cost:", the "Info:" link and
// "Description:".
class TCatalogInfoPanel : public QWidget {
    Q_OBJECT

public:
    explicit TCatalogInfoPanel(QWidget* owner = nullptr);

    // Empties every label and disables the link.
    void Clear();
    // The current Analyses record: ExternalCode, Cost above 0, InfoURL and Description, each
    // when given.
    void ShowAnalysis(const DataSet& analyses);
    void ShowDescription(const QString& description);

    QString Code() const;
    QString Cost() const;
    QString Description() const;
    const TZVHyperLinkLabel& Link() const { return *m_link; }

signals:
    // The enabled "Info:" link was clicked.
    void InfoLinkClicked(const QString& url, const QString& caption);

private:
    QLabel* m_code;
    QLabel* m_cost;
    TZVHyperLinkLabel* m_link;
    QLabel* m_description;
};

} // namespace qor
