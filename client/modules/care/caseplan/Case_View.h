#pragma once

#include "Case_Data.h"
#include "ZVVersionViewFrame.h"

namespace qor {

// One case, one of its occasions or one of its activities read-only, by version: the preview of
// the version picked in the version strip, Edit (closes the view, opens the editor) while the
// newest version of a case that is not deleted is shown, and Print of the version shown.
class TfrmCaseView : public TZVVersionViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 124003;

    explicit TfrmCaseView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // TZVFrame
    void Print() override;

protected:
    // The part shown ("CaseType") and the occasion and activity ("SortOrderOcc", "SortOrder").
    void ReadParams(const TZVParamList& params) override;
    std::unique_ptr<DataSet> FillPreview(int version) override;
    std::unique_ptr<DataSet> FetchVersions() override;

private:
    TCasePart m_kind = TCasePart::Case;
    int m_sortOrder = -1;
    int m_sortOrderOcc = -1;
};

} // namespace qor
