#!/usr/bin/env python3
"""The layout move: the client's modules into client/modules/<group>/, the server's areas into
server/facades/<group>/ and the facade descriptions into shares/facades/<group>/, with every path
that names them rewritten.

    kit.py check [CHECKOUT]   verifies the mapping and every rewrite rule, changes nothing
    kit.py run [CHECKOUT]     git mv every entry, rewrites, stages; ends with the figures

groups.tsv is the mapping (one moved entry a line), edits.py the hand-written edits, the rest of
the rewriting is derived from the mapping (see README.md).
"""

import collections
import os
import re
import subprocess
import sys
import time

KIT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, KIT)

import edits as handwritten  # noqa: E402
import readmes  # noqa: E402

CLIENT_KEPT = {'foundation', 'framework', 'shell', 'reporting'}
SHARES_KEPT = {'CMakeLists.txt', 'tests'}
CMAKE_FILES = ('CMakeLists.txt',)


class KitError(Exception):
    pass


class Entry:
    def __init__(self, group, old, new, basis):
        self.group = group
        self.old = old
        self.new = new
        self.basis = basis


def read_groups(path):
    entries = []
    with open(path, encoding='utf-8') as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) != 4:
                raise KitError(f'{path}:{number}: expected group, old, new, basis')
            entries.append(Entry(*fields))
    return entries


# The kit's folder below the source root.
KIT_FOLDER = 'tools/layoutmove'


def git(repo, *args):
    result = subprocess.run(['git', '-C', repo, *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise KitError(f'git {" ".join(args[:3])}...: {result.stderr.strip()}')
    return result.stdout


class Tree:
    """The tracked files of the checkout and the folders holding them."""

    def __init__(self, repo):
        self.repo = repo
        # The kit's own files are no part of the layout: a run removes them.
        self.files = [f for f in git(repo, 'ls-files', '-z').split('\0') if f and not f.startswith(KIT_FOLDER + '/')]
        self.file_set = set(self.files)
        self.dirs = set()
        for path in self.files:
            parent = os.path.dirname(path)
            while parent and parent not in self.dirs:
                self.dirs.add(parent)
                parent = os.path.dirname(parent)

    def exists(self, path):
        return path in self.file_set or path in self.dirs

    def children(self, folder):
        prefix = folder + '/'
        return sorted({p[len(prefix):].split('/')[0] for p in self.files if p.startswith(prefix)})

    def is_dir(self, path):
        return path in self.dirs


class Mapping:
    def __init__(self, entries):
        self.entries = entries
        self.by_old = {e.old: e for e in entries}

    def entry_of(self, path):
        """The entry that moves `path` (itself or a folder above it), or None."""
        probe = path
        while probe:
            entry = self.by_old.get(probe)
            if entry:
                return entry
            probe = os.path.dirname(probe)
        return None

    def new_of(self, path):
        entry = self.entry_of(path)
        if not entry:
            return path
        return entry.new + path[len(entry.old):]


def check_entries(tree, mapping):
    """Problems of the mapping against the checkout: missing, doubled, unmapped entries."""
    problems = []
    seen = collections.Counter(e.old for e in mapping.entries)
    for old, count in seen.items():
        if count > 1:
            problems.append(f'{old}: mapped {count} times')
    for entry in mapping.entries:
        if not tree.exists(entry.old):
            problems.append(f'{entry.old}: no such tracked folder or file')
        if os.path.basename(entry.old) != os.path.basename(entry.new):
            problems.append(f'{entry.old}: renamed, not only moved, to {entry.new}')
    after = collections.Counter(mapping.new_of(path) for path in tree.files)
    for path, count in after.items():
        if count > 1:
            problems.append(f'{path}: {count} files would move there')
    candidates = [f'client/{name}' for name in tree.children('client')
                  if tree.is_dir(f'client/{name}') and name not in CLIENT_KEPT]
    candidates += [f'server/facades/{name}' for name in tree.children('server/facades')]
    candidates += [f'shares/facades/{name}' for name in tree.children('shares/facades') if name not in SHARES_KEPT]
    unmapped = [path for path in candidates if path not in mapping.by_old]
    for path in unmapped:
        hint = ''
        if path.startswith('shares/facades/'):
            hint = '; ' + includer_groups(tree, mapping, path)
        problems.append(f'{path}: not mapped (add it to groups.tsv by what it serves{hint})')
    return problems


def includer_groups(tree, mapping, path):
    """Which groups' folders include the description `path` (by the header of its stem)."""
    stem = re.sub(r'(\.protocol\.md|ErrorTexts\.cpp|\.cpp|\.h)$', '', os.path.basename(path))
    include = re.compile(r'^\s*#\s*include\s*"%s\.h"' % re.escape(stem), re.MULTILINE)
    groups = collections.Counter()
    for source in tree.files:
        entry = mapping.entry_of(source)
        if entry and source.endswith(('.h', '.cpp')) and not source.startswith('shares/'):
            text = read_text(tree.repo, source) or ''
            if include.search(text):
                groups[entry.group] += 1
    if not groups:
        return f'no moved folder includes {stem}.h'
    return f'{stem}.h is included in ' + ', '.join(f'{g} ({n} files)' for g, n in groups.most_common())


# --- rewriting -----------------------------------------------------------------------------------

PATH_CHARS = r'[\w.+-]'


def alternation(names):
    return '|'.join(re.escape(n) for n in sorted(names, key=len, reverse=True))


class Rewriter:
    """Computes the new text of every tracked file: the hand edits where they match, then every
    path naming a moved entry, in one pass, so that no text is rewritten twice."""

    def __init__(self, tree, mapping):
        self.tree = tree
        self.mapping = mapping
        client = [e.old[len('client/'):] for e in mapping.entries if e.old.startswith('client/')]
        areas = [e.old[len('server/facades/'):] for e in mapping.entries if e.old.startswith('server/facades/')]
        shares = [e.old[len('shares/facades/'):] for e in mapping.entries if e.old.startswith('shares/facades/')]
        self.area_group = {a: mapping.by_old['server/facades/' + a].group for a in areas}
        # A relative path naming a file or folder: ../x, ../../x/y (not a bare .. or ../..).
        rel = r'(?P<rel>(?<![\w.-])\.\.(?:/\.\.)*(?:/[\w+-][\w.+-]*)+/?(?![\w.+-]))'
        # A path from the source root naming a moved entry.
        root = (r'(?<![\w.-])(?:client/(?:%s)|server/facades/(?:%s)|shares/facades/(?:%s))(?![\w-])'
                % (alternation(client), alternation(areas), alternation(shares)))
        # The server's own folder names: facades/<area> (server/ files only).
        bare = r'(?P<bare>(?<![\w./-])facades/(?:%s)(?![\w-]))' % alternation(areas)
        # Placeholders of the layout in prose.
        placeholder = (r'(?P<placeholder>(?<![\w.-])(?:shares/facades/<|(?:server/)?facades/<area>'
                       r'|server/facades/\*/tests|client/<subsystem>/<module>))')
        # A CMake argument relative to its file's folder.
        cmake = r'(?P<cmake>(?<=[\s("])[\w+-][\w.+-]*(?:/[\w.+-]+)*(?=[\s)"]))'
        paths = '|'.join([rel, f'(?P<root>{root})', bare, placeholder])
        self.root_pattern = re.compile(root)
        self.paths_only = re.compile(paths)
        self.pattern = re.compile(paths + '|' + cmake)
        self.rule_hits = collections.Counter()
        self.added_dirs = collections.Counter()

    def new_text(self, path, text):
        spans = []
        for edit in handwritten.EDITS:
            if edit.path == path:
                for match in edit.matches(text):
                    spans.append((match.start(), match.end(), edit.replacement(match), edit))
        spans.sort(key=lambda s: s[0])
        for (_, end, _, a), (start, _, _, b) in zip(spans, spans[1:]):
            if start < end:
                raise KitError(f'{path}: the edits "{a.name}" and "{b.name}" overlap')
        is_cmake = os.path.basename(path) in CMAKE_FILES
        in_server = path.startswith('server/')
        out = []
        position = 0
        for start, end, replacement, edit in spans + [(len(text), len(text), '', None)]:
            out.append(self._rewrite_paths(path, text[position:start], is_cmake, in_server))
            out.append(replacement)
            if edit:
                self.rule_hits[edit.name] += 1
            position = end
        result = ''.join(out)
        if is_cmake and result != text:
            result = wrap_cmake_lines(text, result)
        for transform in handwritten.TRANSFORMS:
            if transform.path == path:
                result = transform.apply(result, self.mapping)
                self.rule_hits[transform.name] += 1
        return result

    def _rewrite_paths(self, path, text, is_cmake, in_server):
        if not text:
            return text
        folder = os.path.dirname(path)
        new_folder = os.path.dirname(self.mapping.new_of(path))

        def relative(token):
            target = os.path.normpath(os.path.join(folder, token.rstrip('/')))
            if target.startswith('..') or not self.tree.exists(target):
                return token
            moved = self.mapping.new_of(target)
            if moved == target and new_folder == folder:
                return token
            result = os.path.relpath(moved, new_folder or '.')
            return result + '/' if token.endswith('/') else result

        def replace(match):
            kind = match.lastgroup
            token = match.group()
            if kind == 'rel':
                result = relative(token)
            elif kind == 'root':
                result = self.mapping.new_of(token)
            elif kind == 'bare':
                if not in_server:
                    return token
                area = token[len('facades/'):]
                result = f'facades/{self.area_group[area]}/{area}'
                if is_cmake:
                    self.added_dirs[f'server/{token}'] += 1
            elif kind == 'placeholder':
                result = (token.replace('shares/facades/<', 'shares/facades/<group>/<')
                          .replace('facades/<area>', 'facades/<group>/<area>')
                          .replace('server/facades/*/tests', 'server/facades/*/*/tests')
                          .replace('client/<subsystem>/<module>', 'client/modules/<group>/<module>'))
            else:
                if not is_cmake:
                    return token
                result = relative(token)
                if result == token:
                    result = self.root_pattern.sub(lambda m: self.mapping.new_of(m.group()), token)
                    if result != token:
                        self.rule_hits['path:root'] += 1
                    return result
                else:
                    target = os.path.normpath(os.path.join(folder, token))
                    self.added_dirs[target] += 1
            if result != token:
                self.rule_hits[f'path:{kind}'] += 1
            return result

        return (self.pattern if is_cmake else self.paths_only).sub(replace, text)


CMAKE_LINE_LIMIT = 110


def wrap_cmake_lines(old, new):
    """Breaks the lines a rewrite made longer than the limit between their arguments; a line with
    a comment or a quoted argument is left as it is."""
    kept = set(old.split('\n'))
    out = []
    for line in new.split('\n'):
        if len(line) <= CMAKE_LINE_LIMIT or line in kept or '#' in line or '"' in line:
            out.append(line)
            continue
        indent = ' ' * (len(line) - len(line.lstrip()))
        words = line.split()
        # A call or a keyword's first line continues indented under it, a list line as it is.
        more = indent + '  ' if '(' in words[0] or words[0].isupper() else indent
        current = indent + words[0]
        for word in words[1:]:
            if len(current) + 1 + len(word) > CMAKE_LINE_LIMIT - 10:
                out.append(current)
                current = more + word
            else:
                current += ' ' + word
        out.append(current)
    return '\n'.join(out)


def read_text(repo, path):
    full = os.path.join(repo, path)
    if os.path.islink(full) or not os.path.isfile(full):
        return None
    with open(full, 'rb') as file:
        data = file.read()
    if b'\0' in data:
        return None
    try:
        return data.decode('utf-8')
    except UnicodeDecodeError:
        return None


class Plan:
    def __init__(self, repo):
        self.repo = repo
        self.tree = Tree(repo)
        self.mapping = Mapping(read_groups(os.path.join(KIT, 'groups.tsv')))
        self.problems = check_entries(self.tree, self.mapping)
        self.rewriter = Rewriter(self.tree, self.mapping)
        self.changed = {}  # old path -> new text
        for path in self.tree.files:
            text = read_text(repo, path)
            if text is None:
                continue
            try:
                result = self.rewriter.new_text(path, text)
            except (KitError, ValueError) as error:
                self.problems.append(str(error))
                continue
            if result != text:
                self.changed[path] = result
        self.new_files = readmes.group_readmes(self.mapping)
        self._check_rules()

    def _check_rules(self):
        hits = self.rewriter.rule_hits
        for rule in handwritten.EDITS:
            if hits[rule.name] != rule.count:
                self.problems.append(f'edit "{rule.name}" ({rule.path}): matched {hits[rule.name]} time(s), '
                                     f'expected {rule.count}')
        for rule in handwritten.TRANSFORMS:
            if rule.path not in self.tree.file_set:
                self.problems.append(f'transform "{rule.name}": {rule.path} is not tracked')
        for kind in ('rel', 'root', 'bare', 'placeholder', 'cmake'):
            if not hits[f'path:{kind}']:
                self.problems.append(f'path rule "{kind}" rewrites nothing')
        # Every moved folder with a CMake file is still added by some add_subdirectory.
        added = self.rewriter.added_dirs
        for entry in self.mapping.entries:
            if self.tree.is_dir(entry.old) and not any(d == entry.old or d.startswith(entry.old + '/') for d in added):
                self.problems.append(f'{entry.old}: no CMake file adds it')
        sources = [e.old for e in self.mapping.entries if e.old.startswith('shares/facades/') and e.old.endswith('.cpp')]
        for source in sources:
            if source not in added:
                self.problems.append(f'{source}: no CMake file lists it')
        after = {self.mapping.new_of(path) for path in self.tree.files}
        for path in self.new_files:
            if path in after:
                self.problems.append(f'{path}: exists already')

    def summary(self):
        edits = sum(self.rewriter.rule_hits[r.name] for r in handwritten.EDITS)
        paths = sum(v for k, v in self.rewriter.rule_hits.items() if k.startswith('path:'))
        return (f'{len(self.mapping.entries)} entries, {len(handwritten.EDITS)} edits and '
                f'{len(handwritten.TRANSFORMS)} transform(s), {paths} path rewrites in '
                f'{len(self.changed)} files, {len(self.new_files)} new README files')


def check(repo):
    plan = Plan(repo)
    for problem in plan.problems:
        print(f'move check: {problem}')
    if plan.problems:
        print(f'move check: {len(plan.problems)} problem(s)')
        return 1
    print(f'move check: every entry exists and is mapped, every rule applies ({plan.summary()})')
    return 0


def run(repo):
    started = time.monotonic()
    if git(repo, 'status', '--porcelain', '--untracked-files=no').strip():
        raise KitError('the checkout has uncommitted changes: commit or stash them first')
    plan = Plan(repo)
    if plan.problems:
        for problem in plan.problems:
            print(f'move: {problem}')
        raise KitError(f'{len(plan.problems)} problem(s); nothing moved')
    mapping = plan.mapping
    move_entries(repo, mapping.entries)
    for old, text in plan.changed.items():
        with open(os.path.join(repo, mapping.new_of(old)), 'w', encoding='utf-8') as file:
            file.write(text)
    for path, text in plan.new_files.items():
        with open(os.path.join(repo, path), 'w', encoding='utf-8') as file:
            file.write(text)
    rewritten_cpp = [mapping.new_of(p) for p in plan.changed if p.endswith(('.cpp', '.h'))]
    format_sources(repo, rewritten_cpp)
    git(repo, 'add', '--', *[mapping.new_of(p) for p in plan.changed], *plan.new_files)
    git(repo, 'rm', '-r', '-q', '--', KIT_FOLDER)
    moved_files = [p for p in plan.tree.files if mapping.entry_of(p)]
    folders = sum(1 for e in mapping.entries if plan.tree.is_dir(e.old))
    touched = set(moved_files) | set(plan.changed)
    seconds = time.monotonic() - started
    print(f'moved {folders} folders and {len(mapping.entries) - folders} files '
          f'({len(moved_files)} tracked files), rewrote {len(plan.changed)} files, '
          f'wrote {len(plan.new_files)} READMEs; {len(touched)} tracked files touched, in {seconds:.1f} s')
    print('staged, not committed: review with git diff --cached -M --stat')
    return 0


def move_entries(repo, entries):
    """git mv every entry, a folder moving into a group folder of its own name by way of a
    temporary name (server/facades/planner -> server/facades/planner/planner)."""
    by_destination = collections.defaultdict(list)
    nested = []
    for entry in entries:
        if entry.new.startswith(entry.old + '/'):
            nested.append(entry)
        else:
            by_destination[os.path.dirname(entry.new)].append(entry.old)
    for entry in nested:
        git(repo, 'mv', '--', entry.old, entry.old + '.moving')
    for destination, sources in sorted(by_destination.items()):
        os.makedirs(os.path.join(repo, destination), exist_ok=True)
        git(repo, 'mv', '--', *sources, destination + '/')
    for entry in nested:
        os.makedirs(os.path.join(repo, os.path.dirname(entry.new)), exist_ok=True)
        git(repo, 'mv', '--', entry.old + '.moving', entry.new)


def format_sources(repo, paths):
    """Lays the rewritten C++ sources out again: a longer path in a comment may pass the limit."""
    if not paths:
        return
    try:
        subprocess.run(['clang-format-14', '-i', *paths], cwd=repo, check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        print(f'move: clang-format-14 failed ({error}); run scripts/format before committing')


def main():
    args = sys.argv[1:]
    if not args or args[0] not in ('check', 'run'):
        print(__doc__)
        return 2
    repo = os.path.abspath(args[1] if len(args) > 1 else '.')
    try:
        return check(repo) if args[0] == 'check' else run(repo)
    except KitError as error:
        print(f'move: {error}', file=sys.stderr)
        return 1


if __name__ == '__main__':
    sys.exit(main())
