#pragma once

#include "SilDB2.h"

#include <QFrame>
#include <functional>
#include <memory>

namespace qor {

class TFassTextPanes;

// Shows the FASS text of a drug: a head with trade name, manufacturer, form, prescription
// requirement, characteristic and ATC code, and the text below it, optionally at a named
// section. The text is shown as rich text without network or scripts: nothing it refers to
// is loaded.
class TZVPrescriptionFass : public QFrame {
    Q_OBJECT

public:
    // Picks one of several texts: its index, or -1 for none.
    using TextChooser = std::function<int(const QList<sil::FassText>& texts, QWidget* owner)>;

    explicit TZVPrescriptionFass(QWidget* parent = nullptr);
    ~TZVPrescriptionFass() override;

    void SetProxy(std::shared_ptr<SilDB2> proxy) { m_proxy = std::move(proxy); }
    void SetDrugID(const QString& drugId) { m_drugId = drugId; }
    const QString& DrugID() const { return m_drugId; }
    // "#" and the section name; empty for none.
    void SetAnchor(const QString& name);
    // The dialog by default; tests answer it.
    void SetTextChooser(TextChooser chooser) { m_chooser = std::move(chooser); }

    void ShowFassText();

    // The file the shown text was written to (UTF-16 little-endian, no byte-order mark).
    QString ShownFileName() const;
    int ShownTextID() const { return m_shownTextId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<SilDB2> m_proxy;
    TextChooser m_chooser;
    std::unique_ptr<TFassTextPanes> m_panes;
    QString m_drugId;
    QString m_shownDrugId;
    int m_shownTextId = 0;
    QString m_anchor;
};

} // namespace qor
