#pragma once

#include "FrameChildDevelopBase.h"
#include "ZVDataRowEditFrame.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QScrollArea;
class QToolButton;

namespace qor {

class TZVMemo;

// A child development examination (mcNew and mcEdit): the examination type chosen from the nine,
// the check-up page of that type and a comment. A new examination refuses a type the patient
// already has in the casebook type (those are listed in grey); a stored one keeps its type.
// "Set &default values" presets the page from the user's default values (an unreadable list is
// reported and changes nothing). Save without a page stores nothing.
class TfrmChildDevelopEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 25002;

    explicit TfrmChildDevelopEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    bool Save() override;

    QComboBox& Examination() const { return *m_examination; }
    TZVMemo& Comment() const { return *m_comment; }
    QToolButton& DefaultButton() const { return *m_default; }
    // The page of the chosen type; none before a type is chosen or after one was refused.
    TZVChildDevelopBase* AgePage() const { return m_page; }
    // The types of the patient's examinations in the casebook type.
    const QList<int>& ExistingExamTypes() const { return m_existing; }

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    void FillExaminationList();
    void ExaminationChanged();
    void CreateAgePage();
    void ApplyDefaults();
    int SelectedExamType() const;

    QComboBox* m_examination;
    TZVMemo* m_comment;
    QToolButton* m_default;
    QScrollArea* m_scrollBox;
    QPointer<TZVChildDevelopBase> m_page;
    QList<int> m_existing;
};

} // namespace qor
