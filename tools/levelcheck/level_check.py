#!/usr/bin/env python3
"""Fails when a library links or includes against the levels of the build.

The levels, units and direct links of the libraries come from `levels.txt`, which the configure
step writes into the build folder (cmake/QorLevels.cmake); the sources and include paths of every
target from CMake's file API reply there. Each `#include` of a library's files is resolved as the
compiler does (the file's folder for quoted names, then the target's include paths) to the
library owning the header. A library may use a library of a lower level, of its own unit, of
another unit of its level where the level has peers, and a module a declared family base.
Two headers of one name in the tree fail too. Violations listed in the exceptions
file are accepted; an exception that no longer occurs fails, so the list only shrinks.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

QUERY_CLIENT = 'client-levelcheck'
INCLUDE_RE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
HEADER_SUFFIXES = ('.h', '.hh', '.hpp', '.hxx')
SOURCE_SUFFIXES = HEADER_SUFFIXES + ('.cpp', '.cc', '.cxx')


class CheckError(Exception):
    pass


class Library:
    def __init__(self, name, level, unit, family, links):
        self.name = name
        self.level = level
        self.unit = unit
        self.family = family
        self.links = links


class Levels:
    """The order of the levels, the levels with peers and the libraries of levels.txt."""

    def __init__(self, path):
        if not os.path.exists(path):
            raise CheckError(f'{path} is missing: configure the build first')
        self.order = []
        self.peers = set()
        self.libraries = {}
        rows = []
        with open(path, encoding='utf-8') as file:
            for line in file:
                words = line.split()
                if not words:
                    continue
                if words[0] == 'levels':
                    self.order = words[1:]
                elif words[0] == 'peers':
                    self.peers = set(words[1:])
                else:
                    rows.append(words)
        names = {row[0] for row in rows}
        for name, level, unit, family, *links in rows:
            if level not in self.order:
                raise CheckError(f'{name}: unknown level {level}')
            linked = []
            for word in links:
                target = re.sub(r'^\$<LINK_ONLY:(.*)>$', r'\1', word)
                if target in names and target != name and target not in linked:
                    linked.append(target)
            members = set() if family == '-' else set(family.split(','))
            self.libraries[name] = Library(name, level, unit, members, linked)

    def rank(self, library):
        return self.order.index(library.level)

    def breach(self, user, used):
        """Why `user` may not use `used`, or None when it may."""
        if self.rank(user) > self.rank(used):
            return None
        if self.rank(user) < self.rank(used):
            return f'upward: {user.level} {user.unit} uses {used.level} {used.unit}'
        if user.unit == used.unit or user.level in self.peers:
            return None
        if user.unit in used.family:
            return None
        return f'sideways: {user.level} {user.unit} uses {used.level} {used.unit}'


class Target:
    def __init__(self, name, kind, folder, sources, include_dirs):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.sources = sources
        self.include_dirs = include_dirs


def _reply_index(build):
    reply = os.path.join(build, '.cmake', 'api', 'v1', 'reply')
    if not os.path.isdir(reply):
        return None
    indexes = sorted(name for name in os.listdir(reply) if name.startswith('index-'))
    if not indexes:
        return None
    with open(os.path.join(reply, indexes[-1]), encoding='utf-8') as file:
        index = json.load(file)
    answers = index.get('reply', {}).get(QUERY_CLIENT, {})
    codemodel = answers.get('codemodel-v2')
    if not codemodel or 'jsonFile' not in codemodel:
        return None
    return os.path.join(reply, codemodel['jsonFile'])


def codemodel_path(build):
    """The codemodel reply of our query; asks CMake for it once when the build has none."""
    path = _reply_index(build)
    if path:
        return path
    query = os.path.join(build, '.cmake', 'api', 'v1', 'query', QUERY_CLIENT)
    os.makedirs(query, exist_ok=True)
    open(os.path.join(query, 'codemodel-v2'), 'a').close()
    subprocess.run(['cmake', build], check=True, stdout=subprocess.DEVNULL)
    path = _reply_index(build)
    if not path:
        raise CheckError(f'CMake wrote no codemodel into {build}')
    return path


def load_targets(build):
    path = codemodel_path(build)
    reply = os.path.dirname(path)
    with open(path, encoding='utf-8') as file:
        codemodel = json.load(file)
    source_root = os.path.realpath(codemodel['paths']['source'])
    targets = {}
    for entry in codemodel['configurations'][0]['targets']:
        with open(os.path.join(reply, entry['jsonFile']), encoding='utf-8') as file:
            data = json.load(file)
        sources = [os.path.normpath(os.path.join(source_root, s['path'])) for s in data.get('sources', [])]
        include_dirs = []
        for group in data.get('compileGroups', []):
            for include in group.get('includes', []):
                if include['path'] not in include_dirs:
                    include_dirs.append(include['path'])
        folder = os.path.normpath(os.path.join(source_root, data['paths']['source']))
        targets[data['name']] = Target(data['name'], data['type'], folder, sources, include_dirs)
    return source_root, targets


def tree_files(root, build):
    skip = {os.path.realpath(build)}
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.')
                         and os.path.realpath(os.path.join(folder, d)) not in skip)
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def owners(files, targets):
    """The target of each file: the one listing it, else one in the nearest folder with targets
    (the one with a source of the same stem, else the first library there)."""
    listed = {}
    for target in sorted(targets.values(), key=lambda t: (t.kind == 'EXECUTABLE', t.name)):
        for source in target.sources:
            listed.setdefault(source, target.name)
    by_folder = defaultdict(list)
    for target in sorted(targets.values(), key=lambda t: (t.kind == 'EXECUTABLE', t.name)):
        if target.kind != 'UTILITY':
            by_folder[target.folder].append(target)
    owner = {}
    for path in files:
        if path in listed:
            owner[path] = listed[path]
            continue
        folder = os.path.dirname(path)
        while folder not in by_folder and os.path.dirname(folder) != folder:
            folder = os.path.dirname(folder)
        candidates = by_folder.get(folder)
        if not candidates:
            continue
        stem = os.path.splitext(path)[0]
        same_stem = [t for t in candidates if any(os.path.splitext(s)[0] == stem for s in t.sources)]
        owner[path] = (same_stem or candidates)[0].name
    return owner


def read_includes(path):
    with open(path, encoding='utf-8', errors='replace') as file:
        text = file.read()
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.DOTALL)
    return [(quote == '"', name) for quote, name in INCLUDE_RE.findall(text)]


def resolve(path, quoted, name, search_dirs, known, by_name):
    """The tree's file an include names: found as the compiler finds it, else the one file of the
    tree ending in that name (a library without compile flags, or a header not on the path)."""
    folders = ([os.path.dirname(path)] if quoted else []) + search_dirs
    for folder in folders:
        candidate = os.path.normpath(os.path.join(folder, name))
        if candidate in known:
            return candidate
    suffix = os.sep + os.path.normpath(name)
    matches = [p for p in by_name.get(os.path.basename(name), []) if p.endswith(suffix)]
    return matches[0] if len(matches) == 1 else None


class Violation:
    def __init__(self, kind, user, used, reason):
        self.kind = kind
        self.user = user
        self.used = used
        self.reason = reason
        self.where = []

    @property
    def key(self):
        return f'{self.kind} {self.user} -> {self.used}'


def find_violations(levels, source_root, targets, build):
    files = list(tree_files(source_root, build))
    owner = owners(files, targets)
    known = set(owner)
    by_name = defaultdict(list)
    for path in known:
        by_name[os.path.basename(path)].append(path)
    libraries = levels.libraries
    violations = {}

    def note(kind, user, used, where):
        reason = levels.breach(libraries[user], libraries[used])
        if reason is None:
            return
        violation = violations.setdefault((kind, user, used), Violation(kind, user, used, reason))
        if where:
            violation.where.append(where)

    for library in libraries.values():
        for used in library.links:
            note('link', library.name, used, None)
    for path in files:
        user = owner.get(path)
        if user not in libraries:
            continue
        search_dirs = targets[user].include_dirs
        for quoted, name in read_includes(path):
            header = resolve(path, quoted, name, search_dirs, known, by_name)
            used = owner.get(header)
            if used and used != user and used in libraries:
                note('include', user, used, f'{os.path.relpath(path, source_root)}: {name}')
    headers = defaultdict(set)
    for path in files:
        if path.endswith(HEADER_SUFFIXES):
            headers[os.path.basename(path)].add(os.path.relpath(path, source_root))
    for name, paths in headers.items():
        if len(paths) > 1:
            violation = Violation('header', name, None, 'two headers of one name')
            violation.where = sorted(paths)
            violations[('header', name, '')] = violation
    return sorted(violations.values(), key=lambda v: v.key)


def header_key(violation):
    return f'header {violation.user}' if violation.kind == 'header' else violation.key


def read_exceptions(path):
    """The accepted violations: one a line, `<key> | <why it stands>`; # starts a comment."""
    exceptions = {}
    if not path or not os.path.exists(path):
        return exceptions
    with open(path, encoding='utf-8') as file:
        for number, line in enumerate(file, 1):
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            key, bar, why = line.partition('|')
            if not bar or not why.strip():
                raise CheckError(f'{path}:{number}: an exception needs "| why it stands"')
            exceptions[' '.join(key.split())] = number
    return exceptions


def run(build, exceptions_path, out):
    levels = Levels(os.path.join(build, 'levels.txt'))
    source_root, targets = load_targets(build)
    violations = find_violations(levels, source_root, targets, build)
    exceptions = read_exceptions(exceptions_path)
    new = [v for v in violations if header_key(v) not in exceptions]
    found = {header_key(v) for v in violations}
    stale = sorted((number, key) for key, number in exceptions.items() if key not in found)
    for violation in new:
        print(f'{header_key(violation)}: {violation.reason}', file=out)
        for where in violation.where[:5]:
            print(f'    {where}', file=out)
        if len(violation.where) > 5:
            print(f'    ... and {len(violation.where) - 5} more', file=out)
    for number, key in stale:
        print(f'{exceptions_path}:{number}: stale exception, no longer found: {key}', file=out)
    if new or stale:
        print(f'level check: {len(new)} violation(s), {len(stale)} stale exception(s)', file=out)
        return 1
    print(f'level check: {len(levels.libraries)} libraries keep their levels '
          f'({len(exceptions)} listed exception(s))', file=out)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build', nargs='?', default='build', help='the configured build folder')
    parser.add_argument('--exceptions', default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                              'exceptions.txt'),
                        help='the accepted violations')
    args = parser.parse_args()
    try:
        return run(os.path.abspath(args.build), args.exceptions, sys.stdout)
    except (CheckError, subprocess.CalledProcessError) as error:
        print(f'level check: {error}', file=sys.stderr)
        return 2


if __name__ == '__main__':
    sys.exit(main())
