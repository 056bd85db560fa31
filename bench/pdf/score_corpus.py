#!/usr/bin/env python3
"""Scores the PDF reader on the corpus of bench/pdf/make_corpus.py, beside pdftotext.

    score_corpus.py CORPUS_DIR PDF_CORPUS_TEXT

For each PDF with a known text (<name>.txt beside it), the text of the reader
(PDF_CORPUS_TEXT, build/bench/vorlane_pdf_corpus_text) and pdftotext's (poppler-utils, its
default reading order) are split into words (blank-separated, in small letters, without the
punctuation around them, ’ as '). Two shares of mismatched words, over the known text's words:
- "words": the words missing or extra, counted as multisets (what every count depends on);
- "order": the same in order (the words outside the longest common subsequence, as GNU diff
  finds it), which a reading order across the columns or a footnote in the middle of a
  sentence costs. The footnotes (<name>.notes) are set aside for it, from both texts: a reader
  reads them after their page's body, where the known text, which knows no pages, cannot put
  them.
A file matches when its share is at most 1%. Printed per producer: the files, and how many
match for each tool and measure; then every file's shares; then the speed on the files of
about 200 pages (best of three wall-clock runs of each tool); then the messages for the
scanned and the encrypted file.
"""
import collections
import glob
import os
import subprocess
import sys
import tempfile
import time

corpus, reader = sys.argv[1], sys.argv[2]
PUNCTUATION = "\"'“”‘’.,;:!?()[]{}«»*†‡§—–-"


def words(text):
    found = []
    for token in text.replace("’", "'").lower().split():
        token = token.strip(PUNCTUATION)
        if token:
            found.append(token)
    return found


def shares(known, got):
    a, b = collections.Counter(known), collections.Counter(got)
    bag = sum(((a - b) + (b - a)).values()) / max(len(known), 1)
    # GNU diff, one word a line: the words outside its longest common subsequence.
    with tempfile.NamedTemporaryFile("w", encoding="utf-8") as x, tempfile.NamedTemporaryFile("w", encoding="utf-8") as y:
        x.write("\n".join(known) + "\n")
        y.write("\n".join(got) + "\n")
        x.flush()
        y.flush()
        lines = subprocess.run(["diff", x.name, y.name], capture_output=True, text=True).stdout.splitlines()
    order = sum(line.startswith(("< ", "> ")) for line in lines) / max(len(known), 1)
    return bag, order


def ours(pdf):
    result = subprocess.run([reader, pdf], capture_output=True)
    return result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace").strip()


def pdftotext(pdf):
    return subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True).stdout.decode("utf-8", "replace")


def without(found, notes):
    """`found` without the first run of each note's words."""
    for note in notes:
        n = len(note)
        for i in range(len(found) - n + 1):
            if found[i:i + n] == note:
                found = found[:i] + found[i + n:]
                break
    return found


def scored(known, got, notes):
    bag, _ = shares(known, got)
    _, order = shares(without(known, notes), without(got, notes))
    return bag, order


rows = []
for known_path in sorted(glob.glob(os.path.join(corpus, "*", "*.txt"))):
    pdf = known_path[:-4] + ".pdf"
    if not os.path.exists(pdf):
        continue
    producer = os.path.basename(os.path.dirname(pdf))
    known = words(open(known_path, encoding="utf-8").read())
    notes_path = known_path[:-4] + ".notes"
    notes = [words(line) for line in open(notes_path, encoding="utf-8")] if os.path.exists(notes_path) else []
    text, error = ours(pdf)
    rows.append((producer, os.path.basename(pdf), len(known), scored(known, words(text), notes),
                 scored(known, words(pdftotext(pdf)), notes), error))

print("producer      files  Vorlane words  pdftotext words  Vorlane order  pdftotext order   (files within 1%)")
by_producer = collections.defaultdict(list)
for row in rows:
    by_producer[row[0]].append(row)
totals = [0, 0, 0, 0, 0]
for producer, group in sorted(by_producer.items()):
    counts = [len(group),
              sum(r[3][0] <= 0.01 for r in group), sum(r[4][0] <= 0.01 for r in group),
              sum(r[3][1] <= 0.01 for r in group), sum(r[4][1] <= 0.01 for r in group)]
    totals = [t + c for t, c in zip(totals, counts)]
    print("%-12s %6d %14d %16d %14d %16d" % (producer, *counts))
n = totals[0]
print("%-12s %6d %13.0f%% %15.0f%% %13.0f%% %15.0f%%" % ("all", n, *(100.0 * t / n for t in totals[1:])))
print()
print("file                                      words  Vorlane words/order   pdftotext words/order")
for producer, name, count, mine, theirs, error in rows:
    print("%-40s %6d  %7.2f%% %7.2f%%     %7.2f%% %7.2f%%  %s" % (producer + "/" + name, count, 100 * mine[0],
          100 * mine[1], 100 * theirs[0], 100 * theirs[1], error))
print()


def best_of_three(command):
    best = None
    for _ in range(3):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


print("speed (best of 3, wall clock)     pages   Vorlane  pdftotext  ratio")
for pdf in sorted(glob.glob(os.path.join(corpus, "*", "long.pdf"))):
    pages = next((line.split()[-1] for line in subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
                  .stdout.splitlines() if line.startswith("Pages:")), "?")
    mine = best_of_three([reader, pdf])
    theirs = best_of_three(["pdftotext", pdf, "/dev/null"])
    print("%-32s %6s %8.2fs %9.2fs %6.2f" % (os.path.relpath(pdf, corpus), pages, mine, theirs, mine / theirs))
print()
for name in ("scanned", "encrypted"):
    pdf = os.path.join(corpus, "ghostscript", name + ".pdf")
    if os.path.exists(pdf):
        print("ghostscript/%s.pdf: %s" % (name, ours(pdf)[1]))
