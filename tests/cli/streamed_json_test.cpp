// vorlane-scan's JSON for a long document, read back by a JSON parser: the text and the
// sentence spans, written as they are produced, still make one valid object.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::testing::ScratchFolder;

// Ten megabytes go through one run and back through a parser, then the text and the spans are
// checked byte by byte against the document that went in.
TEST(StreamedJson, TenMegabytesParseWithTextAndSpansIntact)
{
    // Prose with every kind of byte the encoder escapes: quotes, backslashes, tabs, control
    // characters, DEL and Windows-1252 letters, in lines of uneven length.
    std::string document;
    for (int i = 0; document.size() < 10'000'000; ++i) {
        document += "Line " + std::to_string(i) + ": \"quoted\" C:\\path\\file, a\ttab, caf\xe9 and na\xefve";
        // The cycles of 7, 13 and 3 shift against each other, so line lengths and escapes fall at
        // changing places in the output.
        document += (i % 7 == 0) ? std::string("\x01\x1f\x7f!") : std::string(i % 13, ' ');
        document += (i % 3 == 0) ? ". Another sentence? Yes!\n" : " and on\n";
    }
    ScratchFolder docs;
    const std::string file = docs.write("long.txt", document);

    const auto result = vorlane::cli::testing::scan({"--json", "--sentences", "--text", file});
    ASSERT_EQ(0, result.code) << result.err;
    // The first line break has to be the last character, which also proves that the line breaks
    // inside the text were escaped.
    ASSERT_EQ(result.out.size() - 1, result.out.find('\n')) << "one line per document";

    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    ASSERT_EQ(QJsonParseError::NoError, error.error) << error.errorString().toStdString() << " at " << error.offset;
    const QJsonObject object = json.object();

    // The text: one code point per byte of the working file, the document's lines ending in CR LF.
    const QString text = object.value("text").toString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // A value up to 0xFF is also no half of a surrogate pair, so each QChar stands for one byte:
    // U+00E9 goes back to the 0xE9 written above.
    for (const QChar c : text) {
        ASSERT_LE(c.unicode(), 0xFF);
        bytes += static_cast<char>(c.unicode());
    }
    // Drops a CR only where an LF follows, which undoes the CR LF line ends and would leave a lone
    // CR visible as a difference.
    std::string lines;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        if (!(bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n'))
            lines += bytes[pos];
    }
    ASSERT_EQ(0u, lines.rfind(document, 0)) << "the text holds the document's bytes";
    // Beyond the document itself the working text may add nothing but blanks and line breaks.
    EXPECT_EQ(std::string::npos, lines.find_first_not_of(" \n", document.size()));

    // The spans follow each other from 0, and what they leave at the end is blanks and line breaks.
    const QJsonArray spans = object.value("sentence_spans").toArray();
    // Without this floor an empty or short array would pass the loop below nearly unchecked.
    ASSERT_GT(spans.size(), 100'000);
    // Holds the offset at which the next span must start, so a gap or an overlap fails at the
    // first span it touches. "ends" is true for each span but the last.
    std::uint64_t end = 0;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const QJsonObject span = spans[i].toObject();
        ASSERT_EQ(end, static_cast<std::uint64_t>(span.value("start").toInteger()));
        ASSERT_EQ(i + 1 < spans.size(), span.value("ends").toBool());
        end += static_cast<std::uint64_t>(span.value("length").toInteger());
    }
    // The final CR LF belongs to no span, so at least two bytes remain after the last one.
    ASSERT_LE(end, bytes.size() - 2);
    EXPECT_EQ(std::string::npos, bytes.find_first_not_of(" \r\n", end));
}

// Counts the marks by kind while checking their order, then compares the counts with the summary
// written after them.
TEST(StreamedJson, MarksParseInDocumentOrderAndAgreeWithTheirSummary)
{
    std::string document;
    // A round takes about 117 bytes, so 200,000 bytes give some 1,700 rounds, each with a passive
    // and with "in order to" broken across two lines.
    for (int i = 0; document.size() < 200'000; ++i) {
        document += "The \"old\" caf\xe9 was quickly repainted in order\nto please the owner, who was really tired. ";
        document += (i % 4 == 0) ? std::string("A committee decided, basically, that it was utterly unnecessary.\n\n")
                                 : std::string("It ") + std::to_string(i) + " stood.\n";
    }
    ScratchFolder docs;
    const std::string file = docs.write("marks.txt", document);
    const auto result = vorlane::cli::testing::scan({"--json", "--marks", "--jobs", "1", file});
    ASSERT_EQ(0, result.code) << result.err;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    ASSERT_EQ(QJsonParseError::NoError, error.error) << error.errorString().toStdString() << " at " << error.offset;
    const QJsonObject object = json.object();
    const QJsonArray marks = object.value("marks").toArray();
    const QJsonObject summary = object.value("marks_summary").toObject();
    ASSERT_EQ(8, summary.size());
    std::map<QString, qint64> counted;
    qint64 previous = 0;
    for (const QJsonValue value : marks) {
        const QJsonObject mark = value.toObject();
        const qint64 start = mark.value("start").toInteger();
        // Equal starts are allowed, as one word can carry two marks, such as a repeated word that
        // is also an echo.
        ASSERT_LE(previous, start);
        // A wide upper bound: offsets count the working text, where an LF becomes two bytes, so it
        // may be longer than the document.
        ASSERT_LE(start + mark.value("length").toInteger(), static_cast<qint64>(document.size() * 2));
        ASSERT_FALSE(mark.value("reason").toString().isEmpty());
        ASSERT_TRUE(mark.value("suggestion").isNull() || mark.value("suggestion").isString());
        ++counted[mark.value("kind").toString()];
        previous = start;
    }
    // A kind without marks is created in the map with 0 when looked up, so a summary of 0 compares
    // equal.
    for (const QString& kind : summary.keys())
        EXPECT_EQ(summary.value(kind).toInteger(), counted[kind]) << kind.toStdString();
    // Makes sure that the comparison above was not one of zeros.
    EXPECT_GT(counted["passive"], 1000);
    EXPECT_GT(counted["wordy"], 1000);
}

} // namespace
} // namespace vorlane::cli
