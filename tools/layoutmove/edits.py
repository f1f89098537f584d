"""The hand-written edits of the move: what the path rules cannot derive. Each names a file by
its path before the move and a text of it before the move; the new text is final (paths of the new
layout, not rewritten again). `move.sh --check` fails when an edit matches other than `count`
times, so an edit whose text changed on main since is noticed before anything moves."""

import re
import textwrap

import readmes


def bullet(text):
    """A README bullet's text laid out as the maps have it: 100 columns, continued indented."""
    return textwrap.fill(text, width=100, subsequent_indent='  ', break_on_hyphens=False)


class Edit:
    def __init__(self, name, path, old, new, count=1, regex=False):
        self.name = name
        self.path = path
        self.old = old
        self.new = new
        self.count = count
        self.pattern = re.compile(old if regex else re.escape(old))
        self.regex = regex

    def matches(self, text):
        return list(self.pattern.finditer(text))

    def replacement(self, match):
        return match.expand(self.new) if self.regex else self.new


class Transform:
    """A rewrite of a whole file's text after its paths are rewritten."""

    def __init__(self, name, path, function):
        self.name = name
        self.path = path
        self.function = function

    def apply(self, text, mapping):
        return self.function(text, mapping)


GROUP_FOLDERS = ' '.join(f'${{CMAKE_CURRENT_SOURCE_DIR}}/{g}' for g in readmes.GROUP_ORDER)

EDITS = [
    # The levels: a module's unit is its folder under client/modules/<group>/, an area's its folder
    # under server/facades/<group>/ (the family bases name them so).
    Edit('levels: units of modules and areas', 'cmake/QorLevels.cmake',
         '''# A unit is what may use itself freely: a module's subsystem folder, a server area, a program.
function(qor_level_of_folder folder out)
  string(REGEX MATCH "^[^/]+" top "${folder}")
  string(REGEX MATCH "^[^/]+/[^/]+" second "${folder}")
  string(REGEX MATCH "^[^/]+/[^/]+/[^/]+" third "${folder}")
  set(unit ${top})
  if(top STREQUAL "platform" OR folder STREQUAL "cmake/pch")
    set(level platform)
  elseif(top STREQUAL "shares")
    set(level shares)
  elseif(second STREQUAL "server/facades" AND third)
    set(level server-area)
    set(unit ${third})
''',
         '''# A unit is what may use itself freely: a module's folder (client/modules/<group>/<module>), a
# server area (server/facades/<group>/<area>), a program.
function(qor_level_of_folder folder out)
  string(REGEX MATCH "^[^/]+" top "${folder}")
  string(REGEX MATCH "^[^/]+/[^/]+" second "${folder}")
  string(REGEX MATCH "^[^/]+/[^/]+/[^/]+/[^/]+" fourth "${folder}")
  set(unit ${top})
  if(top STREQUAL "platform" OR folder STREQUAL "cmake/pch")
    set(level platform)
  elseif(top STREQUAL "shares")
    set(level shares)
  elseif(second STREQUAL "server/facades" AND fourth)
    set(level server-area)
    set(unit ${fourth})
'''),
    Edit('levels: the modules folder', 'cmake/QorLevels.cmake',
         '''  elseif(top STREQUAL "client")
    set(level module)
    set(unit ${second})
''',
         '''  elseif(second STREQUAL "client/modules" AND fourth)
    set(level module)
    set(unit ${fourth})
'''),
    Edit('family base of the prescription areas', 'server/facades/prescriptionbase/CMakeLists.txt',
         'qor_declare_family_base(FAMILY prescription prescriptiondk prescriptionint LIBRARIES qor_server_prescriptionbase)',
         'qor_declare_family_base(FAMILY server/facades/orders/prescription server/facades/orders/prescriptiondk\n'
         '  server/facades/orders/prescriptionint LIBRARIES qor_server_prescriptionbase)'),
    # Test programs keep their names: one per module folder and per range of area names.
    Edit('test groups: comment', 'cmake/Qor.cmake',
         '''# the facades' tests share a program per range of area names, the client's one per folder of
# client/, the other server,''',
         '''# the facades' tests share a program per range of area names, the client's one per subsystem
# and per module folder, the other server,'''),
    Edit('test groups: areas', 'cmake/Qor.cmake',
         '''  if(folder MATCHES "^server/facades/([a-z0-9]+)/")''',
         '''  if(folder MATCHES "^server/facades/[a-z0-9]+/([a-z0-9]+)/")'''),
    Edit('test groups: modules', 'cmake/Qor.cmake',
         '''  elseif(folder MATCHES "^client/([a-z0-9]+)/" AND (main STREQUAL "plain" OR main STREQUAL "core" OR main STREQUAL "widgets"))
    set(group client_${CMAKE_MATCH_1}_tests)''',
         '''  elseif(folder MATCHES "^client/(modules/[a-z0-9]+/)?([a-z0-9]+)/" AND (main STREQUAL "plain" OR main STREQUAL "core" OR main STREQUAL "widgets"))
    set(group client_${CMAKE_MATCH_2}_tests)'''),
    Edit('area folder in the area function', 'cmake/Qor.cmake',
         '# The library of one area of the server (server/facades/<area>)',
         '# The library of one area of the server (server/facades/<group>/<area>)'),
    # The descriptions are kept by group and included by their names.
    Edit('facade groups on the include path', 'shares/facades/CMakeLists.txt',
         '''  PUBLIC_DEPS qor_platform_com qor_platform_data)
''',
         '''  PUBLIC_DEPS qor_platform_com qor_platform_data)
# The descriptions are kept in a folder per group of the modules and areas they serve, and are
# included by their names.
target_include_directories(qor_facade_operations PUBLIC
  %s)
''' % GROUP_FOLDERS.replace(' ${CMAKE_CURRENT_SOURCE_DIR}/care', '\n  ${CMAKE_CURRENT_SOURCE_DIR}/care', 1)
         .replace(' ${CMAKE_CURRENT_SOURCE_DIR}/communication', '\n  ${CMAKE_CURRENT_SOURCE_DIR}/communication', 1)),
    # The protocol files lie in the group folders.
    Edit('protocol files in the group folders: includes', 'server/core/app/tests/FacadeOperationsListTest.cpp',
         '''#include <QDir>
#include <QFile>
''',
         '''#include <QDir>
#include <QDirIterator>
#include <QFile>
'''),
    Edit('protocol files in the group folders', 'server/core/app/tests/FacadeOperationsListTest.cpp',
         '''// The operations of every <Header>.protocol.md, each beside the descriptor header it documents.
QSet<OperationKey> DocumentedOperations()
{
    const QDir folder(QStringLiteral(QOR_PROTOCOL_FOLDER));
    const QStringList files = folder.entryList({QStringLiteral("*.protocol.md")}, QDir::Files);
    EXPECT_FALSE(files.isEmpty()) << QOR_PROTOCOL_FOLDER;
    QSet<OperationKey> documented;
    for (const QString& file : files) {
        const QString header = file.chopped(int(qstrlen(".protocol.md"))) + QStringLiteral(".h");
        EXPECT_TRUE(folder.exists(header)) << file.toStdString() << " documents no header";
        AddDocumentedOperations(folder.filePath(file), documented);
    }
    return documented;
}
''',
         '''// The operations of every <Header>.protocol.md of the folder's groups, each beside the descriptor
// header it documents.
QSet<OperationKey> DocumentedOperations()
{
    QDirIterator files(QStringLiteral(QOR_PROTOCOL_FOLDER), {QStringLiteral("*.protocol.md")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QSet<OperationKey> documented;
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const QFileInfo file(path);
        const QString header = file.fileName().chopped(int(qstrlen(".protocol.md"))) + QStringLiteral(".h");
        EXPECT_TRUE(file.dir().exists(header)) << path.toStdString() << " documents no header";
        AddDocumentedOperations(path, documented);
        ++count;
    }
    EXPECT_GT(count, 0) << QOR_PROTOCOL_FOLDER;
    return documented;
}
'''),
    # The level check's planted project follows the layout.
    Edit('planted modules of the level check', 'tools/levelcheck/test_level_check.py',
         r'(?<![\w/])client/(alpha|beta|familydk|family)(?!\w)', r'client/modules/demo/\1', count=18, regex=True),
    Edit('unit of the level check', 'tools/README.md',
         '''its own unit (a
  module's subsystem folder, a server area, a shell)''',
         '''its own unit (a
  module's folder `client/modules/<group>/<module>`, a server area
  `server/facades/<group>/<area>`, a shell)'''),
    # The maps.
    Edit('layout: server', 'README.md',
         "`core` (dispatcher, sessions, rights), `facades/<area>`, `http`, `demo` |",
         "`core` (dispatcher, sessions, rights), `facades/<group>/<area>` (the areas by group, as the "
         "client's modules), `http`, `demo` |"),
    Edit('layout: shares', 'README.md',
         "| `shares/` | units compiled into more than one program (blob streams, facade proxies, the module exchange "
         "and message documents) |",
         "| `shares/` | units compiled into more than one program (blob streams, the facade descriptions by group in "
         "`facades/<group>`, facade proxies, the module exchange and message documents) |"),
    Edit('layout: client', 'README.md',
         "| `client/` | the client, one folder per subsystem (`foundation`, `framework`, `shell`, `reporting`, "
         "`communication`, `patient`, `demonote`, `planner`, `referrals`, `examination`, `ward` and the other modules); "
         "a new module follows the recipe in `client/framework/README.md` |",
         "| `client/` | the client: its subsystems `foundation`, `framework`, `shell` and `reporting`, and the clinical "
         "modules in `modules/<group>/<module>` (%s); a new module follows the recipe in "
         "`client/framework/README.md` |" % readmes.client_group_list()),
    Edit('tests: client programs', 'README.md',
         "and the client's one per folder of `client/`\n(`client_lab_tests_widgets`)",
         "and the client's one per subsystem and module folder\n(`client_lab_tests_widgets`)"),
    Edit('server map: areas by group', 'server/README.md',
         "- `facades/<area>`: the operations of one co-class family, with the migrations of its area;\n",
         bullet("- `facades/<group>/<area>`: the operations of one co-class family, with the migrations of its "
                "area, the areas kept by the group they serve (%s; each group's README lists its areas);"
                % readmes.server_group_list()) + "\n"),
    Edit('server map: shared admin operations', 'server/README.md',
         "`adminunit/AdminOperations.h` is what the three share.",
         "`facades/administration/adminunit/AdminOperations.h` is what the three share."),
    Edit('server core: unit store', 'server/core/README.md',
         "(`adminunit/AdminUnitStore.h`)",
         "(`facades/administration/adminunit/AdminUnitStore.h`)"),
    Edit('server core: where shared texts are named', 'server/core/README.md',
         "ErrorTexts.cpp`, named in that\nfolder's CMake file the same way)",
         "ErrorTexts.cpp`, named in\n`shares/facades/CMakeLists.txt` the same way)"),
    Edit('shares map: facade groups', 'shares/README.md',
         "- `facades`: every facade operation described once",
         bullet("- `facades`: kept in a folder per group they serve (`facades/<group>`: %s; every group on the "
                "include path, a description included by its name), every facade operation described once"
                % readmes.shares_group_list())),
    Edit('recipe: the module folder', 'client/framework/README.md',
         "A clinical module is one folder of the client with its own CMake file;",
         "A clinical module is one folder of its group in `client/modules/<group>/` with its own CMake file;"),
    Edit('recipe: descriptor folder', 'client/framework/README.md',
         "its descriptor header's files in `shares/facades`,",
         "its descriptor header's files in `shares/facades/<group>`,"),
    Edit('recipe: data set content', 'client/framework/README.md',
         "(`patient/data/DataSetContent.h`)",
         "(`modules/patient/patient/data/DataSetContent.h`)"),
]

TRANSFORMS = [
    Transform('client map: modules by group', 'client/README.md', readmes.client_readme),
]
