#pragma once
// Handing a finished PDF to a CUPS queue with the job options chosen in the print dialog.
// The report printer draws a job into a private file and submits it only once it is
// complete, so a cancelled job never reaches the queue.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlane::print {

using CupsOption = std::pair<std::string, std::string>;

struct CupsJob {
    enum class Sides { OneSided, TwoSidedLongEdge, TwoSidedShortEdge };

    std::string printerName; // as the print dialog names it: "queue" or "queue/instance"
    std::string title;
    std::string media; // page size keyword, e.g. "A4"
    int copies = 1;
    bool collate = true;
    Sides sides = Sides::OneSided;
    bool landscape = false;
    // Further name/value options of the dialog (page ranges, pages per sheet, priority...).
    std::vector<CupsOption> dialogOptions;
};

// The options of `job` in the order CUPS receives them: media, copies and collation (only
// for more than one copy), sides, landscape, then the dialog's own options.
std::vector<CupsOption> cupsJobOptions(const CupsJob& job);

// The queue of a printer name: an instance ("queue/instance") prints on its queue.
std::string cupsQueueName(std::string_view printerName);

// Submits `pdfFile` to the job's queue. Returns "" on success, otherwise CUPS's reason.
std::string submitToCups(const std::string& pdfFile, const CupsJob& job);

} // namespace vorlane::print
