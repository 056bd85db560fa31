// The report printer on long reports: a word table of N rows printed to a PDF file through
// QPrinter at printer resolution. Counters: pages, PDF size, and the process's resident
// memory at page 100 and at the last page (flat when nothing is kept per page).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPrinter>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "print/print_report.h"
#include "print/qt_print_canvas.h"

namespace {

// The second field of statm counts resident memory in pages; at 4096 bytes each, 25,600 pages give
// 100 MB. If the file cannot be read, the result is 0.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Written by notePage during printing and read once the timed loop is over.
double s_residentAtPage100 = 0;
int s_lastPage = 0;

void notePage(int page)
{
    s_lastPage = page;
    if (page == 100)
        s_residentAtPage100 = residentMegabytes();
}

void BM_PrintWordTableToPdf(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench";
    std::filesystem::create_directories(folder);
    const QString output = QString::fromStdString((folder / "report.pdf").string());
    vorlane::print::QtPrintCanvas::setSpoolEventHook(notePage);
    for (auto _ : state) {
        // Building the rows and setting up the printer is left out of the time. Row 0 holds "word0
        // - 2", "other0 - 2" and "third - 2", separated by tabs.
        state.PauseTiming();
        std::vector<std::string> lines = {"<b/><u/>|Word Frequency A to Z"};
        for (long i = 0; i < state.range(0); ++i)
            lines.push_back("<columns/>|word" + std::to_string(i) + " - 2\tother" + std::to_string(i) + " - 2\tthird - 2");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        state.ResumeTiming();
        vorlane::print::printReport(printer, QStringLiteral("Vorlane: bench.txt"), lines, true, 1.0f,
                                    QFont(QStringLiteral("DejaVu Sans"), 10));
    }
    // Unhooked so that later printing no longer changes the page figures.
    vorlane::print::QtPrintCanvas::setSpoolEventHook(nullptr);
    state.counters["pages"] = s_lastPage;
    // The printer was destroyed at the end of the loop body, before the file's size is read.
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(folder / "report.pdf")) / (1024.0 * 1024.0);
    state.counters["rss_MB_page_100"] = s_residentAtPage100;
    state.counters["rss_MB_end"] = residentMegabytes();
}
// One iteration per size, so the page count and memory figures belong to a single print job.
BENCHMARK(BM_PrintWordTableToPdf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so the default has to be set before
    // that. A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
