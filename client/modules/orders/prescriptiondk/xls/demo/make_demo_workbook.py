#!/usr/bin/python3
# Writes the demo's drug spreadsheet VEX.xls, the catalogue of qor-vexweb-standin (Debian's python3-xlwt):
# run it in this folder.
import os
import sys

import xlwt

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures"))
from make_fixtures import ARTICLE_HEAD, DRUG_HEAD, sheet, version  # noqa: E402

COMPANY = "Nordvik Pharma"


def drug(drug_id, name, atc, strength, form_short, form, narcotic=False, traffic=False, interaction=False,
         otc=False, benefit=False):
    return [drug_id, name, COMPANY, atc, strength, "mg", "%g mg" % strength, False, "", form_short, form,
            narcotic, traffic, False, False, interaction, False, otc, False, benefit]


def article(drug, article_no, size, price):
    drug_id, name, atc = drug[0], drug[1], drug[3]
    return [drug_id, article_no, name, "", atc, size, "stk", "%g stk" % size, "blister", "1", price, price / size,
            price / size, price]


def demo_workbook():
    analgin = drug("28100001", "Analgin", "N02BE01", 500, "TAB", "tabletter", otc=True)
    cardiol = drug("28100002", "Cardiol", "C07AB02", 50, "TAB", "tabletter", interaction=True)
    retard = drug("28100003", "Cardiol Retard", "C07AB02", 100, "DEPTAB", "depottabletter", interaction=True)
    somnol = drug("28100004", "Somnol", "N05CF01", 7.5, "TAB", "tabletter", narcotic=True, traffic=True)
    penivik = drug("28100005", "Penivik", "J01CE02", 800, "FILMTAB", "filmovertrukne tabletter", benefit=True)
    book = xlwt.Workbook(encoding="utf-8")
    sheet(book, "Drugs", DRUG_HEAD, [analgin, cardiol, retard, somnol, penivik])
    sheet(book, "Articles", ARTICLE_HEAD,
          [article(analgin, 410001, 20, 24.5), article(analgin, 410002, 100, 89), article(cardiol, 410011, 100, 132),
           article(retard, 410021, 98, 210), article(somnol, 410031, 30, 75), article(penivik, 410041, 20, 64)])
    sheet(book, "DosagePatterns", ["VEXDrugId", "DosageId", "DosageText"],
          [["28100001", 1, "1-2 tabletter hoejst 4 gange daglig"], ["28100001", 2, "2 tabletter ved behov"],
           ["28100002", 3, "1 tablet 1 gang daglig"], ["28100005", 4, "1 tablet 3 gange daglig i 7 dage"]])
    sheet(book, "IndicationPatterns", ["VEXDrugId", "IndicationId", "IndicationText"],
          [["28100001", 11, "mod smerter"], ["28100001", 12, "mod feber"], ["28100002", 13, "mod forhoejet blodtryk"],
           ["28100005", 14, "mod infektion"]])
    version(book, ["1001", "2026.12", "LMS027", "2026.11", "2026.10"])
    book.save("VEX.xls")


if __name__ == "__main__":
    demo_workbook()
