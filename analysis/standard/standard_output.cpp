/*
 * Turns the standard figures into text by walking standardMeasures(), whose order becomes the
 * order of the output. measureValue() reads each figure as a variant, and lineText() or csvText()
 * chooses the wording by the type it holds. The CSV header and the CSV fields skip the same
 * measures, those without a column name, which keeps the two aligned.
 */
#include "standard_output.h"

#include <charconv>

#include "analysis/document_figures.h"
#include "measure_table.h"

namespace vorlane {

namespace {

std::string csvText(const MeasureValue& value)
{
    if (const auto* count = std::get_if<std::int64_t>(&value))
        return std::to_string(*count);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* score = std::get_if<double>(&value))
        return shortestDecimal(*score);
    if (const auto* text = std::get_if<std::string>(&value))
        return csvField(*text);
    return {};
}

} // namespace

std::string lineText(const MeasureValue& value)
{
    if (const auto* count = std::get_if<std::int64_t>(&value))
        return std::to_string(*count);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* score = std::get_if<double>(&value))
        return twoDecimals(*score);
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return "none";
}

std::string twoDecimals(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // A small negative value such as -0.004 rounds to "-0.00"; the sign is dropped so that it
    // reads as zero.
    return text == "-0.00" ? "0.00" : text;
}

std::vector<std::pair<std::string, std::string>> standardFigureLines(const StandardFigures& figures)
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Measure& measure : standardMeasures()) {
        if (measure.inStandard)
            lines.emplace_back(measure.key, lineText(measureValue(measure, figures)));
    }
    return lines;
}

std::string standardCsvColumns()
{
    std::string columns;
    for (const Measure& measure : standardMeasures()) {
        if (!measure.csvColumn.empty())
            columns.append(columns.empty() ? "" : ",").append(measure.csvColumn);
    }
    return columns;
}

std::string standardCsvFields(const StandardFigures* figures)
{
    std::string fields;
    // A flag, where standardCsvColumns() can test for an empty string: the first field may itself
    // be empty, and testing `fields` would then lose its comma.
    bool first = true;
    for (const Measure& measure : standardMeasures()) {
        if (measure.csvColumn.empty())
            continue;
        if (!first)
            fields += ',';
        first = false;
        // Without figures the commas still go in, so three columns give ",,".
        if (figures)
            fields += csvText(measureValue(measure, *figures));
    }
    return fields;
}

} // namespace vorlane
