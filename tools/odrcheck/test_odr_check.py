#!/usr/bin/env python3
"""Tests of the one-definition check on small planted source trees."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import odr_check  # noqa: E402


def plant(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as out:
            out.write(text)


def clashing_names(files):
    with tempfile.TemporaryDirectory() as root:
        plant(root, files)
        clashes, unreadable = odr_check.find_clashes(list(odr_check.source_files([root])), jobs=1)
        return set(clashes), {os.path.relpath(path, root) for path in unreadable}


class ClashTest(unittest.TestCase):
    # (what the case shows, files, the names that clash)
    CASES = [
        ('one name in one namespace in two modules',
         {'lab/EditLinks.h': 'namespace qor {\nclass TZVMaskEditLink { virtual void f(); };\n}\n',
          'measurement/EditLinks.h': 'namespace qor {\nclass TZVMaskEditLink final : public Base {};\n}\n'},
         {'qor::TZVMaskEditLink'}),
        ('the same namespace written nested and qualified',
         {'a.h': 'namespace qor { namespace lab { struct Row {}; } }',
          'b.h': 'namespace qor::lab { struct Row { int x; }; }'},
         {'qor::lab::Row'}),
        ('class, struct and enum of one name',
         {'a.h': 'namespace qor { struct Kind {}; }', 'b.h': 'namespace qor { enum class Kind : int { A }; }',
          'c.cpp': 'namespace qor { union Kind { int a; }; }'},
         {'qor::Kind'}),
        ('a nested class and its out-of-line definition elsewhere',
         {'a.h': 'namespace qor { class Outer { public: struct Inner {}; }; }',
          'b.cpp': 'namespace qor { struct Outer::Inner { int x; }; }'},
         {'qor::Outer::Inner'}),
        ('an export macro before the name',
         {'a.h': 'class QOR_EXPORT Frame : public QWidget { Q_OBJECT };', 'b.h': 'class Frame {};'},
         {'Frame'}),
        ('one specialization twice, another once',
         {'a.h': 'namespace std { template <> struct hash<qor::A> { }; }',
          'b.h': 'namespace std { template <>\nstruct hash< qor::A > {};\ntemplate <> struct hash<qor::B> {}; }'},
         {'std::hash<qor::A>'}),
        ('a class behind a macro without a semicolon and an access specifier',
         {'a.h': 'QT_BEGIN_NAMESPACE\nclass QWidget;\nQT_END_NAMESPACE\n'
                 'namespace qor {\nclass A {\n    Q_OBJECT\npublic slots:\n    struct Node {};\n};\n}',
          'b.h': 'namespace qor { class A { private: struct Node { int x; }; }; }'},
         {'qor::A', 'qor::A::Node'}),
        ('classes of both branches of a conditional',
         {'a.h': 'namespace qor {\n#ifdef WIDE\nclass Grid : public Wide {\n'
                 '#else\nclass Grid : public Narrow {\n#endif\n};\n}',
          'b.h': 'namespace qor { class Grid {}; }'},
         {'qor::Grid'}),
        ('different namespaces',
         {'a.h': 'namespace qor::lab { class TZVMaskEditLink {}; }',
          'b.h': 'namespace qor { namespace measurement { class TZVMaskEditLink {}; } }',
          'c.h': 'namespace qor { class TZVMaskEditLink {}; }'},
         set()),
        ('anonymous namespaces and classes local to a function',
         {'a.cpp': 'namespace qor {\nnamespace {\nstruct Case {};\n}\n}',
          'b.cpp': 'namespace qor { namespace { struct Case { int x; }; } }',
          'c.cpp': 'namespace qor { void f() { struct Case {}; [] { struct Case {}; }(); } }',
          'd.cpp': 'namespace qor { struct Case {}; }'},
         set()),
        ('nested classes of different outer classes',
         {'a.h': 'namespace qor { class A { struct Row {}; }; }',
          'b.h': 'namespace qor { class B { struct Row {}; }; }'},
         set()),
        ('declarations that define nothing',
         {'a.h': 'namespace qor { class Frame; struct Frame* Make(); enum class Kind : int; '
                 'class Owner { friend class Frame; }; template <class T> void f(T) {} struct Frame frame{}; }',
          'b.h': 'namespace qor { class Frame {}; enum class Kind : int { A }; void g(struct Frame x) {} '
                 'struct Frame frame{}; }'},
         set()),
        ('comments, strings and dead code',
         {'a.h': 'namespace qor {\n// class Frame {};\n/* struct Frame {\n}; */\n'
                 'const char* text = "class Frame { };";\nconst char* raw = R"x(struct Frame { })x";\n'
                 'const char brace = \'{\';\n#if 0\nclass Frame {\n#else\n#endif\n}',
          'b.h': 'namespace qor { class Frame {}; }'},
         set()),
        ('an unnamed class',
         {'a.h': 'namespace qor { struct { int x; } point; typedef struct { int y; } Point; }',
          'b.h': 'namespace qor { using Other = struct { int z; }; }'},
         set()),
    ]

    def test_the_names_defined_in_two_files_clash_and_no_others(self):
        for what, files, expected in self.CASES:
            with self.subTest(what):
                clashes, unreadable = clashing_names(files)
                self.assertEqual(clashes, expected)
                self.assertEqual(unreadable, set())

    def test_a_file_whose_braces_do_not_pair_up_cannot_be_checked(self):
        for text in ('namespace qor { class A {};', 'namespace qor { } }', '#if 0\n{\n#endif\n}'):
            with self.subTest(text):
                _, unreadable = clashing_names({'a.h': text, 'b.h': 'class B {};'})
                self.assertEqual(unreadable, {'a.h'})


class ReportTest(unittest.TestCase):
    @staticmethod
    def run_check(files):
        with tempfile.TemporaryDirectory() as root:
            plant(root, files)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                status = odr_check.main([root, '--jobs', '1'])
            return status, out.getvalue()

    def test_a_clash_names_the_class_and_each_file_and_line(self):
        status, report = self.run_check({
            'client/modules/orders/lab/EditLinks.h': 'namespace qor {\n\nclass TZVMaskEditLink {};\n}\n',
            'client/modules/records/measurement/MeasurementEditLinks.h':
                'namespace qor {\nclass Base {};\n\n\nclass TZVMaskEditLink {};\n}\n',
            'client/other/Other.h': 'namespace qor::other { class TZVMaskEditLink {}; }\n'})
        self.assertEqual(status, 1)
        self.assertIn('qor::TZVMaskEditLink is defined in 2 files:', report)
        self.assertIn('client/modules/orders/lab/EditLinks.h:3: class qor::TZVMaskEditLink', report)
        self.assertIn('client/modules/records/measurement/MeasurementEditLinks.h:5: class qor::TZVMaskEditLink', report)
        self.assertNotIn('Other.h', report)

    def test_a_tree_without_clashes_passes_and_build_and_hidden_folders_are_left_out(self):
        status, report = self.run_check({
            'src/a.h': 'namespace qor { class A {}; }',
            'build/CMakeCache.txt': '',
            'build/src/a.h': 'namespace qor { class A {}; }',
            '.git/a.h': 'namespace qor { class A {}; }'})
        self.assertEqual(status, 0, report)
        self.assertIn('(1 files)', report)

    def test_a_file_that_cannot_be_checked_fails_the_check(self):
        status, report = self.run_check({'a.h': 'namespace qor {\nclass A {};\n'})
        self.assertEqual(status, 1)
        self.assertIn('a.h: cannot be checked: a brace is still open at the end of the file', report)


if __name__ == '__main__':
    unittest.main()
