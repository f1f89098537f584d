/*
 * Loads header fields from in-memory records into a data-row preview and reads them back as the
 * texts, strike-out marks and images of the header's five columns. The two free helpers go in
 * order: AddHeaderFields declares the fields, then AppendHeaderRow posts records into them.
 * LoadHeaderFromDataSet takes the current record, so a test places the cursor before loading when
 * it has several. Loading into the same preview twice shows that nothing of the earlier record
 * stays behind.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FrameDataServerFixture.h"
#include "ImageModules.h"
#include "PanelHead.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The tests fill this by position, so the order of the members counts: swapping two of the same
// type still compiles but gives the values another meaning. {m_date, true, true, true, false, id,
// 3, 3, 17} is a private, deleted row with its time in use, at version 3, first signed at version
// 3, by 17.
struct HeaderRow {
    QDateTime dataDate;
    bool useTime = false;
    bool isPrivate = false;
    bool deleted = false;
    bool draft = false;
    int ownedBy = 0;
    int version = 1;
    int firstSignedVersion = 0;
    int signedBy = 0;
};

void AddHeaderFields(DataSet& rows)
{
    for (const char* name : {"UseTime", "Private", "Deleted", "Draft"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::Boolean});
    for (const char* name : {"OwnedBy", "Version", "FirstSignedVersion", "SignedBy"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
}

void AppendHeaderRow(DataSet& rows, const HeaderRow& row)
{
    rows.Append();
    rows.FieldByName("DataDate").SetAsDateTime(row.dataDate);
    rows.FieldByName("UseTime").SetAsBoolean(row.useTime);
    rows.FieldByName("Private").SetAsBoolean(row.isPrivate);
    rows.FieldByName("Deleted").SetAsBoolean(row.deleted);
    rows.FieldByName("Draft").SetAsBoolean(row.draft);
    rows.FieldByName("OwnedBy").SetAsInteger(row.ownedBy);
    rows.FieldByName("Version").SetAsInteger(row.version);
    rows.FieldByName("FirstSignedVersion").SetAsInteger(row.firstSignedVersion);
    rows.FieldByName("SignedBy").SetAsInteger(row.signedBy);
    rows.Post();
}

// A data-row preview in a session of anna; Mads's newest user data owns the rows.
class DataRowPreViewRichTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs("anna");
    }

    QString Column(int index) const { return m_preview.Head()->GetColumn(index)->Text(); }

    // The time is not midnight, so the short date with and without it can differ.
    const QDateTime m_date{QDate(2023, 4, 5), QTime(14, 30)};
    TfrmDataRowPreViewRich m_preview;
};

TEST_F(DataRowPreViewRichTest, TheHeaderHasFiveColumnsWithTheCaptionInColumnTwo)
{
    ASSERT_EQ(m_preview.Head()->ColCount(), 5);
    m_preview.SetCaption("Casebook note");
    EXPECT_EQ(Column(2), "Casebook note");
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(Column(i), "") << i;

    // One image in the list makes 0 the last valid index and 1 the first beyond it.
    QPixmap image(16, 16);
    image.fill(Qt::red);
    m_preview.SetImages({QIcon(image)});
    m_preview.SetImageIndex(0);
    EXPECT_TRUE(m_preview.Head()->HasImage());
    m_preview.SetImageIndex(1);
    EXPECT_FALSE(m_preview.Head()->HasImage()) << "beyond the images";

    // The count is read from the module, so it serves as the first index beyond the images however
    // many there are. Index 1 is used below, hence more than one is required.
    const int moduleImages = int(ImageModule2().cxModules_16().Icons().size());
    ASSERT_GT(moduleImages, 1);
    m_preview.SetModuleImage(1);
    EXPECT_TRUE(m_preview.Head()->HasImage()) << "a module image replaces the images set before";
    EXPECT_EQ(m_preview.Head()->ImageIndex(), 1);
    m_preview.SetModuleImage(moduleImages);
    EXPECT_FALSE(m_preview.Head()->HasImage()) << "beyond the module images";
}

TEST_F(DataRowPreViewRichTest, TheDateShowsItsTimeOnlyWithUseTime)
{
    m_preview.SetDataDate(m_date);
    EXPECT_EQ(Column(0), DateToShortStr(false, m_date));
    m_preview.SetUseTime(true);
    EXPECT_EQ(Column(0), DateToShortStr(true, m_date));
    // Without this difference the two comparisons above would pass even if UseTime had no effect.
    EXPECT_NE(Column(0), DateToShortStr(false, m_date));
    m_preview.SetDataDate(QDateTime());
    EXPECT_EQ(Column(0), "");
}

TEST_F(DataRowPreViewRichTest, TheHeaderComesFromTheCurrentRecord)
{
    DataSet rows;
    AddHeaderFields(rows);
    // The two rows are opposite in each of the four flags, so a flag left over from the first load
    // shows up in the second. Their owner ids belong to different user data of one user, and
    // column 3 shows the name that goes with the id.
    AppendHeaderRow(rows, {m_date, true, true, true, false, Ids().madsNewestDataId, 3, 3, 17});
    AppendHeaderRow(rows, {m_date, false, false, false, true, Ids().madsFirstDataId, 1, 0, 0});

    rows.First();
    m_preview.LoadHeaderFromDataSet(rows);
    EXPECT_EQ(Column(0), DateToShortStr(true, m_date));
    EXPECT_EQ(Column(1), "Private");
    EXPECT_EQ(Column(3), "Mads Kjærgaard-Holm");
    EXPECT_EQ(m_preview.SignStateImage(), 0);
    EXPECT_TRUE(m_preview.IsDeleted());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(m_preview.Head()->GetColumn(i)->IsStrikeOut()) << "deleted rows are crossed out, column " << i;

    rows.Next();
    m_preview.LoadHeaderFromDataSet(rows);
    EXPECT_EQ(Column(0), DateToShortStr(false, m_date));
    EXPECT_EQ(Column(1), "");
    EXPECT_EQ(Column(3), "Mads Kjærgaard");
    EXPECT_EQ(m_preview.SignStateImage(), 4) << "never signed draft";
    EXPECT_FALSE(m_preview.IsDeleted());
    EXPECT_FALSE(m_preview.Head()->GetColumn(2)->IsStrikeOut());
}

TEST_F(DataRowPreViewRichTest, MissingOrNullFieldsCountAsEmpty)
{
    DataSet rows;
    // This field exists but is never given a value, so it stands for null; the other header fields
    // are missing altogether.
    rows.AddFieldDef({QStringLiteral("OwnedBy"), FieldType::Integer});
    rows.Append();
    rows.Post();
    // An owner text set beforehand makes the empty column below prove that the load cleared it.
    m_preview.SetOwnerText("Someone");
    m_preview.LoadHeaderFromDataSet(rows);
    EXPECT_EQ(Column(0), "");
    EXPECT_EQ(Column(3), "");
    EXPECT_EQ(m_preview.SignStateImage(), TfrmDataRowPreViewRich::kUnsignedImage);
}

TEST_F(DataRowPreViewRichTest, TheUnsignedStateShowsNoImage)
{
    // Seven images give indexes 0 to 6. Index 3 has a picture too, so hiding it comes from the
    // state and not from a gap in the list.
    QList<QIcon> signImages;
    for (int i = 0; i < 7; ++i) {
        QPixmap image(14, 14);
        image.fill(QColor::fromHsv(i * 40, 255, 255));
        signImages.append(QIcon(image));
    }
    TZVPanelColumn* column = m_preview.Head()->GetColumn(TfrmDataRowPreViewRich::SignStateColumn);
    column->SetImages(signImages);
    const struct {
        int index;
        bool shown;
    } cases[] = {{0, true}, {3, false}, {4, true}, {6, true}};
    for (const auto& c : cases) {
        m_preview.SetSignStateImage(c.index);
        EXPECT_EQ(column->HasImage(), c.shown) << c.index;
        // The index reads back as set, even when no picture is shown for it.
        EXPECT_EQ(m_preview.SignStateImage(), c.index);
    }
}

} // namespace
} // namespace qor
