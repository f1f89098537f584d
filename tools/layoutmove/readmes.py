"""The READMEs of the new layout: the group folders' short pages, and the client's map with its
modules under their groups."""

import re
import textwrap

GROUP_ORDER = ['common', 'patient', 'records', 'orders', 'planner', 'childschool', 'care', 'economy',
               'communication', 'reports', 'administration']

# What each group serves, as its READMEs say it.
GROUP_TOPICS = {
    'common': 'what every area and module builds on: sessions, settings, terms, the data-row engine, '
              'frame sets, incidents and the integration',
    'patient': 'the patient: the patient records, the card and its attributes',
    'records': 'the casebook records: the journal and its notes, diagnoses, findings, measurements, '
               'warnings, examinations and drawings',
    'orders': 'orders and prescriptions: documents, referrals, lab, dictation, the prescription editions, '
              'sick leave and time series',
    'planner': 'the planner: appointments, waiting lists and schedules',
    'childschool': 'child and school health: growth, development, nutrition, heredity, health issues, '
                   'classes and absence',
    'care': 'care and wards: attestation, case plans, drafts, inpatient stays, groups and mail',
    'economy': 'the economy: cash registers, claims, the Latvian talons and the inventory',
    'communication': 'communication: addresses, received messages, SMS and card reads',
    'reports': 'reports: printouts and report plug-ins',
    'administration': 'the administration console',
}


def _members(mapping, prefix, group):
    return [e.old[len(prefix):] for e in mapping.entries if e.group == group and e.old.startswith(prefix)]


def _names(names):
    return ', '.join(f'`{n}`' for n in names)


def client_group_list():
    return _names(g for g in GROUP_ORDER if g not in ('common', 'administration'))


def server_group_list():
    return _names(GROUP_ORDER)


def shares_group_list():
    return _names(GROUP_ORDER)


def _fill(text):
    return textwrap.fill(text, width=100, break_on_hyphens=False)


def _topic(group):
    return GROUP_TOPICS[group][0].upper() + GROUP_TOPICS[group][1:] + '.'


def _page(title, group, text):
    return f'# {title}\n\n{_fill(_topic(group))}\n\n{_fill(text)}\n'


def _client_group_readme(group, modules):
    return _page(f'client/modules/{group}', group,
                 f'The client\'s modules of the group, one folder each: {_names(modules)} (`client/README.md` '
                 f'describes them). Each is a module on the recipe of `client/framework/README.md` (level '
                 f'`module`): it uses the framework, the foundation, `shares/` and `platform/`, and meets other '
                 f'modules only through the framework. Tests: `<module>/<unit>/tests`.')


def _server_group_readme(group, areas):
    return _page(f'server/facades/{group}', group,
                 f'The server\'s areas of the group, one folder each: {_names(areas)} (`server/README.md` '
                 f'describes them). Each is a library of `qor_add_server_area` (level `server-area`), added in '
                 f'`server/CMakeLists.txt` in the order the areas build on each other; it uses the server core, '
                 f'`shares/` and `platform/`, and other areas. Tests: `<area>/tests`.')


def _shares_group_readme(group, has_client, has_server):
    served = []
    if has_server:
        served.append(f'the areas of `server/facades/{group}`')
    if has_client:
        served.append(f'the modules of `client/modules/{group}`')
    if group == 'administration':
        served.append('the console (`admin/`)')
    return _page(f'shares/facades/{group}', group,
                 f'The descriptions of the group\'s co-classes (`<CoClass>Facade.h`, with `<Header>.protocol.md` '
                 f'and `<Header>ErrorTexts.cpp` beside it), for {" and ".join(served)}. They are built into '
                 f'`qor_facade_operations` (`shares/facades/CMakeLists.txt`), which has this folder on its include '
                 f'path: a description is included by its name.')


def _modules_readme(mapping):
    lines = ['# client/modules', '',
             _fill('The clinical modules, one folder each in the folder of the group they serve '
                   '(`client/README.md` describes them):'), '']
    for group in GROUP_ORDER:
        modules = _members(mapping, 'client/', group)
        if modules:
            lines.append(textwrap.fill(f'- `{group}`: {GROUP_TOPICS[group]} ({_names(modules)})', width=100,
                                       subsequent_indent='  ', break_on_hyphens=False))
    return '\n'.join(lines) + '\n'


def group_readmes(mapping):
    """The new README files: path -> text."""
    files = {'client/modules/README.md': _modules_readme(mapping)}
    for group in GROUP_ORDER:
        modules = _members(mapping, 'client/', group)
        areas = _members(mapping, 'server/facades/', group)
        shares = _members(mapping, 'shares/facades/', group)
        if modules:
            files[f'client/modules/{group}/README.md'] = _client_group_readme(group, modules)
        if areas:
            files[f'server/facades/{group}/README.md'] = _server_group_readme(group, areas)
        if shares:
            files[f'shares/facades/{group}/README.md'] = _shares_group_readme(group, bool(modules), bool(areas))
    return files


BULLET = re.compile(r'^- `([^`]+)`')
INTRO = 'The client program\'s subsystems, one folder each.'


def _blocks(lines):
    """The lines in blocks: a bullet with its indented continuation lines, or one other line."""
    blocks = []
    for line in lines:
        if blocks and blocks[-1][0].startswith('- ') and line.startswith('  '):
            blocks[-1].append(line)
        else:
            blocks.append([line])
    return blocks


def client_readme(text, mapping):
    """The client's README with the modules' bullets under their groups, after the subsystems."""
    if INTRO not in text:
        raise ValueError(f'client/README.md: no "{INTRO}"')
    text = text.replace(INTRO, 'The client program\'s subsystems, one folder each, and its clinical modules, one folder\n'
                        'each in `modules/<group>/`.', 1)
    group_of = {e.old[len('client/'):]: e.group for e in mapping.entries if e.old.startswith('client/')}
    kept = []
    moved = {g: [] for g in GROUP_ORDER}
    after_bullets = 0
    for block in _blocks(text.split('\n')):
        match = BULLET.match(block[0])
        if match and match.group(1) in group_of:
            moved[group_of[match.group(1)]].append(block)
            continue
        kept.append(block)
        if match:
            after_bullets = len(kept)
    section = ['', '## Modules', '',
               'One folder per module in `modules/<group>/`, the groups by what they serve (each group\'s README',
               'lists its folders).']
    for group in GROUP_ORDER:
        modules = [m for m, g in group_of.items() if g == group]
        if not modules:
            continue
        section += ['', f'### `modules/{group}`', '', _fill(f'Folders: {_names(modules)}.')]
        if moved[group]:
            section.append('')
            for block in moved[group]:
                section += block
    out = [line for block in kept[:after_bullets] for line in block] + section
    out += [line for block in kept[after_bullets:] for line in block]
    return '\n'.join(out)
