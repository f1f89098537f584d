/*
 * Seeds links for a demo user, offers external modules at the demo unit and fills the list of
 * programs that may be started. The user and the unit are looked up first, since the rows refer to
 * their ids. Links and offers go through DemoWriter, which inserts a row only when its lookup
 * finds none and keeps the count, so the function can run again. The program list is a server
 * setting and is counted separately.
 */
#include "WebBrowserDemoData.h"

#include "DemoWriter.h"
#include "ServerSettings.h"
#include "WebLinks.h"

namespace qor {

namespace {

struct DemoLink {
    const char* name;
    const char* url;
    const char* description;
};

// These texts are read as Latin-1 further down, so they have to stay plain ASCII; the unit name
// with its å goes through fromUtf8 instead.
const DemoLink kLinks[] = {
    {"Vaccination guide", "https://www.example.org/vaccination-guide", "The regional vaccination programme"},
    {"Drug information", "https://www.example.org/drugs", ""},
};

struct DemoOffer {
    const char* module;
    bool casebook;
    bool mywork;
    bool sendTo;
    bool minimodule;
};

// The flags follow the order casebook, mywork, sendTo, minimodule: "Visit note" is offered in the
// first two places only.
const DemoOffer kOffers[] = {
    {"Patient summary file", true, false, true, false},
    {"Visit note", true, true, false, false},
    {"Patients by birth year list", false, true, false, false},
};

// Desktop programs of a Debian workstation the program container may start; "Open file..." runs
// them, and a text file opens in its editor.
const char kDemoPrograms[] = "/usr/bin/gedit\n/usr/bin/mousepad\n/usr/bin/xclock\n/usr/bin/xmessage";

} // namespace

int AddWebBrowserDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant anna = rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                                    {{QStringLiteral("name"), QStringLiteral("anna")}});
    const QVariant unit = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                    {{QStringLiteral("name"), QString::fromUtf8("Vårdcentralen Norrby")}});
    // When either is missing nothing at all is written, not even the program list, which needs
    // neither of them.
    if (anna.isNull() || unit.isNull())
        return 0;
    // A link counts as present by user and name alone, so one stored under the same name with
    // another url is not added a second time.
    for (const DemoLink& link : kLinks)
        rows.Ensure(QStringLiteral("SELECT web_address_id FROM web_links WHERE user_id = :user AND name = :name"),
                    QStringLiteral("INSERT INTO web_links (user_id, name, url, description) "
                                   "VALUES (:user, :name, :url, :description)"),
                    {{QStringLiteral("user"), anna},
                     {QStringLiteral("name"), QString::fromLatin1(link.name)},
                     {QStringLiteral("url"), QString::fromLatin1(link.url)},
                     {QStringLiteral("description"), QString::fromLatin1(link.description)}});
    for (const DemoOffer& offer : kOffers) {
        const QVariant module = rows.Find(QStringLiteral("SELECT ext_module_id FROM ext_modules WHERE name = :name"),
                                          {{QStringLiteral("name"), QString::fromLatin1(offer.module)}});
        // The modules themselves are not created here; one that is absent from ext_modules is
        // passed over and the rest are still offered.
        if (module.isNull())
            continue;
        rows.Ensure(QStringLiteral("SELECT ext_module_id FROM ext_module_units WHERE ext_module_id = :module "
                                   "AND unit_id = :unit"),
                    QStringLiteral("INSERT INTO ext_module_units (ext_module_id, unit_id, casebook, mywork, send_to, "
                                   "minimodule) VALUES (:module, :unit, :casebook, :mywork, :sendTo, :mini)"),
                    {{QStringLiteral("module"), module},
                     {QStringLiteral("unit"), unit},
                     {QStringLiteral("casebook"), offer.casebook},
                     {QStringLiteral("mywork"), offer.mywork},
                     {QStringLiteral("sendTo"), offer.sendTo},
                     {QStringLiteral("mini"), offer.minimodule}});
    }
    int added = rows.Added();
    // A list that is already stored is kept. The default is written without ParsedPrograms, so the
    // constant itself has to be in the stored form: absolute paths, sorted, one to a line. The
    // setting counts as one, so a first run answers at most 2 + 3 + 1 = 6.
    if (ServerSetting(database, QString(kAllowedProgramsSetting)).isEmpty()) {
        SetServerSetting(database, QString(kAllowedProgramsSetting), QString::fromLatin1(kDemoPrograms));
        ++added;
    }
    return added;
}

} // namespace qor
