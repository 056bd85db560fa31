#!/usr/bin/env python3
"""Writes a folder of e-books for the window benchmarks (bench/windows.sh).

    make_epub_folder.py PROSE_TXT OUT_DIR [COUNT] [TOTAL_MB]

COUNT .epub files (default 1500) holding about TOTAL_MB megabytes of text in all (default 150),
sizes spread on a log scale from 1 to 100 (many short books, a few long ones), each a different
stretch of PROSE_TXT (repeated as needed), in chapters of about 64 KB as e-books are made.
"""
import math
import os
import random
import re
import sys
import zipfile
from xml.sax.saxutils import escape

prose, out = sys.argv[1], sys.argv[2]
count = int(sys.argv[3]) if len(sys.argv) > 3 else 1500
total = (int(sys.argv[4]) if len(sys.argv) > 4 else 150) * 1024 * 1024

with open(prose, encoding="utf-8", errors="replace") as f:
    paragraphs = [re.sub("[\x00-\x08\x0b-\x1f\x7f]", " ", line.rstrip("\r\n")) for line in f]
paragraphs = [p for p in paragraphs if p.strip()] or ["The cat sat on the mat."]

random.seed(17)
weights = [math.exp(random.random() * math.log(100)) for _ in range(count)]
scale = total / sum(weights)
os.makedirs(out, exist_ok=True)

CONTAINER = ('<?xml version="1.0"?><container version="1.0" '
             'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile '
             'full-path="EPUB/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>')

cursor = 0
for index, weight in enumerate(weights):
    size = max(200, int(weight * scale))
    chapters, chapter, chapter_size, written = [], [], 0, 0
    while written < size:
        p = paragraphs[cursor % len(paragraphs)]
        cursor += 1
        chapter.append('<p class="body">' + escape(p) + '</p>\n')
        chapter_size += len(p)
        written += len(p)
        if chapter_size > 65536:
            chapters.append(chapter)
            chapter, chapter_size = [], 0
    if chapter:
        chapters.append(chapter)
    path = os.path.join(out, "book-%d.epub" % (index + 1))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=6) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip")
        z.writestr("META-INF/container.xml", CONTAINER)
        manifest, spine = [], []
        for i, c in enumerate(chapters, 1):
            name = "ch%03d.xhtml" % i
            z.writestr("EPUB/text/" + name,
                       '<?xml version="1.0" encoding="UTF-8"?>\n<html xmlns="http://www.w3.org/1999/xhtml"><head>'
                       '<title>Chapter</title></head><body><section><h1>Chapter %d</h1>\n' % i
                       + "".join(c) + '</section></body></html>')
            manifest.append('<item id="c%d" href="text/%s" media-type="application/xhtml+xml"/>' % (i, name))
            spine.append('<itemref idref="c%d"/>' % i)
        z.writestr("EPUB/content.opf",
                   '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0"><metadata/>'
                   '<manifest>' + "".join(manifest) + '</manifest><spine>' + "".join(spine) + '</spine></package>')
