/*
 * Builds a job's CUPS options as owned strings, lends them to the C library as an array of
 * structs, and submits the file in one call. An empty result means success, so each failure has to
 * come back as some text.
 */
#include "cups_submission.h"

#include <cups/cups.h>

namespace vorlane::print {

std::vector<CupsOption> cupsJobOptions(const CupsJob& job)
{
    std::vector<CupsOption> options;
    options.emplace_back("media", job.media);
    if (job.copies > 1) {
        options.emplace_back("copies", std::to_string(job.copies));
        if (job.collate)
            options.emplace_back("Collate", "True");
    }
    switch (job.sides) {
    case CupsJob::Sides::OneSided:
        options.emplace_back("sides", "one-sided");
        break;
    case CupsJob::Sides::TwoSidedLongEdge:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case CupsJob::Sides::TwoSidedShortEdge:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (job.landscape)
        options.emplace_back("landscape", "");
    // Nothing checks for duplicates here: a dialog option named like one above is listed a second
    // time, after it.
    options.insert(options.end(), job.dialogOptions.begin(), job.dialogOptions.end());
    return options;
}

std::string cupsQueueName(std::string_view printerName)
{
    // Without a slash, find() gives npos and substr() takes the whole name; "office/draft" gives
    // "office".
    return std::string(printerName.substr(0, printerName.find('/')));
}

std::string submitToCups(const std::string& pdfFile, const CupsJob& job)
{
    const std::vector<CupsOption> options = cupsJobOptions(job);
    std::vector<cups_option_t> cupsOptions;
    cupsOptions.reserve(options.size());
    // The structs borrow the strings' buffers, so `options` must stay alive and unchanged until
    // cupsPrintFile returns.
    for (const CupsOption& option : options)
        cupsOptions.push_back({const_cast<char*>(option.first.c_str()), const_cast<char*>(option.second.c_str())});

    const std::string queue = cupsQueueName(job.printerName);
    const int jobId = cupsPrintFile(
        queue.c_str(), pdfFile.c_str(), job.title.c_str(), static_cast<int>(cupsOptions.size()), cupsOptions.data());
    if (jobId > 0)
        return {};
    const char* reason = cupsLastErrorString();
    // A null or blank reason would read as success to the caller, hence the fixed text.
    return reason != nullptr && *reason != '\0' ? reason : "the print server refused the job";
}

} // namespace vorlane::print
