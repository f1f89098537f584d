#!/usr/bin/env python3
"""Tests of the level check on a small planted project configured with the tree's level rules."""

import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import level_check  # noqa: E402

LEVELS_CMAKE = os.path.join(HERE, '..', '..', 'cmake', 'QorLevels.cmake')

# One library per folder: (folder, target, header, headers it includes, libraries it links).
LIBRARIES = [
    ('platform/core', 'qor_platform_core', 'Clock.h', [], []),
    ('client/framework/controls', 'qor_framework_controls', 'TimeEdit.h', ['Clock.h'], ['qor_platform_core']),
    ('client/modules/demo/alpha', 'qor_alpha', 'Alpha.h', ['TimeEdit.h'], ['qor_framework_controls']),
    ('client/modules/demo/beta', 'qor_beta', 'Beta.h', ['TimeEdit.h'], ['qor_framework_controls']),
    ('client/modules/demo/family', 'qor_family_base', 'FamilyBase.h', [], ['qor_framework_controls']),
    ('client/modules/demo/familydk', 'qor_familydk', 'FamilyDk.h', ['FamilyBase.h'], ['qor_family_base']),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as out:
        out.write(text)


def plant_project(root):
    lines = ['cmake_minimum_required(VERSION 3.25)', 'project(Planted LANGUAGES CXX)',
             f'include({os.path.abspath(LEVELS_CMAKE)})']
    for folder, target, header, includes, links in LIBRARIES:
        stem = os.path.splitext(header)[0]
        write(os.path.join(root, folder, header), '#pragma once\n' +
              ''.join(f'#include "{name}"\n' for name in includes))
        write(os.path.join(root, folder, stem + '.cpp'), f'#include "{header}"\n#include <vector>\n')
        write(os.path.join(root, folder, 'CMakeLists.txt'),
              f'add_library({target} STATIC {stem}.cpp)\n'
              f'target_include_directories({target} PUBLIC ${{CMAKE_CURRENT_SOURCE_DIR}})\n'
              f'target_link_libraries({target} PUBLIC {" ".join(links)})\n')
        lines.append(f'add_subdirectory({folder})')
    lines += ['if(PLANT_LINK)', '  target_link_libraries(qor_alpha PRIVATE qor_beta)', 'endif()',
              'qor_declare_family_base(FAMILY client/modules/demo/familydk LIBRARIES qor_family_base)',
              'qor_write_levels()']
    write(os.path.join(root, 'CMakeLists.txt'), '\n'.join(lines) + '\n')


def configure(source, build, *options):
    query = os.path.join(build, '.cmake', 'api', 'v1', 'query', level_check.QUERY_CLIENT)
    os.makedirs(query)
    open(os.path.join(query, 'codemodel-v2'), 'w').close()
    subprocess.run(['cmake', '-S', source, '-B', build, '-G', 'Ninja', *options],
                   check=True, stdout=subprocess.DEVNULL)


class LevelCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.mkdtemp()
        cls.source = os.path.join(cls.temp, 'src')
        cls.build = os.path.join(cls.temp, 'build')
        plant_project(cls.source)
        configure(cls.source, cls.build)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.temp)

    def setUp(self):
        self.planted = []
        self.exceptions = os.path.join(self.temp, 'exceptions.txt')
        self.addCleanup(self.remove_planted)

    def remove_planted(self):
        for path in self.planted:
            os.remove(path)
        if os.path.exists(self.exceptions):
            os.remove(self.exceptions)

    def plant(self, name, text):
        path = os.path.join(self.source, name)
        write(path, text)
        self.planted.append(path)

    def check(self, build=None, exceptions=()):
        write(self.exceptions, ''.join(line + '\n' for line in exceptions))
        out = io.StringIO()
        code = level_check.run(build or self.build, self.exceptions, out)
        return code, out.getvalue()

    def test_the_planted_tree_keeps_its_levels(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn('6 libraries keep their levels', out)

    def test_includes_against_the_levels_fail(self):
        # (what the case shows, planted file, its text, the violation reported or None)
        cases = [
            ('the framework including a module',
             'client/framework/controls/TimeEditAlpha.cpp', '#include "Alpha.h"\n',
             'include qor_framework_controls -> qor_alpha: upward: framework client/framework uses module'),
            ('the platform including the framework through a folder path',
             'platform/core/Late.cpp', '#include "controls/TimeEdit.h"\n',
             'include qor_platform_core -> qor_framework_controls: upward: platform'),
            ('a module including another module from a header of its folder',
             'client/modules/demo/alpha/AlphaBeta.h', '#pragma once\n  #  include "Beta.h"\n',
             'include qor_alpha -> qor_beta: sideways: module client/modules/demo/alpha uses module client/modules/demo/beta'),
            ('a module including a family base it is no member of',
             'client/modules/demo/beta/BetaFamily.cpp', '#include <FamilyBase.h>\n',
             'include qor_beta -> qor_family_base: sideways: module client/modules/demo/beta uses module client/modules/demo/family'),
            ('a member including its family base, a module the framework, a commented include',
             'client/modules/demo/familydk/More.cpp', '#include "FamilyBase.h"\n#include "TimeEdit.h"\n'
                                         '/* #include "Alpha.h" */\n#include "NotInTheTree.h"\n',
             None),
        ]
        for what, name, text, violation in cases:
            with self.subTest(what):
                self.plant(name, text)
                code, out = self.check()
                os.remove(self.planted.pop())
                if violation is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(violation, out)
                    self.assertIn(f'{name}: ', out)

    def test_a_module_linking_another_module_fails(self):
        build = os.path.join(self.temp, 'build-link')
        configure(self.source, build, '-DPLANT_LINK=ON')
        code, out = self.check(build)
        self.assertEqual(code, 1, out)
        self.assertIn('link qor_alpha -> qor_beta: sideways: module client/modules/demo/alpha uses module client/modules/demo/beta', out)

    def test_two_headers_of_one_name_fail(self):
        self.plant('client/modules/demo/beta/Alpha.h', '#pragma once\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('header Alpha.h: two headers of one name', out)
        self.assertIn('client/modules/demo/alpha/Alpha.h', out)
        self.assertIn('client/modules/demo/beta/Alpha.h', out)

    def test_listed_exceptions_are_accepted_and_stale_ones_fail(self):
        self.plant('client/modules/demo/alpha/AlphaBeta.cpp', '#include "Beta.h"\n')
        listed = 'include qor_alpha  ->  qor_beta | the beta view is shown until it is a service'
        code, out = self.check(exceptions=['# accepted', listed])
        self.assertEqual(code, 0, out)
        self.assertIn('1 listed exception(s)', out)

        stale = 'include qor_beta -> qor_alpha | no longer needed'
        code, out = self.check(exceptions=[listed, stale])
        self.assertEqual(code, 1, out)
        self.assertIn(':2: stale exception, no longer found: include qor_beta -> qor_alpha', out)
        self.assertNotIn('include qor_alpha -> qor_beta:', out)

    def test_an_exception_without_its_reason_is_refused(self):
        with self.assertRaisesRegex(level_check.CheckError, r':1: an exception needs'):
            self.check(exceptions=['include qor_alpha -> qor_beta'])

    def test_a_build_without_the_reply_asks_cmake_for_it(self):
        build = os.path.join(self.temp, 'build-noquery')
        subprocess.run(['cmake', '-S', self.source, '-B', build, '-G', 'Ninja'],
                       check=True, stdout=subprocess.DEVNULL)
        self.plant('client/framework/controls/Up.cpp', '#include "Beta.h"\n')
        code, out = self.check(build)
        self.assertEqual(code, 1, out)
        self.assertIn('include qor_framework_controls -> qor_beta', out)

    def test_an_unconfigured_build_is_reported(self):
        with self.assertRaisesRegex(level_check.CheckError, 'configure the build first'):
            self.check(os.path.join(self.temp, 'nothing'))


if __name__ == '__main__':
    unittest.main()
