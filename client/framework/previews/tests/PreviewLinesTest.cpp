#include "ColorMath.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "FacadeErrors.h"
#include "FrameDataServerFixture.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreviewLines.h"
#include "SqlQuery.h"
#include "TestDataModule.h"
#include "TestPatients.h"
#include "ZVFramesetColor.h"

#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

// What a preview row shows: its caption, its value text and, for a linked caption, the id and
// the command its jump carries.
struct ShownRow {
    QString caption;
    QString value;
    std::optional<TPreviewLink> link;
};

QString CellText(QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Follows a linked caption the way a click does.
std::optional<TPreviewLink> CaptionLink(TfrmPreViewRich& preview, int row)
{
    QTextCursor cursor = preview.LayoutTable()->cellAt(row, TfrmPreViewRich::CaptionColumn).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter);
    if (!cursor.charFormat().isAnchor())
        return std::nullopt;
    QSignalSpy jumps(&preview, &TfrmPreViewRich::OnJump);
    emit preview.RichView()->anchorClicked(QUrl(cursor.charFormat().anchorHref()));
    if (jumps.count() != 1)
        return std::nullopt;
    return TPreviewLink{jumps[0][1].toInt(), jumps[0][2].toString()};
}

QList<ShownRow> RowsOf(TfrmPreViewRich& preview)
{
    QList<ShownRow> rows;
    QTextTable& table = *preview.LayoutTable();
    for (int row = 0; row < table.rows(); ++row)
        rows.append({CellText(table, row, TfrmPreViewRich::CaptionColumn), CellText(table, row, TfrmPreViewRich::ValueColumn),
                     CaptionLink(preview, row)});
    return rows;
}

// The embedded panels in the order they were added.
QList<TfrmPreViewRich*> PanelsOf(TfrmPreViewRich& preview)
{
    QList<TfrmPreViewRich*> panels = preview.findChildren<TfrmPreViewRich*>();
    panels.removeAll(&preview);
    return panels;
}

QString HeadText(TfrmPreViewRich& panel, int column)
{
    return panel.Head()->GetColumn(column)->Text();
}

// A module double whose previews name their row in the header; row 15 is refused by the server
// and row 99 fails otherwise.
class PreviewingModule : public test::TTestDataModule {
public:
    static constexpr int kRefusedRow = 15;
    static constexpr int kFailingRow = 99;

    PreviewingModule(TModuleID id, const QString& caption) : TTestDataModule(nullptr, id, kContextCasebook)
    {
        SetCaption(caption);
        PreviewRowsAs([](QWidget* owner, int dataRowID) -> QWidget* {
            if (dataRowID == kRefusedRow)
                RaiseFacadeError(15);
            if (dataRowID == kFailingRow)
                RaiseFacadeError(16);
            auto* frame = new TfrmPreViewRich(owner);
            frame->Head()->SetCols(1);
            frame->Head()->GetColumn(0)->SetText(QStringLiteral("row %1").arg(dataRowID));
            return frame;
        });
    }
};

// Mads's session at Østerby, which may read "Almen praksis" but not "School health", with
// patients of his own.
class PreviewLinesTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("mads"));
        m_preview.BeginLoad();
    }

    int AddPatient(const test::TestPatient& patient, const QString& mobile = QString())
    {
        const int id = test::AddTestPatient(m_db, patient);
        SqlQuery(m_db, QStringLiteral("UPDATE patients SET mobile_phone = :mobile WHERE patient_id = :id"))
            .Bind(QStringLiteral("mobile"), mobile)
            .Bind(QStringLiteral("id"), id)
            .Exec();
        return id;
    }

    QString PatientText(int patientID) const
    {
        const TZVPerson person = m_frameData.GetPatientPerson(patientID);
        return person.GetDisplayCodeNumber() + QStringLiteral(", ") + person.Name();
    }

    static QString CasebookCommand(int patientID) { return QStringLiteral("Journal:-1:%1#NoMacro#").arg(patientID); }

    static std::unique_ptr<DataSet> IdList(const QString& field, const QList<QVariant>& ids)
    {
        auto rows = std::make_unique<DataSet>();
        rows->AddFieldDef({field, FieldType::Integer});
        for (const QVariant& id : ids) {
            rows->Append();
            if (!id.isNull())
                rows->FieldByName(field).SetAsInteger(id.toInt());
            rows->Post();
        }
        return rows;
    }

    struct Link {
        QVariant moduleID;
        int journalTypeID;
        int dataRowID;
    };

    static std::unique_ptr<DataSet> Links(const QList<Link>& links)
    {
        auto rows = std::make_unique<DataSet>();
        for (const char* name : {"ModuleID", "JournalTypeID", "DataRowID"})
            rows->AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
        for (const Link& link : links) {
            rows->Append();
            if (!link.moduleID.isNull())
                rows->FieldByName("ModuleID").SetAsInteger(link.moduleID.toInt());
            rows->FieldByName("JournalTypeID").SetAsInteger(link.journalTypeID);
            rows->FieldByName("DataRowID").SetAsInteger(link.dataRowID);
            rows->Post();
        }
        return rows;
    }

    void AddAttachments(const QList<Link>& links, bool asLinks)
    {
        const auto linkRows = Links(links);
        const auto row = IdList(QStringLiteral("PatientID"), {m_patientID});
        AddAttachmentsToPreview(&m_preview, m_picture, *linkRows, *row, asLinks, {&m_lab, &m_warning});
    }

    static QImage Picture()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        return picture;
    }

    Database m_db{QStringLiteral("sqlite:") + ServerName().section(u':', 1)};
    const int m_general = Ids().almenPraksisJournalTypeId;
    const int m_school = Ids().schoolHealthJournalTypeId;
    const int m_patientID = Ids().obergPatientId;
    const QImage m_picture = Picture();
    TfrmPreViewRich m_preview;
    PreviewingModule m_lab{TModuleID::miLab, QStringLiteral("Lab")};
    PreviewingModule m_warning{TModuleID::miWarning, QStringLiteral("Warning")};
};

TEST_F(PreviewLinesTest, APatientLineLinksToTheCasebookOnlyWhenAsked)
{
    const int alive = AddPatient({.name = QStringLiteral("Holm, Ida"), .codeNumber = QStringLiteral("111")});
    const int deceased = AddPatient({.name = QStringLiteral("Holm, Ove"), .codeNumber = QStringLiteral("222"), .deceased = true});
    AddPatientToPreview(m_preview, alive, true);
    AddPatientToPreview(m_preview, deceased, false);
    AddPatientLineToPreview(m_preview, 0, true, QStringLiteral("nobody"));
    m_preview.EndLoad();

    const QList<ShownRow> rows = RowsOf(m_preview);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].caption, QStringLiteral("Patient:"));
    EXPECT_EQ(rows[0].value, PatientText(alive));
    ASSERT_TRUE(rows[0].link);
    EXPECT_EQ(rows[0].link->id, alive);
    EXPECT_EQ(rows[0].link->text, CasebookCommand(alive));
    EXPECT_EQ(rows[1].value, PatientText(deceased) + QStringLiteral("    [Deceased]"));
    EXPECT_FALSE(rows[1].link);
    EXPECT_EQ(rows[2].value, QStringLiteral("nobody"));
    EXPECT_FALSE(rows[2].link) << "no link without a patient";
}

TEST_F(PreviewLinesTest, APatientListAddsTheFirstOfDeceasedPhoneAndMobile)
{
    const struct {
        test::TestPatient patient;
        QString mobile;
        QString addition;
    } cases[] = {
        {{.name = QStringLiteral("Lund, Per"), .homePhone = QStringLiteral("0701"), .deceased = true},
         QStringLiteral("0709"),
         QStringLiteral("    [Deceased]")},
        {{.name = QStringLiteral("Lund, Eva"), .homePhone = QStringLiteral("0702")},
         QStringLiteral("0708"),
         QStringLiteral("    Phone: 0702")},
        {{.name = QStringLiteral("Lund, Bo")}, QStringLiteral("0707"), QStringLiteral("    Mobile: 0707")},
        {{.name = QStringLiteral("Lund, Al")}, QString(), QString()},
    };
    QList<QVariant> ids;
    for (const auto& c : cases)
        ids << AddPatient(c.patient, c.mobile);
    const auto patients = IdList(QStringLiteral("PatientID"), ids);
    patients->Last();
    AddPatientListToPreview(m_preview, *patients, true);
    AddPatientListToPreview(m_preview, *patients, false);
    m_preview.EndLoad();

    const QList<ShownRow> rows = RowsOf(m_preview);
    ASSERT_EQ(rows.size(), 8);
    for (int i = 0; i < 4; ++i) {
        const int id = ids[i].toInt();
        EXPECT_EQ(rows[i].caption, QStringLiteral("Patient:"));
        EXPECT_EQ(rows[i].value, PatientText(id) + cases[i].addition) << i;
        ASSERT_TRUE(rows[i].link) << i;
        EXPECT_EQ(rows[i].link->id, id);
        EXPECT_EQ(rows[i].link->text, CasebookCommand(id));
        EXPECT_EQ(rows[i + 4].value, rows[i].value);
        EXPECT_FALSE(rows[i + 4].link) << i;
    }
}

TEST_F(PreviewLinesTest, TheNoAccessCaptionTakesTheMarkingColourUnlessTheHeaderIsCloseToIt)
{
    const QColor marking = m_frameData.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    const QColor far = ColorsClose(marking, Qt::white, 100) ? QColor(Qt::black) : QColor(Qt::white);
    EXPECT_EQ(NoAccessCaptionColor(far), marking);
    EXPECT_EQ(NoAccessCaptionColor(marking), QColor(0, 0, 255));

    QWidget owner;
    TfrmPreViewRich* panel = AddNoAccessPreview(&owner, QStringLiteral("Warning"));
    EXPECT_EQ(panel->parent(), &owner);
    EXPECT_TRUE(panel->objectName().startsWith(QStringLiteral("Ric")));
    ASSERT_EQ(panel->Head()->ColCount(), 2);
    EXPECT_EQ(HeadText(*panel, 0), QStringLiteral("Warning"));
    EXPECT_EQ(HeadText(*panel, 1), QStringLiteral("Sorry, but you are not allowed to read this data!"));
    EXPECT_EQ(panel->Head()->palette().color(QPalette::WindowText),
              NoAccessCaptionColor(panel->Head()->palette().color(QPalette::Window)));
    const QList<ShownRow> rows = RowsOf(*panel);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].caption, QString());
    EXPECT_EQ(rows[0].value, QStringLiteral("No read access"));
    EXPECT_FALSE(rows[0].link);
}

TEST_F(PreviewLinesTest, LinkedRowsAreThoseNamingAModule)
{
    const auto none = IdList(QStringLiteral("ModuleID"), {QVariant(), QVariant()});
    EXPECT_FALSE(HasLinkedRows(*none));
    const auto some = IdList(QStringLiteral("ModuleID"), {QVariant(), 40, QVariant()});
    EXPECT_TRUE(HasLinkedRows(*some));
    EXPECT_EQ(some->RecNo(), 2);
}

TEST_F(PreviewLinesTest, WithoutLinkedRowsOrARichPreviewNothingIsAdded)
{
    AddAttachments({{QVariant(), m_general, 1}, {QVariant(), m_general, 2}}, true);
    m_preview.EndLoad();
    const QList<ShownRow> rows = RowsOf(m_preview);
    ASSERT_EQ(rows.size(), 1) << "the empty table's first row";
    EXPECT_EQ(rows[0].caption + rows[0].value, QString());
    EXPECT_TRUE(PanelsOf(m_preview).isEmpty());

    QWidget plain;
    const auto links = Links({{ModuleIDToInt(TModuleID::miLab), m_general, 1}});
    const auto row = IdList(QStringLiteral("PatientID"), {m_patientID});
    AddAttachmentsToPreview(&plain, m_picture, *links, *row, true, {&m_lab});
    EXPECT_TRUE(plain.children().isEmpty());
    EXPECT_TRUE(m_lab.previewed.isEmpty());
}

TEST_F(PreviewLinesTest, EachLinkedRowIsPreviewedByItsModuleOrShownAsUnreadable)
{
    const int lab = ModuleIDToInt(TModuleID::miLab);
    const int warning = ModuleIDToInt(TModuleID::miWarning);
    AddAttachments({{lab, m_general, 7},
                    {QVariant(), m_general, 8},
                    {ModuleIDToInt(TModuleID::miToDo), m_general, 9},
                    {warning, m_school, 10},
                    {warning, m_general, PreviewingModule::kRefusedRow},
                    {warning, m_general, 11}},
                   true);
    m_preview.EndLoad();

    EXPECT_EQ(m_lab.previewed, QList<int>{7});
    EXPECT_EQ(m_warning.previewed, (QList<int>{PreviewingModule::kRefusedRow, 11})) << "no read access asks nothing";
    const QList<ShownRow> rows = RowsOf(m_preview);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].caption, QStringLiteral("Attachment:"));
    EXPECT_FALSE(rows[0].link);
    const QStringList captions = {rows[1].caption, rows[2].caption, rows[3].caption, rows[4].caption};
    EXPECT_EQ(captions, (QStringList{"Lab", "Warning", "Warning", "Warning"}));
    ASSERT_TRUE(rows[1].link);
    EXPECT_EQ(rows[1].link->id, 7);
    EXPECT_EQ(rows[1].link->text, QStringLiteral("Journal:%1:%2#NoMacro#miLab;mcView;vsView:7:").arg(m_general).arg(m_patientID));
    EXPECT_FALSE(rows[2].link);
    EXPECT_FALSE(rows[3].link);
    ASSERT_TRUE(rows[4].link);
    EXPECT_EQ(rows[4].link->text,
              QStringLiteral("Journal:%1:%2#NoMacro#miWarning;mcView;vsView:11:").arg(m_general).arg(m_patientID));

    const QList<TfrmPreViewRich*> panels = PanelsOf(m_preview);
    QStringList heads;
    for (TfrmPreViewRich* panel : panels) {
        heads << HeadText(*panel, 0) + u'|' + (panel->Head()->ColCount() > 1 ? HeadText(*panel, 1) : QString());
        EXPECT_TRUE(panel->objectName().startsWith(QStringLiteral("Ric"))) << panel->objectName().toStdString();
    }
    const QString refused = QStringLiteral("Warning|Sorry, but you are not allowed to read this data!");
    EXPECT_EQ(heads, (QStringList{"row 7|", refused, refused, "row 11|"}));
}

TEST_F(PreviewLinesTest, AnyOtherFailurePassesOutAndKeepsTheRowsBefore)
{
    const int lab = ModuleIDToInt(TModuleID::miLab);
    EXPECT_THROW(AddAttachments({{lab, m_general, 7}, {lab, m_general, PreviewingModule::kFailingRow}, {lab, m_general, 8}},
                                false),
                 EOleException);
    m_preview.EndLoad();
    EXPECT_EQ(m_lab.previewed, (QList<int>{7, PreviewingModule::kFailingRow}));
    const QList<ShownRow> rows = RowsOf(m_preview);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].caption, QStringLiteral("Lab"));
    EXPECT_FALSE(rows[1].link) << "asLinks off";
    EXPECT_EQ(PanelsOf(m_preview).size(), 1);
}

} // namespace
} // namespace qor
