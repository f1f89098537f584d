#pragma once

#include "DrugDbDenmark.h"

#include <QFrame>

#include <functional>
#include <memory>

namespace qor {

class TFassTextPanes;

// The product text of a drug: a head with trade name, manufacturer, form, prescription
// requirement, characteristic and ATC code above the text, which loads nothing it refers to. The
// text is fetched each time the frame is shown with a drug; of several texts the user picks one.
class TZVPrescriptionDkFass : public QFrame {
    Q_OBJECT

public:
    static constexpr int kChoiceHelpContext = 27012;
    // The index of the text to show, -1 for none.
    using TextChooser = std::function<int(const vex::ArrayOfFassText& texts, QWidget* owner)>;

    explicit TZVPrescriptionDkFass(QWidget* parent = nullptr);
    ~TZVPrescriptionDkFass() override;

    void SetDrugDatabase(vex::DrugDatabase database) { m_database = std::move(database); }
    // The drug whose text the frame shows when it next becomes visible.
    void SetDrugId(const QString& drugId) { m_drugIdToShow = drugId; }
    const QString& DrugIdToShow() const { return m_drugIdToShow; }
    // An anchor in the text to jump to; kept with a leading "#".
    void SetAnchor(const QString& name);
    // "FASS description items" by default.
    void SetTextChooser(TextChooser chooser) { m_chooser = std::move(chooser); }

    void ShowProductText();

    const QString& LastDrugId() const { return m_lastDrugId; }
    const QString& LastTextId() const { return m_lastTextId; }
    QString ShownFileName() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    vex::DrugDatabase m_database;
    TextChooser m_chooser;
    std::unique_ptr<TFassTextPanes> m_panes;
    QString m_drugIdToShow;
    QString m_lastDrugId;
    QString m_lastTextId;
    QString m_anchor;
};

} // namespace qor
