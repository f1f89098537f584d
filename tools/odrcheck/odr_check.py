#!/usr/bin/env python3
"""Finds classes, structs, unions and enums defined under one fully qualified name in two files.

Two such definitions linked into one program share a vtable, type information and inline
functions, and the program silently runs the wrong one. The scan reads the C++ sources under the
given roots, follows namespaces and enclosing classes, and leaves out what has no linkage across
files: anonymous namespaces, classes local to a function, unnamed classes. Forward declarations,
comments, string literals and `#if 0` code define nothing. Branches of other conditionals are
each read from the state before the `#if`.
"""

import argparse
import os
import re
import sys
from concurrent.futures import ProcessPoolExecutor

SOURCE_SUFFIXES = ('.h', '.hh', '.hpp', '.hxx', '.cpp', '.cc', '.cxx')

TOKEN_RE = re.compile(r'''
    (?P<newline>\n)
  | (?P<space>[ \t\r\f\v]+|\\\n)
  | (?P<comment>//(?:[^\n\\]|\\.)*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<number>\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*)
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<scope>::)
  | (?P<punct>.)
''', re.VERBOSE | re.DOTALL)

DIRECTIVE_RE = re.compile(r'[ \t]*#[ \t]*(\w*)(.*)')

CLASS_KEYS = {'class', 'struct', 'union', 'enum'}
ACCESS_WORDS = {'public', 'protected', 'private', 'slots', 'signals', 'Q_SLOTS', 'Q_SIGNALS'}
ATTRIBUTE_CALLS = {'alignas', '__attribute__', '__declspec'}
OPEN_BRACKETS = {'(': ')', '[': ']'}


class Token:
    __slots__ = ('kind', 'text', 'line')

    def __init__(self, kind, text, line):
        self.kind = kind
        self.text = text
        self.line = line


def tokenize(text):
    """Yields the tokens that matter for scopes; preprocessor directives become 'if', 'else',
    'endif' tokens, and the lines of `#if 0` blocks are dropped."""
    line = 1
    at_line_start = True
    dead_depth = 0  # >0 inside an #if 0 branch: nesting of conditionals inside it
    pos = 0
    end = len(text)
    while pos < end:
        if at_line_start:
            directive = DIRECTIVE_RE.match(text, pos)
            if directive:
                stop = _directive_end(text, pos)
                name, rest = directive.group(1), text[directive.end(1):stop]
                kind, dead_depth = _directive(name, rest, dead_depth)
                if kind:
                    yield Token(kind, name, line)
                line += text.count('\n', pos, stop)
                pos = stop
                continue
        match = TOKEN_RE.match(text, pos)
        group = match.lastgroup
        value = match.group()
        pos = match.end()
        if group == 'newline':
            line += 1
            at_line_start = True
            continue
        newlines = value.count('\n')
        if group in ('space', 'comment'):
            line += newlines
            continue
        at_line_start = False
        if dead_depth == 0:
            kind = 'literal' if group in ('raw', 'string', 'char', 'number') else group
            yield Token(kind, value, line)
        line += newlines


def _directive_end(text, pos):
    """The end of a directive line, its continuations included."""
    while True:
        newline = text.find('\n', pos)
        if newline < 0:
            return len(text)
        if text[newline - 1] != '\\' and not _inside_block_comment(text, pos, newline):
            return newline
        pos = newline + 1


def _inside_block_comment(text, start, stop):
    opened = text.rfind('/*', start, stop)
    return opened >= 0 and text.find('*/', opened + 2, stop) < 0


def _directive(name, rest, dead_depth):
    condition = re.sub(r'//.*|/\*.*?\*/', '', rest).strip()
    if dead_depth:
        if name in ('if', 'ifdef', 'ifndef'):
            return None, dead_depth + 1
        if name == 'endif':
            return None, dead_depth - 1
        if dead_depth == 1 and name in ('else', 'elif', 'elifdef', 'elifndef'):
            return 'if', 0  # the live branch after a dead one starts a fresh conditional
        return None, dead_depth
    if name == 'if' and condition in ('0', 'false'):
        return None, 1
    if name in ('if', 'ifdef', 'ifndef'):
        return 'if', 0
    if name in ('else', 'elif', 'elifdef', 'elifndef'):
        return 'else', 0
    if name == 'endif':
        return 'endif', 0
    return None, 0


class Scope:
    """One brace level: a named namespace (names may be several, `a::b`), a class, or a level
    whose contents have no linkage of their own (anonymous namespace, function body, unnamed
    class, initializer)."""
    __slots__ = ('names', 'linked')

    def __init__(self, names, linked):
        self.names = names
        self.linked = linked


TRANSPARENT = Scope([], True)
UNLINKED = Scope([], False)


class FileScanner:
    """Follows the scopes of one file and collects the classes it defines."""

    def __init__(self):
        self.scopes = []
        self.statement = []
        self.saved = []  # parser state at each open #if
        self.definitions = []  # (qualified name, key, line)
        self.unbalanced_line = None  # where a brace closed nothing

    def scan(self, text):
        """The definitions of the file, and a complaint when its braces do not pair up (then the
        scan cannot be trusted)."""
        for token in tokenize(text):
            self._feed(token)
        if self.unbalanced_line is not None:
            return self.definitions, f'a closing brace on line {self.unbalanced_line} closes nothing'
        if self.scopes:
            return self.definitions, 'a brace is still open at the end of the file'
        return self.definitions, None

    def _feed(self, token):
        kind, text = token.kind, token.text
        if kind == 'if':
            self.saved.append((list(self.scopes), list(self.statement)))
        elif kind == 'else':
            if self.saved:
                scopes, statement = self.saved[-1]
                self.scopes, self.statement = list(scopes), list(statement)
        elif kind == 'endif':
            if self.saved:
                self.saved.pop()
        elif text == '{' and kind == 'punct':
            self.scopes.append(self._open())
            self.statement = []
        elif text == '}' and kind == 'punct':
            if self.scopes:
                self.scopes.pop()
            elif self.unbalanced_line is None:
                self.unbalanced_line = token.line
            self.statement = []
        elif text == ';' and kind == 'punct':
            self.statement = []
        elif text == ':' and self.statement and self.statement[-1].text in ACCESS_WORDS:
            self.statement = []
        else:
            self.statement.append(token)

    def _linked(self):
        return all(scope.linked for scope in self.scopes)

    def _open(self):
        if not self._linked():
            return UNLINKED
        tokens = self.statement
        namespace = _namespace_head(tokens)
        if namespace is not None:
            return Scope(namespace, True) if namespace else UNLINKED
        if len(tokens) == 2 and tokens[0].text == 'extern' and tokens[1].kind == 'literal':
            return TRANSPARENT
        head = _class_head(tokens)
        if head is None:
            return UNLINKED
        key, name, line = head
        if not name:
            return UNLINKED
        outer = [part for scope in self.scopes for part in scope.names]
        self.definitions.append(('::'.join(outer + [name]), key, line))
        return Scope([name], True)


def _namespace_head(tokens):
    """The names a `namespace ... {` opens ([] for an anonymous one), or None for another head.
    Macros without a semicolon (QT_BEGIN_NAMESPACE) may stand before it."""
    starts = [i for i, t in enumerate(tokens) if t.kind == 'ident' and t.text == 'namespace']
    if not starts:
        return None
    names, i = [], starts[-1] + 1
    while i < len(tokens):
        token = tokens[i]
        if token.text == '[':
            i = _skip_balanced(tokens, i, '[', ']')
            continue
        if token.kind == 'ident' and token.text != 'inline':
            names.append(token.text)
        elif token.kind != 'scope' and token.text != 'inline':
            return None
        i += 1
    return names


def _skip_balanced(tokens, i, opening, closing):
    """Index after the bracket group that starts at tokens[i]."""
    depth = 0
    while i < len(tokens):
        text = tokens[i].text
        if text == opening:
            depth += 1
        elif text == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        elif text in OPEN_BRACKETS and opening not in OPEN_BRACKETS:
            i = _skip_balanced(tokens, i, text, OPEN_BRACKETS[text]) - 1
        i += 1
    return i


def _class_key_index(tokens):
    """The first class-key outside brackets and template parameter lists."""
    i = 0
    while i < len(tokens):
        text = tokens[i].text
        if text == 'template' and i + 1 < len(tokens) and tokens[i + 1].text == '<':
            i = _skip_balanced(tokens, i + 1, '<', '>')
            continue
        if text in OPEN_BRACKETS:
            i = _skip_balanced(tokens, i, text, OPEN_BRACKETS[text])
            continue
        if tokens[i].kind == 'ident' and text in CLASS_KEYS:
            return i
        i += 1
    return None


def _class_head(tokens):
    """(key, name, line) when the statement before a brace is a class head; name is '' for an
    unnamed class. None when the brace opens something else."""
    k = _class_key_index(tokens)
    if k is None:
        return None
    key = tokens[k].text
    i = k + 1
    if key == 'enum' and i < len(tokens) and tokens[i].text in ('class', 'struct'):
        key = 'enum ' + tokens[i].text
        i += 1
    groups = [[]]  # qualified names separated by spaces: leading ones are macros
    line = tokens[k].line
    while i < len(tokens):
        token = tokens[i]
        text = token.text
        if text == '[' and i + 1 < len(tokens) and tokens[i + 1].text == '[':
            i = _skip_balanced(tokens, i, '[', ']')
        elif text in ATTRIBUTE_CALLS and i + 1 < len(tokens) and tokens[i + 1].text == '(':
            i = _skip_balanced(tokens, i + 1, '(', ')')
        elif text == 'final' and token.kind == 'ident' and groups[-1]:
            i += 1
        elif text == ':':
            break
        elif token.kind == 'ident':
            if groups[-1] and groups[-1][-1] != '::':
                groups.append([])
            groups[-1].append(text)
            line = token.line
            i += 1
        elif token.kind == 'scope':
            groups[-1].append('::')
            i += 1
        elif text == '<' and groups[-1]:
            stop = _skip_balanced(tokens, i, '<', '>')
            groups[-1].append(_spell(tokens[i:stop]))
            i = stop
        else:
            return None
    names = [g for g in groups if g]
    if any(not _is_macro(g) for g in names[:-1]):
        return None
    name = ''.join(names[-1]) if names else ''
    return key, name, line


def _is_macro(group):
    return len(group) == 1 and group[0].isupper()


def _spell(tokens):
    out = ''
    for token in tokens:
        if out and out[-1].isalnum() and token.text[0].isalnum():
            out += ' '
        out += token.text
    return out


def scan_file(path):
    with open(path, encoding='utf-8', errors='replace') as source:
        text = source.read()
    return (path, *FileScanner().scan(text))


def source_files(roots):
    """The C++ sources below the roots, without hidden and build folders."""
    for root in roots:
        for folder, subfolders, files in os.walk(root):
            subfolders[:] = sorted(
                name for name in subfolders
                if not name.startswith('.')
                and not os.path.exists(os.path.join(folder, name, 'CMakeCache.txt')))
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def _scan_all(paths, jobs):
    if jobs == 1:
        return [scan_file(path) for path in paths]
    with ProcessPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(scan_file, paths, chunksize=64))


def find_clashes(paths, jobs=None):
    """{qualified name: [(path, line, key), ...]} for names defined in more than one file, and
    {path: complaint} for files whose braces the scan could not follow."""
    places = {}
    unreadable = {}
    for path, definitions, complaint in _scan_all(paths, jobs):
        for name, key, line in definitions:
            places.setdefault(name, []).append((path, line, key))
        if complaint:
            unreadable[path] = complaint
    clashes = {name: found for name, found in sorted(places.items())
               if len({path for path, _, _ in found}) > 1}
    return clashes, unreadable


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('roots', nargs='+', help='folders to scan')
    parser.add_argument('--jobs', type=int, default=None)
    args = parser.parse_args(argv)
    base = os.path.commonpath([os.path.abspath(root) for root in args.roots])
    paths = list(source_files(args.roots))
    clashes, unreadable = find_clashes(paths, args.jobs)
    for path, complaint in sorted(unreadable.items()):
        print(f'{os.path.relpath(path, base)}: cannot be checked: {complaint}')
    for name, found in clashes.items():
        print(f'{name} is defined in {len({p for p, _, _ in found})} files:')
        for path, line, key in found:
            print(f'  {os.path.relpath(path, base)}:{line}: {key} {name}')
    if unreadable:
        print(f'{len(unreadable)} files cannot be checked.')
    if clashes:
        names = 'name is' if len(clashes) == 1 else 'names are'
        print(f'{len(clashes)} {names} defined in more than one file; put each module\'s own class into '
              f'a namespace of its module, or an anonymous namespace when it is local to one source file.')
    if clashes or unreadable:
        return 1
    print(f'No class, struct, union or enum name is defined in two files ({len(paths)} files).')
    return 0


if __name__ == '__main__':
    sys.exit(main())
