#pragma once

#include "RadiologyOrderXML.h"
#include "ReferralView.h"

#include <optional>

class QTextDocumentFragment;

namespace qor {

// A stored radiology order ("~R1") in the document view: captioned sections, each a small
// table, and the order's printout "RadiologyOrder_Card1".
class TFrameRadOrderView : public TReferralView {
    Q_OBJECT

public:
    // The table layouts of the sections.
    enum TableKind { tkText = 0, tkExaminations = 1, tkMedication = 2, tkDiagnoses = 3, tkPatient = 5, tkChecks = 6 };

    explicit TFrameRadOrderView(QWidget* owner);
    ~TFrameRadOrderView() override;

    // Throws XmlError for content that is no radiology order; the view then stays hidden.
    void LoadFromStream(QIODevice& stream) override;
    // Nothing without a loaded order.
    void Print() override;

    // "N" or an unknown code gives "None".
    static QString LocationText(const QString& code);
    // The rows' cells in the kind's column widths; a check box cell is ticked by "true".
    static QTextDocumentFragment BuildTable(const QList<QStringList>& rows, TableKind kind);

private:
    void AddSection(const QString& caption, const QList<QStringList>& rows, TableKind kind);
    void AddTextSection(const QString& caption, const QString& element);
    QList<QStringList> PatientRows();

    std::optional<Referrals::TXMLRadiologyOrder> m_order;
};

} // namespace qor
