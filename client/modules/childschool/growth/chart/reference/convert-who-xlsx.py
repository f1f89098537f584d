#!/usr/bin/env python3
"""Writes the reference CSV files of this folder from the WHO xlsx tables.

Usage: convert-who-xlsx.py WHODOCUMENTS_FOLDER OUTPUT_FOLDER
Each output file holds the z-score table of one indicator, sex and age span:
X (age in months, or length/height in cm), L, M, S and the curves -3 SD to +3 SD.
"""
import os
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
CURVES = ['SD3neg', 'SD2neg', 'SD1neg', 'SD0', 'SD1', 'SD2', 'SD3']

# output name -> source file below the WHO folder ({sex} is boys or girls)
TABLES = {
    'lhfa_{sex}_0_2.csv': 'heightForAge/lhfa_{sex}_0-to-2-years_zscores.xlsx',
    'lhfa_{sex}_2_5.csv': 'heightForAge/lhfa_{sex}_2-to-5-years_zscores.xlsx',
    'hfa_{sex}_5_19.csv': 'heightForAge/hfa-{sex}-z-who-2007-exp.xlsx',
    'wfa_{sex}_0_5.csv': 'weightForAge/wfa_{sex}_0-to-5-years_zscores.xlsx',
    'wfa_{sex}_5_10.csv': 'weightForAge/hfa-{sex}-z-who-2007-exp_*.xlsx',
    'bfa_{sex}_0_2.csv': 'bmiForAge/bmi_{sex}_0-to-2-years_z*cores.xlsx',
    'bfa_{sex}_2_5.csv': 'bmiForAge/bmi_{sex}_2-to-5-years_zscores.xlsx',
    'bfa_{sex}_5_19.csv': 'bmiForAge/bmi-{sex}-z-who-2007-exp.xlsx',
    'wfl_{sex}_0_2.csv': 'weightForHeight/wfl_{sex}_0-to-2-years_zscores.xlsx',
    'wfh_{sex}_2_5.csv': 'weightForHeight/wfh_{sex}_2-to-5-years_zscores.xlsx',
}


def shared_strings(book):
    if 'xl/sharedStrings.xml' not in book.namelist():
        return []
    root = ET.fromstring(book.read('xl/sharedStrings.xml'))
    return [''.join(t.text or '' for t in si.iter(NS + 't')) for si in root.findall(NS + 'si')]


def sheet_rows(path):
    book = zipfile.ZipFile(path)
    strings = shared_strings(book)
    root = ET.fromstring(book.read('xl/worksheets/sheet1.xml'))
    for row in root.iter(NS + 'row'):
        cells = []
        for cell in row.findall(NS + 'c'):
            value = cell.find(NS + 'v')
            text = value.text if value is not None else ''
            cells.append(strings[int(text)] if cell.get('t') == 's' else text)
        yield cells


def number(text):
    return '%.10g' % float(text)


def convert(source, target):
    rows = sheet_rows(source)
    header = [name.strip() for name in next(rows)]
    columns = [0] + [header.index(name) for name in ['L', 'M', 'S'] + CURVES]
    with open(target, 'w', newline='\n') as out:
        out.write(','.join(['X', 'L', 'M', 'S'] + CURVES) + '\n')
        for cells in rows:
            if cells and cells[0] != '':
                out.write(','.join(number(cells[i]) for i in columns) + '\n')


def main(who, output):
    import glob
    for target, pattern in TABLES.items():
        for sex in ('boys', 'girls'):
            matches = glob.glob(os.path.join(who, pattern.format(sex=sex)))
            if len(matches) != 1:
                sys.exit('expected one file for ' + pattern.format(sex=sex))
            convert(matches[0], os.path.join(output, target.format(sex=sex)))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
