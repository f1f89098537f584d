#pragma once

#include "FramePrescriptionBase.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qor {

class DataSet;

// The line kind of a drug of the drug database: the special form for a drug with a drug
// classification, the ordinary form for one without ("-" or empty).
quint8 LineKindOfDrug(const sil::Drug& drug);
// The kind of a saved line without a drug from its article numbers: one article numbered as an
// extempore or a licence drug makes that kind, anything else a free-text drug.
quint8 FreeLineKindOfArticles(const QStringList& articleNos);
// The kind of a template without a drug: the last article numbered as an extempore or a licence
// drug decides, else a free-text drug.
quint8 FreeLineKindOfTemplate(TZVPrescTemplate& prescTemplate);

// Whether a row of the patient's warnings or attention signals in force (CancelDataRowID 0) with
// an ATC code matches one of the codes of the list ("A,B,"); with a category, only rows of it.
bool ConflictsWithAtcCodes(DataSet& rows, const QString& atcCodeList, const QString& category = QString());

// Whether the patient has an attention signal of the category in force (CancelDataRowID 0).
bool HasSignalInForce(DataSet& attentions, const QString& category);

// The line frame of a kind: drug, special-form drug, or free-text for kinds 4, 9 and 10.
std::unique_ptr<TZVPrescriptionBase> CreateLineFrame(quint8 kind, QWidget* parent = nullptr);

// The ordered lines of a prescription, at most 99; the list owns the line frames.
class TPrescriptionLineList {
public:
    static constexpr int kMaxLines = 99;

    int Count() const { return int(m_lines.size()); }
    bool IsFull() const { return Count() >= kMaxLines; }
    TZVPrescriptionBase& Line(int index) const { return *m_lines.at(index); }

    TZVPrescriptionBase& Add(std::unique_ptr<TZVPrescriptionBase> line);
    // Frees the line; the index of the line to focus next (the one before, else the first), -1
    // when none is left.
    int Remove(int index);
    // The sum of the lines' costs in ten-thousandths.
    qint64 TotalCost() const;
    bool HasLineOfKind(quint8 kind) const;
    // A free-text line cannot join a prescription whose drug, extempore or licence lines go out
    // as e-prescriptions.
    bool IsFreeTextAllowed() const;

private:
    std::vector<std::unique_ptr<TZVPrescriptionBase>> m_lines;
};

} // namespace qor
