#!/usr/bin/env python3
"""Writes the same prose as .txt, .docx, .odt, .epub and .md for bench/compare_documents.sh.

    make_documents.py PROSE_TXT OUT_DIR

Each line of PROSE_TXT is a paragraph. The packages carry the markup their producers usually
write around prose (paragraph and run properties, styled spans, one chapter per megabyte), so
that the readers parse about as much XML per byte of text as in real documents.
"""
import os
import re
import sys
import zipfile
from xml.sax.saxutils import escape

prose, out = sys.argv[1], sys.argv[2]
with open(prose, encoding="utf-8", errors="replace") as f:
    # Control characters (form feeds of licence texts...) are not allowed in XML.
    paragraphs = [re.sub("[\x00-\x08\x0b-\x1f\x7f]", " ", line.rstrip("\r\n")) for line in f]


def runs(text):
    # Word splits a paragraph into runs where formatting or the spell checker changed.
    words = text.split(" ")
    step = max(1, len(words) // 3)
    return [" ".join(words[i:i + step]) + (" " if i + step < len(words) else "") for i in range(0, len(words), step)]


def deflated(path):
    return zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=6)


with open(os.path.join(out, "prose.txt"), "w", encoding="utf-8", newline="\r\n") as f:
    f.write("\n".join(paragraphs) + "\n")
with open(os.path.join(out, "prose.md"), "w", encoding="utf-8") as f:
    f.write("\n\n".join(p.replace("*", "\\*").replace("_", "\\_").replace("#", "\\#") for p in paragraphs) + "\n")

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
with deflated(os.path.join(out, "prose.docx")) as z:
    z.writestr("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>')
    z.writestr("_rels/.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>')
    parts = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document ' + W + '><w:body>']
    for p in paragraphs:
        parts.append('<w:p w:rsidR="00A1" w:rsidRDefault="00A1"><w:pPr><w:spacing w:after="120"/><w:rPr><w:lang w:val="en-GB"/></w:rPr></w:pPr>')
        for r in runs(p):
            parts.append('<w:r><w:rPr><w:lang w:val="en-GB"/></w:rPr><w:t xml:space="preserve">' + escape(r) + '</w:t></w:r>')
        parts.append('</w:p>')
    parts.append('<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>')
    z.writestr("word/document.xml", "".join(parts))

ODF = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"')
with deflated(os.path.join(out, "prose.odt")) as z:
    z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.text")
    parts = ['<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content ' + ODF + '><office:body><office:text>']
    for p in paragraphs:
        parts.append('<text:p text:style-name="P1">' + "".join('<text:span text:style-name="T1">' + escape(r) + '</text:span>' for r in runs(p)) + '</text:p>')
    parts.append('</office:text></office:body></office:document-content>')
    z.writestr("content.xml", "".join(parts))
    z.writestr("styles.xml", '<?xml version="1.0" encoding="UTF-8"?>\n<office:document-styles ' + ODF + ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"><office:styles/><office:automatic-styles/><office:master-styles/></office:document-styles>')
    z.writestr("META-INF/manifest.xml", '<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/><manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/></manifest:manifest>')

with deflated(os.path.join(out, "prose.epub")) as z:
    z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip")
    z.writestr("META-INF/container.xml", '<?xml version="1.0"?><container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile full-path="EPUB/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>')
    chapters, chapter, size = [], [], 0
    for p in paragraphs:
        chapter.append('<p class="body">' + escape(p) + '</p>\n')
        size += len(p)
        if size > 1 << 20:
            chapters.append(chapter)
            chapter, size = [], 0
    if chapter:
        chapters.append(chapter)
    manifest, spine = [], []
    for i, c in enumerate(chapters, 1):
        name = "ch%03d.xhtml" % i
        z.writestr("EPUB/text/" + name, '<?xml version="1.0" encoding="UTF-8"?>\n<html xmlns="http://www.w3.org/1999/xhtml"><head><title>Chapter</title><link rel="stylesheet" href="../style.css"/></head><body><section><h1>Chapter %d</h1>\n' % i + "".join(c) + '</section></body></html>')
        manifest.append('<item id="c%d" href="text/%s" media-type="application/xhtml+xml"/>' % (i, name))
        spine.append('<itemref idref="c%d"/>' % i)
    z.writestr("EPUB/content.opf", '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0"><metadata/><manifest>' + "".join(manifest) + '</manifest><spine>' + "".join(spine) + '</spine></package>')
