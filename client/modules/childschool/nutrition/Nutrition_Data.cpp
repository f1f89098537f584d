/*
 * Sets up the nutrition module: its caption, row actions and frames, and the texts shown or
 * printed for its data rows. The constructor registers a frame class per command, and the frames
 * come back to the module through NutritionModuleOf() for the facade and the patient's birth date.
 * Both previews read their record through the helpers of NutritionRow, so they name the kinds
 * alike, but they treat the occasion differently: one shows its text, the other its code.
 */
#include "Nutrition_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "NutritionFacade.h"
#include "NutritionRow.h"
#include "Nutrition_Edit.h"
#include "Nutrition_Mini.h"
#include "Nutrition_OverView.h"
#include "Nutrition_Settings.h"
#include "Nutrition_View.h"
#include "OverviewRows.h"
#include "ReportRunner.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace NutritionFacade::Fields;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

} // namespace

TZVNutritionData::TZVNutritionData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus, NutritionFacade::NutritionModule())
{
    SetCaption(tr("Nutrition"));
    AddRowActions({QStringLiteral("act07NewNutrition"), tr("Nutrition"), tr("Nutrition"), QStringLiteral("muNewNutrition")},
                  {QStringLiteral("act07ViewNutrition"), tr("Nutrition"), tr("Nutrition"), QStringLiteral("muViewNutrition")},
                  kImageIndex);
    AddFrames();
}

void TZVNutritionData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmNutritionMini>(QStringLiteral("0"), tr("Nutrition"), kMiniDefaultSize);
    frames.AddFrame<TZVNutritionSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmNutritionOverView>(TModuleCommand::mcOverView);
    // New and edit share one frame class, which tells the two apart by its view state in
    // InitializeFrame().
    frames.AddFrame<TfrmNutritionEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmNutritionEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmNutritionView>(TModuleCommand::mcView);
}

QString TZVNutritionData::PreviewCaption() const
{
    return tr("Nutrition");
}

void TZVNutritionData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    // Each line starts one past the row that SetTextRow() returned for the line before, so an
    // optional line that is left out takes up no row.
    int next = 0;
    const auto add = [&preview, &next](const QString& caption, const QString& text) {
        next = preview.SetTextRow(next, caption, text) + 1;
    };
    add(tr("From") + u':', ShortDateOf(row, kFromDate));
    add(tr("To") + u':', ShortDateOf(row, kToDate));
    if (!Text(row, kOccasion).isEmpty())
        add(tr("Occasion") + u':', OccasionText(Text(row, kOccasion)));
    // Written even when no kind is set; the text is then empty. The occasion, the other kind and
    // the comment are left out when empty.
    add(tr("Nutrition:"), NutritionKindsText(NutritionFlagsOf(row)));
    if (!Text(row, kOtherText).isEmpty())
        add(tr("Other") + u':', Text(row, kOtherText));
    if (!Text(row, kComment).isEmpty())
        add(tr("Comment") + u':', Text(row, kComment));
}

bool TZVNutritionData::PrintNutrition(const QString& reportName, DataSet& rows, bool directPrint)
{
    return PrintJournalRows(ReportRunner(), Party(),
                            {kNutritionCardReport,
                             kNutritionListReport,
                             QStringLiteral("Nutrition"),
                             {kFromDate, kToDate, kOccasion, kBreastMilk, kMothersMilkSubstitute, kNormalDiet, kSpecialDiet,
                              kADVitamines, kOther, kOtherText, kComment}},
                            reportName, rows, directPrint);
}

bool TZVNutritionData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintNutrition(kNutritionCardReport, row, directPrint);
}

QDate TZVNutritionData::PatientBirthDate() const
{
    // A birth date at or before EmptyDate() counts as missing, as an invalid one does. Callers
    // must test the result with isValid(): the editor, for instance, limits its calendars by it
    // only when it is valid.
    const QDateTime birth = SessionFrameData().GetPatientPerson(PartyPatientID()).BirthDate();
    return birth.isValid() && birth > EmptyDate() ? birth.date() : QDate();
}

TZVNavigatorItem* TZVNutritionData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

void TZVNutritionData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one record adds no text to the target, so a row that is gone leaves the
    // preview without a nutrition entry and raises no error here.
    if (row->RecordCount() != 1)
        return;
    row->First();
    // With breast milk and D-vitamines set, the head line reads "Breast milk, D-vitamines from",
    // the start date, "to" and the end date, before translation.
    target.AddTextItem(tr("Nutrition"), kDataRowHeadLevel,
                       NutritionKindsText(NutritionFlagsOf(*row)) + u' ' + tr("from") + u' ' + ShortDateOf(*row, kFromDate) +
                           QStringLiteral("  ") + tr("to") + u' ' + ShortDateOf(*row, kToDate));
    // The pairs refer to the field name constants without copying them, and their order is the
    // order of the detail lines. The occasion appears here as its stored code, such as "6M",
    // because the loop prints the field's text as it stands.
    const std::pair<const QString&, QString> details[] = {{kOccasion, tr("Occasion")},
                                                          {kOtherText, tr("Other")},
                                                          {kComment, tr("Comment")}};
    for (const auto& [field, caption] : details)
        if (!Text(*row, field).isEmpty())
            target.AddTextItem(QString(), kDataRowHeadLevel, caption + QStringLiteral(": ") + Text(*row, field));
}

TZVNutritionData& NutritionModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVNutritionData>(frame);
}

bool RegisterNutritionModule()
{
    return RegisterModule<TZVNutritionData>();
}

} // namespace qor
