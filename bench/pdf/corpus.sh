#!/usr/bin/env bash
# The PDF reader on a corpus of known text from four producers, beside pdftotext: the share of
# files whose words match the known text within 1%, per producer, and the speed on files of
# about 200 pages (bench/pdf/score_corpus.py says how it is measured).
#
#   bash bench/pdf/corpus.sh [BUILD_DIR] [VARIANT]
#
# Installs the producers first (LaTeX, LibreOffice and its English hyphenation, groff,
# Ghostscript: none of them is needed to build or test Vorlane). BUILD_DIR (default build) must
# hold vorlane_pdf_corpus_text and vorlane_qt_pdf_writer (-DVORLANE_BUILD_BENCH=ON). VARIANT
# (default 0) picks other prose, sizes and margins for the same documents.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
variant=${2:-0}
bash scripts/setup.sh texlive-latex-base texlive-latex-recommended texlive-fonts-recommended \
  libreoffice-writer-nogui hyphen-en-us groff ghostscript python3
for tool in vorlane_pdf_corpus_text vorlane_qt_pdf_writer; do
  [[ -x $build/bench/$tool ]] || { echo "no $build/bench/$tool: build with -DVORLANE_BUILD_BENCH=ON" >&2; exit 2; }
done
corpus=$(mktemp -d "${TMPDIR:-/tmp}/vorlane-pdf-corpus-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
python3 bench/pdf/make_corpus.py "$corpus" "$build/bench/vorlane_qt_pdf_writer" "$variant"
python3 bench/pdf/score_corpus.py "$corpus" "$build/bench/vorlane_pdf_corpus_text"
