// Benchmarks of the rich-text path, per byte of the .rtf file, to set beside
// BM_AnalyzePlainTextDocument.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analysis/document_analysis.h"
#include "analysis/rtf/rtf_reader.h"
#include "prose.h"

namespace {


enum class Producer {
    // A word processor: every paragraph opened by a full set of paragraph and character
    // properties, text in runs of their own (some bold). About half the bytes are text.
    WordProcessor,
    // A rich-edit control (WordPad): one \par per paragraph. Nearly all the bytes are text.
    RichEditControl,
};

// A document as `producer` saves it: a preamble with font, colour and style tables and document
// properties, then the paragraphs, with curly apostrophes as \rquote, accented letters as \'hh,
// source lines wrapped near 255 characters.
std::string makeRichTextDocument(std::size_t bytes, Producer producer)
{
    const bool wordProcessor = producer == Producer::WordProcessor;
    std::string rtf =
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0\\stshfdbch31505\\stshfloch31506"
        "\\stshfhich31506\\stshfbi31507\\deflang2057\\deflangfe2057{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2"
        "{\\*\\panose 02020603050405020304}Times New Roman;}{\\f31506\\fbidi \\froman\\fcharset0\\fprq2"
        "{\\*\\panose 02040503050406030204}Cambria;}{\\f31507\\fbidi \\froman\\fcharset0\\fprq2 Times New Roman;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}{\\*\\defchp \\f31506\\fs24\\lang2057 }"
        "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
        "\\rtlch\\fcs1 \\af31507\\afs24\\alang1025 \\ltrch\\fcs0 \\f31506\\fs24\\lang2057\\langfe2057\\cgrid "
        "\\snext0 \\sqformat \\spriority0 Normal;}}\r\n{\\*\\generator Microsoft Word 11.0.8134;}"
        "{\\info{\\title Bench}{\\author Vorlane}}\\paperw11906\\paperh16838\\margl1440\\margr1440 \\sectd\r\n";
    rtf.reserve(bytes + 4096);
    const std::string prose = vorlane::bench::makeProse(bytes * 3 / 4);
    const std::string paragraphStart =
        "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault\\aspalpha\\aspnum"
        "\\faauto\\adjustright\\rin0\\lin0\\itap0\\pararsid1 \\rtlch\\fcs1 \\af31507\\afs24\\alang1025 \\ltrch\\fcs0 "
        "\\f31506\\fs24\\lang2057\\langfe2057\\cgrid\\langnp2057\\langfenp2057 ";
    const std::string runStart = "{\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid1 ";
    const std::string boldRunStart = "{\\rtlch\\fcs1 \\ab\\af31507 \\ltrch\\fcs0 \\b\\insrsid1 ";

    std::size_t pos = 0;
    std::size_t paragraph = 0;
    std::size_t lineLength = 0;
    const auto put = [&](const std::string& code) {
        rtf += code;
        lineLength += code.size();
    };
    while (pos < prose.size() && rtf.size() < bytes) {
        std::size_t end = prose.find("\r\n", pos);
        if (end == std::string::npos)
            end = prose.size();
        if (wordProcessor) {
            put(paragraphStart);
            put(runStart);
        }
        std::size_t words = 0;
        for (std::size_t i = pos; i < end; ++i) {
            const char c = prose[i];
            if (wordProcessor && c == ' ' && ++words % 23 == 0) {
                put(words % 46 == 0 ? "}" + boldRunStart : "}" + runStart);
            }
            if (c == '\'') {
                put("\\rquote ");
            } else if (c == 'e' && (i + paragraph) % 97 == 0) {
                put("\\'e9");
            } else {
                rtf += c;
                ++lineLength;
            }
            if (lineLength > 255 && c == ' ') {
                rtf += "\r\n";
                lineLength = 0;
            }
        }
        rtf += wordProcessor ? "\r\n\\par }" : "\\par\r\n";
        lineLength = 0;
        pos = end + 2;
        ++paragraph;
    }
    rtf += "}\r\n";
    return rtf;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The whole rich-text path of analyzeDocument(): read, RTF to text, scan.
// Arguments: the document's size, and 0 for a word processor's document, 1 for a rich-edit control's.
void BM_AnalyzeRichTextDocument(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench-rtf";
    std::filesystem::create_directories(folder);
    const std::string document = (folder / "prose.rtf").string();
    const std::string rtf = makeRichTextDocument(static_cast<std::size_t>(state.range(0)),
                                                 state.range(1) == 0 ? Producer::WordProcessor : Producer::RichEditControl);
    writeFile(document, rtf);
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::analyzeDocument(document).record.words);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(rtf.size()));
    state.counters["text_share"] =
        static_cast<double>(vorlane::readRtfText(rtf).size()) / static_cast<double>(rtf.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyzeRichTextDocument)->Args({50 << 20, 0})->Args({50 << 20, 1})->Unit(benchmark::kMillisecond);

// The reader alone, in memory.
void BM_ReadRtfText(benchmark::State& state)
{
    const std::string rtf = makeRichTextDocument(static_cast<std::size_t>(state.range(0)), Producer::WordProcessor);
    for (auto _ : state) {
        std::string text = vorlane::readRtfText(rtf);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(rtf.size()));
}
BENCHMARK(BM_ReadRtfText)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

} // namespace
