#!/usr/bin/env python3
"""Writes the PDF corpus of known text for bench/pdf/score_corpus.py.

    make_corpus.py OUT_DIR QT_PDF_WRITER [VARIANT]

Every document is made by four producers from the same prose: groff (-ms), LaTeX (pdflatex),
LibreOffice (soffice --convert-to pdf, from a flat OpenDocument file) and Qt's printer
(QTextDocument on QPrinter, via QT_PDF_WRITER, which has no columns or footnotes). For each
OUT_DIR/<producer>/<name>.pdf, OUT_DIR/<producer>/<name>.txt is the text a reader reads in it:
the title, the paragraphs, the table's cells row by row, the footnotes (after their paragraph;
OUT_DIR/<producer>/<name>.notes lists them, one a line), without running heads or page
numbers. Ghostscript makes a scanned page and an encrypted file of the
groff one-column document (OUT_DIR/ghostscript/), which have no known text but a message.
VARIANT (default 0) picks other prose, font sizes and margins for the same documents: a check
of rules made while looking at variant 0.
"""
import html
import os
import random
import shutil
import subprocess
import sys

out, qt_writer = sys.argv[1], sys.argv[2]
VARIANT = int(sys.argv[3]) if len(sys.argv) > 3 else 0
# Per variant: the body's size in points and the page margin in centimetres.
SIZE = [10, 12, 11, 9][VARIANT % 4]
MARGIN = [2.5, 2.0, 3.0, 1.8][VARIANT % 4]

SENTENCES = [
    "The lighthouse keeper climbed the stairs every evening with a lantern and a notebook.",
    "She wrote about the weather, the boats that passed and the colour of the sea.",
    "Internationalization and characterization are words that typesetters break at the end of a line.",
    "The efficient office staff affirmed that the first flow of letters arrived before dawn.",
    "A well-known rule of thumb says that a sentence should carry one idea at a time.",
    "“Nobody reads the footnotes,” said the editor, “but everybody notices when they are missing.”",
    "Her responsibilities included the documentation of every representation made to the council.",
    "The affluent visitors shuffled into the waiting room and filled the benches by the window.",
    "On Sunday the harbour was quiet, and the gulls argued over the scraps left on the wall.",
    "Teachers often measure how hard a text is before they hand it to a class of twelve-year-olds.",
    "The committee’s recommendations were published in a report of considerable length.",
    "Communication between departments improved once the newsletter appeared every fortnight.",
    "It’s difficult to judge the readability of a document from its first paragraph alone.",
    "The fluffy clouds drifted over the hills while the farmers finished the harvest.",
    "An experienced reader skims the headings, then returns to the passages that matter.",
    "The storm in March tore the roof off the chapel and left the bell lying in the grass.",
    "Several unconventional interpretations of the regulations circulated among the officials.",
    "The boy who fished from the rocks never caught anything, but he came back every day.",
    "A paragraph that runs across two columns must still be read as one piece of thought.",
    "Accountability, transparency and responsibility were the watchwords of the new administration.",
    "‘Keep it short,’ the sub-editor wrote in the margin, and underlined the word twice.",
    "The bookshop on the corner sold maps, postcards and second-hand novels by the kilo.",
    "Each chapter of the handbook ends with exercises that test the reader’s understanding.",
    "The authorities acknowledged that the consultation had been insufficiently publicized.",
    "Long sentences are not always hard, and short ones are not always easy to follow.",
    "The office of the harbour master overlooked the quay where the ferries unloaded.",
    "Misunderstandings multiplied when the instructions were translated without care.",
    "The orchestra rehearsed the symphony until the conductor was finally satisfied.",
    "Students compared the vocabulary of newspapers with that of academic journals.",
    "The affidavit described the circumstances of the accident in considerable detail.",
]

HEAD = "Notes on Reading"


def prose(seed, paragraphs, per=5):
    rng = random.Random(seed + 1000 * VARIANT)
    return [" ".join(rng.choice(SENTENCES) for _ in range(per)) for _ in range(paragraphs)]


TABLE = [["Season", "Visitors", "Weather"], ["spring", "few", "changeable"],
         ["summer", "many", "settled"], ["autumn", "some", "stormy"], ["winter", "none", "freezing"]]
NOTES = ["A footnote is read after the body of its page.",
         "This second note explains where the figures came from.",
         "The third note gives the source of the quotation."]

# name: (title, paragraphs, columns, heads, footnotes, table)
DOCUMENTS = {
    "one-column": ("A Study of Reading", prose(1, 10), 1, False, False, False),
    "two-columns": ("Reading in Columns", prose(2, 18), 2, False, False, False),
    "heads-and-numbers": ("Running Heads", prose(3, 24), 1, True, False, False),
    "footnotes": ("Notes at the Foot", prose(4, 8), 1, False, True, False),
    "table": ("Visitors by Season", prose(5, 4), 1, False, False, True),
    "quotes-ligatures": ("Quotes and Ligatures", prose(6, 8, 7), 1, False, False, False),
    "two-columns-heads-notes": ("Columns with Notes", prose(7, 30), 2, True, True, False),
    "long": ("A Long Report", prose(8, 2200), 1, True, False, False),
}


def known_text(title, paragraphs, notes, table):
    parts = [title]
    for i, p in enumerate(paragraphs):
        parts.append(p)
        if note_of(i, notes):
            parts.append(note_of(i, notes))
        if table and i == 1:
            parts.extend(" ".join(row) for row in TABLE)
    return "\n\n".join(parts) + "\n"


def note_of(i, notes):
    if notes and i % 2 == 0 and i // 2 < len(NOTES):
        return NOTES[i // 2]
    return None


def run(command, cwd):
    subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# groff -ms
def groff_escape(text):
    return (text.replace("\\", "\\e").replace("“", "\\[lq]").replace("”", "\\[rq]")
            .replace("‘", "\\[oq]").replace("’", "\\[cq]"))


def make_groff(name, doc, folder):
    title, paragraphs, columns, heads, notes, table = doc
    lines = [".nr PS %d" % SIZE, ".nr VS %d" % (SIZE + 2), ".nr PO %.1fc" % MARGIN,
             ".nr LL %.1fc" % (21 - 2 * MARGIN), ".hy 14"]
    if heads:
        lines += [".ds LH " + HEAD, ".ds CH", ".ds RH %"]
    else:
        lines += [".ds CH", ".ds CF %"]
    lines += [".TL", groff_escape(title)]
    if columns == 2:
        lines.append(".2C")
    for i, p in enumerate(paragraphs):
        lines += [".PP", groff_escape(p) + ("\\**" if note_of(i, notes) else "")]
        if note_of(i, notes):
            lines += [".FS", groff_escape(note_of(i, notes)), ".FE"]
        if table and i == 1:
            lines += [".TS", "center;", "l l l."] + ["\t".join(row) for row in TABLE] + [".TE"]
    with open(os.path.join(folder, name + ".ms"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(folder, name + ".pdf"), "wb") as pdf:
        subprocess.run(["groff", "-k", "-t", "-ms", "-Tpdf", name + ".ms"], cwd=folder, check=True, stdout=pdf,
                       stderr=subprocess.DEVNULL)


# LaTeX
def latex_escape(text):
    for a, b in [("\\", "\\textbackslash{}"), ("&", "\\&"), ("%", "\\%"), ("$", "\\$"), ("#", "\\#"),
                 ("_", "\\_"), ("“", "``"), ("”", "''"), ("‘", "`"), ("’", "'")]:
        text = text.replace(a, b)
    return text


def make_latex(name, doc, folder):
    title, paragraphs, columns, heads, notes, table = doc
    lines = ["\\documentclass[%s%dpt]{article}" % ("twocolumn," if columns == 2 else "", min(max(SIZE, 10), 12)),
             "\\usepackage[utf8]{inputenc}", "\\usepackage[a4paper,margin=%.1fcm]{geometry}" % MARGIN]
    lines.append("\\pagestyle{myheadings}\\markboth{%s}{%s}" % (HEAD, HEAD) if heads else "\\pagestyle{plain}")
    lines += ["\\begin{document}", "\\title{%s}\\date{}\\author{}\\maketitle" % latex_escape(title),
              "\\thispagestyle{%s}" % ("myheadings" if heads else "plain")]
    for i, p in enumerate(paragraphs):
        note = note_of(i, notes)
        lines.append(latex_escape(p) + ("\\footnote{%s}" % latex_escape(note) if note else "") + "\n")
        if table and i == 1:
            lines += ["\\begin{center}\\begin{tabular}{lll}"]
            lines += [" & ".join(row) + " \\\\" for row in TABLE]
            lines += ["\\end{tabular}\\end{center}", ""]
    lines.append("\\end{document}")
    with open(os.path.join(folder, name + ".tex"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    run(["pdflatex", "-interaction=batchmode", name + ".tex"], folder)


# LibreOffice, from a flat OpenDocument text
def make_libreoffice(name, doc, folder):
    title, paragraphs, columns, heads, notes, table = doc
    e = html.escape
    body = ['<text:p text:style-name="Title">%s</text:p>' % e(title)]
    for i, p in enumerate(paragraphs):
        note = note_of(i, notes)
        mark = ('<text:note text:id="n%d" text:note-class="footnote"><text:note-citation>%d</text:note-citation>'
                '<text:note-body><text:p text:style-name="Footnote">%s</text:p></text:note-body></text:note>'
                % (i, i // 2 + 1, e(note))) if note else ""
        body.append('<text:p text:style-name="Body">%s%s</text:p>' % (e(p), mark))
        if table and i == 1:
            rows = "".join("<table:table-row>%s</table:table-row>" % "".join(
                '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % e(c)
                for c in row) for row in TABLE)
            body.append('<table:table table:name="T"><table:table-column table:number-columns-repeated="3"/>%s'
                        '</table:table>' % rows)
    header = ('<style:header><text:p>%s</text:p></style:header>'
              '<style:footer><text:p text:style-name="Centre"><text:page-number text:select-page="current"/>'
              '</text:p></style:footer>' % HEAD) if heads else (
              '<style:footer><text:p text:style-name="Centre"><text:page-number text:select-page="current"/>'
              '</text:p></style:footer>')
    cols = ('<style:columns fo:column-count="2" fo:column-gap="0.8cm"/>' if columns == 2 else "")
    fodt = f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls><style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"/></office:font-face-decls>
<office:styles>
 <style:default-style style:family="paragraph"><style:text-properties style:font-name="Liberation Serif" fo:font-size="{SIZE}pt" fo:language="en" fo:country="US" fo:hyphenate="true"/></style:default-style>
 <style:style style:name="Body" style:family="paragraph"><style:paragraph-properties fo:text-align="justify" fo:margin-bottom="0.2cm"/><style:text-properties fo:hyphenate="true" fo:hyphenation-remain-char-count="2" fo:hyphenation-push-char-count="2"/></style:style>
 <style:style style:name="Title" style:family="paragraph"><style:paragraph-properties fo:text-align="center" fo:margin-bottom="0.5cm"/><style:text-properties fo:font-size="18pt" fo:font-weight="bold"/></style:style>
 <style:style style:name="Footnote" style:family="paragraph"><style:text-properties fo:font-size="{SIZE - 2}pt"/></style:style>
 <style:style style:name="Centre" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin="{MARGIN}cm">{cols}</style:page-layout-properties>
  <style:header-style><style:header-footer-properties fo:margin-bottom="0.5cm"/></style:header-style>
  <style:footer-style><style:header-footer-properties fo:margin-top="0.5cm"/></style:footer-style></style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">{header}</style:master-page></office:master-styles>
<office:body><office:text>{"".join(body)}</office:text></office:body></office:document>
'''
    with open(os.path.join(folder, name + ".fodt"), "w", encoding="utf-8") as f:
        f.write(fodt)
    run(["soffice", "--headless", "-env:UserInstallation=file://" + os.path.join(folder, ".profile"),
         "--convert-to", "pdf", name + ".fodt"], folder)


# Qt's printer, from HTML
def make_qt(name, doc, folder):
    title, paragraphs, columns, heads, notes, table = doc
    parts = ['<html><body style="font-size: %dpt"><h1>%s</h1>' % (SIZE, html.escape(title))]
    for i, p in enumerate(paragraphs):
        parts.append('<p align="justify">%s</p>' % html.escape(p))
        if table and i == 1:
            parts.append("<table border=1>%s</table>" % "".join(
                "<tr>%s</tr>" % "".join("<td>%s</td>" % html.escape(c) for c in row) for row in TABLE))
    parts.append("</body></html>")
    source = os.path.join(folder, name + ".html")
    with open(source, "w", encoding="utf-8") as f:
        f.write("".join(parts))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([qt_writer, source, os.path.join(folder, name + ".pdf")], check=True, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


PRODUCERS = {"groff": make_groff, "latex": make_latex, "libreoffice": make_libreoffice, "qt": make_qt}

for producer, make in PRODUCERS.items():
    folder = os.path.join(out, producer)
    os.makedirs(folder, exist_ok=True)
    for name, doc in DOCUMENTS.items():
        title, paragraphs, columns, heads, notes, table = doc
        if producer == "qt" and (columns == 2 or notes):
            continue  # Qt's rich text has neither
        make(name, doc, folder)
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(known_text(title, paragraphs, notes, table))
        if notes:
            with open(os.path.join(folder, name + ".notes"), "w", encoding="utf-8") as f:
                f.write("".join(note_of(i, notes) + "\n" for i in range(len(paragraphs)) if note_of(i, notes)))
    print(producer, "done", file=sys.stderr)

# Ghostscript: a scanned page and an encrypted file, of groff's one-column document.
gs = os.path.join(out, "ghostscript")
os.makedirs(gs, exist_ok=True)
source = os.path.join(out, "groff", "one-column.pdf")
subprocess.run(["gs", "-q", "-sDEVICE=pdfimage8", "-r150", "-dFirstPage=1", "-dLastPage=1",
                "-o", os.path.join(gs, "scanned.pdf"), source], check=True)
subprocess.run(["gs", "-q", "-sDEVICE=pdfwrite", "-sOwnerPassword=owner", "-sUserPassword=secret",
                "-o", os.path.join(gs, "encrypted.pdf"), source], check=True)
subprocess.run(["gs", "-q", "-sDEVICE=pdfwrite", "-sOwnerPassword=owner", "-dEncryptionR=3", "-dKeyLength=128",
                "-dPermissions=-3904", "-o", os.path.join(gs, "owner-password-only.pdf"), source], check=True)
shutil.copy(os.path.join(out, "groff", "one-column.txt"), os.path.join(gs, "owner-password-only.txt"))
