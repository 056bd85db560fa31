#!/usr/bin/env python3
"""Writes the hostile documents that bench/hostile_documents.sh times.

    make_hostile_documents.py OUT_DIR [COMMENT_MB] [PROSE_MB]

- comment.docx: a .docx whose main part holds one XML comment of COMMENT_MB megabytes (default
  200) before its one paragraph: the longest token expat can be handed, deflated to a few MB;
- rels.docx: a .docx whose _rels/.rels inflates to 900 MB (a comment again) from some 6.5 MB;
- spine.epub: an .epub of 2.4 KB whose spine names one 1 MiB chapter 1,000 times;
- spine-text.epub: an .epub of 5 KB whose spine names a chapter of prose 250 times;
- paragraph.txt: PROSE_MB megabytes (default 200) of prose in one paragraph, for --repetition.
"""
import os
import sys
import zipfile

out = sys.argv[1]
comment_mb = int(sys.argv[2]) if len(sys.argv) > 2 else 200
prose_mb = int(sys.argv[3]) if len(sys.argv) > 3 else 200
os.makedirs(out, exist_ok=True)
MB = 1 << 20

RELS = ('<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
        'officeDocument" Target="word/document.xml"/></Relationships>')
TYPES = '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'
W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
BODY = '<w:p><w:r><w:t>The keeper lit the lamp.</w:t></w:r></w:p>'


def filler(size):
    """`size` bytes of comment text: a megabyte repeated, numbered every 1,400 bytes so that it
    deflates about 140 times, as the documents of the outside run did (a part deflated more than
    200 times is refused as a zip bomb before its XML matters)."""
    line = "the keeper lit the lamp " * 58
    block = "".join("%07d %s" % (i, line) for i in range(MB // (len(line) + 8) + 1))[:MB]
    return block * (size // MB) + block[: size % MB]


def streamed(z, name, head, size, tail):
    """A part of `head`, `size` bytes of comment text and `tail`, written piece by piece."""
    info = zipfile.ZipInfo(name)
    info.compress_type = zipfile.ZIP_DEFLATED
    with z.open(info, "w", force_zip64=True) as part:
        part.write(head.encode())
        block = filler(MB).encode()
        for _ in range(size // MB):
            part.write(block)
        part.write(block[: size % MB])
        part.write(tail.encode())


def deflated(path):
    return zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9)


with deflated(os.path.join(out, "comment.docx")) as z:
    z.writestr("[Content_Types].xml", TYPES)
    z.writestr("_rels/.rels", RELS)
    streamed(z, "word/document.xml", '<?xml version="1.0"?><w:document ' + W + '><w:body><!--',
             comment_mb * MB, "-->" + BODY + "</w:body></w:document>")

with deflated(os.path.join(out, "rels.docx")) as z:
    z.writestr("[Content_Types].xml", TYPES)
    streamed(z, "_rels/.rels", '<?xml version="1.0"?><!--', 900 * MB, "-->" + RELS[len('<?xml version="1.0"?>'):])
    z.writestr("word/document.xml", '<w:document ' + W + '><w:body>' + BODY + '</w:body></w:document>')

CONTAINER = ('<?xml version="1.0"?><container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">'
             '<rootfiles><rootfile full-path="content.opf" media-type="application/oebps-package+xml"/></rootfiles>'
             '</container>')


def epub(path, chapter, times):
    opf = ('<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0"><manifest>'
           '<item id="c" href="c.xhtml" media-type="application/xhtml+xml"/></manifest><spine>'
           + '<itemref idref="c"/>' * times + '</spine></package>')
    with deflated(path) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip")
        z.writestr("META-INF/container.xml", CONTAINER)
        z.writestr("content.opf", opf)
        z.writestr("c.xhtml", chapter)


XHTML = '<html xmlns="http://www.w3.org/1999/xhtml"><body>%s</body></html>'
epub(os.path.join(out, "spine.epub"), XHTML % ("<p>" + filler(MB - 80) + "</p>"), 1000)
PROSE = ("The keeper climbed the stairs at dusk and lit the lamp, as his father had before him. "
         "Ships passed in the night and saw the light. ")
epub(os.path.join(out, "spine-text.epub"), XHTML % "".join("<p>%s %d</p>" % (PROSE, i) for i in range(1200)), 250)

with open(os.path.join(out, "paragraph.txt"), "w") as f:
    sentences = [PROSE.replace("keeper", w) for w in ("keeper", "sailor", "child", "stranger", "pilot", "widow")]
    piece = "".join("%s Day %d. " % (sentences[i % len(sentences)], i) for i in range(4000))
    written = 0
    while written < prose_mb * MB:
        f.write(piece)
        written += len(piece)
    f.write("\n")
