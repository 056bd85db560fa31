#!/usr/bin/env bash
# Gathers real single-language documents from Debian's archive for the language detection
# benchmark (bench/language_detection_bench): translated manual pages, the Debian Reference, the
# installation guide and fortune collections, installed with apt-get and turned into plain text,
# one document a file, under OUT/<language>/ (OUT defaults to /work/corpus/languages).
#
#   bash bench/gather_language_documents.sh [OUT]
#
# Left out: documents of fewer than 40 words (a detector's answer on them says little), manual
# pages of character-set tables, and documents not in English of which more than 2% of the
# words are the commonest English function words ("the", "and", "of"...): translations that
# still hold English prose. Each language keeps at most 400 documents, spread over its sources.
set -euo pipefail

out=${1:-/work/corpus/languages}
packages=(
  man-db groff-base
  manpages manpages-de manpages-fr manpages-es manpages-it manpages-nl manpages-pl manpages-ru
  manpages-pt manpages-ja
  debian-reference-en debian-reference-de debian-reference-fr debian-reference-es debian-reference-it
  debian-reference-pt debian-reference-ja
  installation-guide-amd64
  fortunes fortunes-de fortunes-es fortunes-it fortunes-ru
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  apt-get update -qq
  # The documentation of the fortune and manual packages is what is wanted here.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o Dpkg::Options::=--path-include='/usr/share/doc/*' "${missing[@]}"
fi

mkdir -p "$out"
python3 - "$out" <<'PY'
import gzip, html, os, re, subprocess, sys, glob, random

out = sys.argv[1]
random.seed(31)
LIMIT = 400

def words(text):
    return len(re.findall(r"\w+", text))

# A translated page that still holds English prose is a document in two languages, not one.
ENGLISH = {"the", "and", "of", "to", "this", "with", "that", "are", "which", "you"}

def english_share(text):
    tokens = re.findall(r"[^\W\d_]+", text.lower())
    return sum(token in ENGLISH for token in tokens) / max(len(tokens), 1)

# Character-set pages are tables of letter names, not prose.
TABLES = re.compile(r"^man-(iso|latin|koi8|armscii|cp125|charsets|ascii|utf-8|unicode|suffixes)")

def save(lang, name, text, kept):
    if words(text) < 40 or kept.get(lang, 0) >= LIMIT or TABLES.match(name):
        return
    if lang != "en" and english_share(text) > 0.02:
        return
    folder = os.path.join(out, lang)
    os.makedirs(folder, exist_ok=True)
    safe = re.sub(r"[^A-Za-z0-9._-]", "_", name)[:120]
    with open(os.path.join(folder, safe + ".txt"), "w", encoding="utf-8") as f:
        f.write(text)
    kept[lang] = kept.get(lang, 0) + 1

def man_text(path):
    try:
        result = subprocess.run(["man", "-l", "-Tutf8", path], capture_output=True, timeout=30,
                                env=dict(os.environ, MANWIDTH="80", LANG="C.UTF-8"))
        text = result.stdout.decode("utf-8", "replace")
        return re.sub(r".\x08", "", text)
    except Exception:
        return ""

def html_text(path):
    raw = open(path, "rb").read().decode("utf-8", "replace")
    raw = re.sub(r"(?is)<(script|style|pre|code).*?</\1>", " ", raw)
    raw = re.sub(r"(?s)<[^>]+>", " ", raw)
    return html.unescape(re.sub(r"[ \t]+", " ", raw))

sources = {}  # language -> list of (name, loader)
def add(lang, name, loader):
    sources.setdefault(lang, []).append((name, loader))

# Manual pages: one document a page.
for lang, folder in [("en", "/usr/share/man/man1"), ("en", "/usr/share/man/man5"), ("en", "/usr/share/man/man8"),
                     ("de", "/usr/share/man/de"), ("fr", "/usr/share/man/fr"), ("es", "/usr/share/man/es"),
                     ("it", "/usr/share/man/it"), ("nl", "/usr/share/man/nl"), ("pl", "/usr/share/man/pl"),
                     ("ru", "/usr/share/man/ru"), ("pt", "/usr/share/man/pt"), ("ja", "/usr/share/man/ja")]:
    for path in sorted(glob.glob(folder + "/**/*.gz", recursive=True)):
        add(lang, "man-" + os.path.basename(path), lambda p=path: man_text(p))

# The Debian Reference and the installation guide: one document a page.
for lang in ["en", "de", "fr", "es", "it", "pt", "ja"]:
    for path in sorted(glob.glob(f"/usr/share/debian-reference/*.{lang}.html")):
        add(lang, "reference-" + os.path.basename(path), lambda p=path: html_text(p))
for folder in sorted(glob.glob("/usr/share/doc/installation-guide-amd64/*/")):
    lang = os.path.basename(folder.rstrip("/")).split("_")[0]
    for path in sorted(glob.glob(folder + "**/*.html", recursive=True)):
        add(lang, "guide-" + lang + "-" + os.path.basename(path), lambda p=path: html_text(p))

# Fortunes: one collection is many short texts; they are joined in runs of about 200 words.
# The package a collection comes in tells its language (fortunes-it puts its Italian ones
# beside the English ones).
def package_files(package):
    result = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True)
    return [line for line in result.stdout.splitlines() if line.startswith("/usr/share/games/fortunes/")]

for lang, package in [("en", "fortunes"), ("en", "fortunes-min"), ("de", "fortunes-de"), ("es", "fortunes-es"),
                      ("it", "fortunes-it"), ("ru", "fortunes-ru")]:
    for path in sorted(package_files(package)):
        # The offensive collections are ROT13-encoded, no language's text.
        if os.path.isdir(path) or os.path.islink(path) or path.endswith(".dat") or "/off/" in path:
            continue
        try:
            text = open(path, "rb").read().decode("utf-8")
        except UnicodeDecodeError:
            text = open(path, "rb").read().decode("latin-1")
        run, count, index = [], 0, 0
        for item in text.split("\n%\n"):
            run.append(item)
            count += words(item)
            if count >= 200:
                add(lang, f"fortune-{os.path.basename(path)}-{index}", lambda t="\n\n".join(run): t)
                run, count, index = [], 0, index + 1

kept = {}
for lang, items in sorted(sources.items()):
    random.shuffle(items)
    for name, loader in items:
        if kept.get(lang, 0) >= LIMIT:
            break
        save(lang, name, loader(), kept)
for lang in sorted(kept):
    print(lang, kept[lang])
PY
