/*
 * Checks the plain rules and texts behind vaccination records: dose stepping, storing and reading
 * entries, matching ATC codes against signals, lot number lists, info links, and the journal and
 * preview texts. It needs no database, window or fixture, since the rules work on strings or on
 * data sets built in memory. Record builds such a data set from the module's own field
 * definitions, and the tests pass it to the functions under test. Most rules are checked by tables
 * that put ordinary input beside the limits.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "VaccinationEntries.h"
#include "VaccinationFacade.h"
#include "VaccinationTexts.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace entries = VaccinationEntries;
using namespace VaccinationFacade::Fields;
using entries::Contraindication;

// One vaccination record in the module's own fields, posted with the values given.
std::unique_ptr<DataSet> Record(const QList<std::pair<QString, QVariant>>& values)
{
    // The fields must be defined before a row is appended. Fields missing from the values are left
    // unset, which the text tests use to see what is omitted. The caller owns the data set,
    // positioned on its one posted row.
    auto record = std::make_unique<DataSet>();
    for (const FieldDef& def : ModuleFields(VaccinationFacade::VaccinationModule()))
        record->AddFieldDef(def);
    record->Append();
    for (const auto& [field, value] : values)
        record->FieldByName(field).SetValue(value);
    record->Post();
    return record;
}

TEST(VaccinationRulesTest, TheDoseArrowsWalkEmptyDashAndOneToNineteen)
{
    // Upwards the steps run from empty to dash, 1, 2 and on to 19, where they stop. Downwards 1
    // leads to dash and dash to empty, which stays empty. "0" steps like the dash going up but
    // gives the dash going down.
    const struct {
        const char* text;
        const char* up;
        const char* down;
    } steps[] = {{"", "-", ""},      {"-", "1", ""},     {"1", "2", "-"}, {"2", "3", "1"},
                 {"18", "19", "17"}, {"19", "19", "18"}, {"0", "1", "-"}};
    for (const auto& step : steps) {
        EXPECT_EQ(entries::StepDose(QString::fromLatin1(step.text), true), QString::fromLatin1(step.up)) << step.text;
        EXPECT_EQ(entries::StepDose(QString::fromLatin1(step.text), false), QString::fromLatin1(step.down)) << step.text;
        // Whatever the up arrow gives must also be accepted as typed text, or the arrows could
        // produce a dose that the entry check refuses.
        EXPECT_TRUE(entries::IsDoseText(QString::fromLatin1(step.up)));
    }
    // The refused texts are a number above 19, a negative one, a leading zero, a letter and a
    // digit followed by a dash.
    for (const char* refused : {"20", "-1", "01", "x", "1-"})
        EXPECT_FALSE(entries::IsDoseText(QString::fromLatin1(refused))) << refused;
}

TEST(VaccinationRulesTest, StoredEntriesReadBackAndAContraindicationNotStatedIsNull)
{
    const auto record = Record({{kCounterIndication, VaccinationFacade::kCounterIndicationYes}});
    const struct {
        Contraindication stated;
        QVariant stored;
    } cases[] = {{Contraindication::Yes, QStringLiteral("X")},
                 {Contraindication::No, QStringLiteral("O")},
                 {Contraindication::NotStated, QVariant()}};
    // The order matters: when NotStated is reached, the field still holds "O" from the case
    // before, so a null result proves that storing cleared it.
    for (const auto& entry : cases) {
        record->Edit();
        entries::StoreEntries(*record, {.contraindication = entry.stated});
        record->Post();
        EXPECT_EQ(record->FieldByName(kCounterIndication).IsNull(), entry.stored.isNull());
        // There is no text to compare when the field is null, so that case ends with the null
        // check above.
        if (!entry.stored.isNull()) {
            EXPECT_EQ(record->FieldByName(kCounterIndication).AsString(), entry.stored.toString());
        }
        EXPECT_EQ(entries::EntriesOf(*record).contraindication, entry.stated);
    }

    // The batch has leading spaces and the dose is a dash because both change form when stored:
    // the batch is trimmed to "FL-77" and the dash becomes iteration 0.
    const entries::Entries given{.quantity = QStringLiteral("0.5 ml"),
                                 .dose = QStringLiteral("-"),
                                 .administration = QStringLiteral("Intramuscular"),
                                 .location = QStringLiteral("Left thigh"),
                                 .manufacturer = QStringLiteral("Nordvakcin"),
                                 .batch = QStringLiteral("  FL-77"),
                                 .comment = QStringLiteral("Calm"),
                                 .atc = QStringLiteral("J07BB02"),
                                 .contraindication = Contraindication::No,
                                 .notTaken = true};
    record->Edit();
    entries::StoreEntries(*record, given);
    record->Post();
    EXPECT_EQ(record->FieldByName(kIteration).AsInteger(), 0);
    EXPECT_EQ(record->FieldByName(kBatchNr).AsString(), QStringLiteral("FL-77"));
    const entries::Entries read = entries::EntriesOf(*record);
    // Iteration 0 must read back as the dash and not as "0", so the entry looks as it was given.
    EXPECT_EQ(read.dose, QStringLiteral("-"));
    EXPECT_EQ(read.batch, QStringLiteral("FL-77"));
    EXPECT_EQ(read.location, given.location);
    EXPECT_TRUE(read.notTaken);
    // An empty dose is stored as null, which keeps it apart from the dash stored as 0. The 0
    // beside the empty dose fills the tuple and is not compared.
    for (const auto& [dose, isNull, stored] : {std::tuple{"", true, 0}, {"7", false, 7}}) {
        record->Edit();
        entries::StoreEntries(*record, {.dose = QString::fromLatin1(dose)});
        record->Post();
        EXPECT_EQ(record->FieldByName(kIteration).IsNull(), isNull) << dose;
        if (!isNull) {
            EXPECT_EQ(record->FieldByName(kIteration).AsInteger(), stored);
        }
    }
}

TEST(VaccinationRulesTest, SignalsInForceMatchWhenOneCodeBeginsTheOther)
{
    // A match needs one code to begin the other, in either direction, ignoring outer spaces and
    // case. "J07BB02" and "J07BC" share "J07B" but part at the fifth character, so they do not
    // match. A blank code matches nothing, although an empty text begins every other.
    const struct {
        const char* vaccine;
        const char* signal;
        bool match;
    } codes[] = {{"J07BB02", "J07", true},    {"J07", "J07BB02", true}, {" J07BB ", "j07bb", true},
                 {"J07BB02", "J07BC", false}, {"", "J07", false},       {"J07", "  ", false}};
    for (const auto& code : codes)
        EXPECT_EQ(entries::AtcCodesMatch(QString::fromLatin1(code.vaccine), QString::fromLatin1(code.signal)), code.match)
            << code.vaccine << " " << code.signal;

    DataSet signalRows;
    for (const FieldDef& def : VaccinationFacade::SignalFields())
        signalRows.AddFieldDef(def);
    // A cancelledBy of 0 leaves the signal in force; another number names the row that cancelled
    // it.
    const auto add = [&](const char* atc, int cancelledBy, const char* category) {
        signalRows.Append();
        signalRows.FieldByName(kATCCode).SetAsString(QString::fromLatin1(atc));
        signalRows.FieldByName(kCancelDataRowID).SetAsInteger(cancelledBy);
        signalRows.FieldByName(kCategory).SetAsString(QString::fromLatin1(category));
        signalRows.Post();
    };
    add("J07", 12, "A");
    add("J07BB", 0, "B");
    // Both signals fit the code, but the one in category A is cancelled and the one in force
    // belongs to category B, so asking for A finds nothing.
    EXPECT_FALSE(entries::AnySignalMatches(signalRows, QStringLiteral("J07BB02"), QStringLiteral("A")));
    // Without a category the signal "J07BB" is enough.
    EXPECT_TRUE(entries::AnySignalMatches(signalRows, QStringLiteral("J07BB02")));
    // A signal in force with the right code and category changes the answer for A, even though the
    // cancelled one is still among the rows.
    add("J07B", 0, "A");
    EXPECT_TRUE(entries::AnySignalMatches(signalRows, QStringLiteral("J07BB02"), QStringLiteral("A")));
}

TEST(VaccinationRulesTest, LotNumbersAreStoredEachFollowedBySemicolon)
{
    // The space after the first semicolon belongs to " B2" and is not part of the separator.
    EXPECT_EQ(entries::FormatLotNumbers({"A1", " B2"}), QStringLiteral("A1; B2;"));
    // Empty pieces, from the doubled semicolon and after the last one, are dropped. The pieces
    // kept are not trimmed, so " B2" comes back as it was given.
    EXPECT_EQ(entries::ParseLotNumbers(QStringLiteral("A1;; B2;")), QStringList({"A1", " B2"}));
    EXPECT_TRUE(entries::ParseLotNumbers(QString()).isEmpty());
}

TEST(VaccinationRulesTest, TheInfoLinkOpensOnlyWebAddresses)
{
    const entries::InfoLink anchor = entries::ParseInfoLink(
        QStringLiteral("<a href=\"https://vaccines.example.org/mmr\">About MMR</a>"));
    EXPECT_EQ(anchor.url, QStringLiteral("https://vaccines.example.org/mmr"));
    EXPECT_EQ(anchor.caption, QStringLiteral("About MMR"));
    // Upper case tags and single quotes are understood as well, and a link without a caption shows
    // its address.
    EXPECT_EQ(entries::ParseInfoLink(QStringLiteral("<A HREF='http://x.example/'></A>")).caption,
              QStringLiteral("http://x.example/"));
    // Text that is not an anchor is taken as the address itself.
    EXPECT_EQ(entries::ParseInfoLink(QStringLiteral("http://x.example/a")).caption, QStringLiteral("http://x.example/a"));

    const struct {
        const char* url;
        bool opened;
    } urls[] = {{"https://vaccines.example.org/mmr", true},
                {"HTTP://x.example/a?b=1", true},
                {"file:///usr/bin/xterm", false},
                {"/usr/bin/xterm", false},
                {"javascript:alert(1)", false},
                {"ftp://x.example/", false},
                {"https://", false},
                {"", false}};
    for (const auto& url : urls)
        EXPECT_EQ(entries::WebAddress(QString::fromLatin1(url.url)).has_value(), url.opened) << url.url;
}

TEST(VaccinationRulesTest, TheJournalLineAndThePreviewShowWhatTheRowHolds)
{
    // The disease holds two lines, to show that the journal joins them with a comma while the
    // preview keeps the line break.
    const auto full = Record({{kName, "DTP-IPV"},
                              {kDisease, "Diphtheria\r\nTetanus"},
                              {kQuantity, "0.5 ml"},
                              {kAdministration, "Intramuscular"},
                              {kLocation, "Left upper arm"},
                              {kIteration, 0},
                              {kNotTaken, false},
                              {kBatchNr, "DT-1"}});
    // Iteration 0 is written as a dash, and a false kNotTaken adds no text. The lot number is left
    // out of the journal line but has its own row in the preview.
    EXPECT_EQ(VaccinationTexts::JournalText(*full),
              QStringLiteral("DTP-IPV against Diphtheria, Tetanus, 0.5 ml given Intramuscular Left upper arm, Dose no -\r\n"));
    const QList<VaccinationTexts::PreviewRow> rows = VaccinationTexts::PreviewRows(*full);
    QStringList lines;
    for (const auto& row : rows)
        lines << row.caption + u'=' + row.text;
    EXPECT_EQ(lines, QStringList({"Vaccine:=DTP-IPV", "against:=Diphtheria\r\nTetanus", "Dose no:=-",
                                  "Administration:=0.5 ml given Intramuscular Left upper arm", "Lot number:=DT-1"}));

    // With no quantity, the journal names the route without "given", while the preview keeps that
    // word. Disease, dose and lot number are unset.
    const auto routeOnly = Record(
        {{kName, "MMR"}, {kAdministration, "Subcutaneous"}, {kNotTaken, true}, {kCounterIndication, "X"}, {kComment, "Fever"}});
    EXPECT_EQ(VaccinationTexts::JournalText(*routeOnly),
              QStringLiteral("MMR Subcutaneous\r\nDose not taken\r\nContraindication\r\nFever"));
    const QList<VaccinationTexts::PreviewRow> marked = VaccinationTexts::PreviewRows(*routeOnly);
    // The unset values give no rows, which leaves vaccine, administration and comment. The two
    // marks share the administration row, each on its own line.
    ASSERT_EQ(marked.size(), 3);
    EXPECT_EQ(marked[1].text, QStringLiteral("given Subcutaneous\r\nDose not taken\r\nContraindication"));
    EXPECT_EQ(marked[2].caption, QStringLiteral("Comment:"));

    const auto notTakenOnly = Record({{kName, "MMR"}, {kNotTaken, true}});
    // The administration row is there even without a quantity, route or location, because it has
    // to carry the mark.
    EXPECT_EQ(VaccinationTexts::PreviewRows(*notTakenOnly)[1].text, QStringLiteral("Dose not taken"));
    // An iteration that was never set gives an empty dose text, not the dash that stands for 0.
    EXPECT_EQ(VaccinationTexts::DoseText(*notTakenOnly), QString());
}

} // namespace
} // namespace qor
